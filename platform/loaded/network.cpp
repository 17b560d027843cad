/*
 * Downloads one small document while a local event loop runs, so the call blocks its caller but
 * not repainting. Success, error, time-out and excess size all end in `finished`, which stops the
 * loop; an abort leaves an error on the reply, so the result is empty.
 */
#include "platform/modules.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

QByteArray fetch(const QUrl& address, std::chrono::milliseconds time_out)
{
    static constexpr qint64 size_limit = 65536;

    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    // One byte above the limit, so that 65537 waiting bytes can show that the document is too
    // large.
    reply->setReadBufferSize(size_limit + 1);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > size_limit)
            QTimer::singleShot(0, reply, &QNetworkReply::abort);
    });
    QTimer::singleShot(time_out, reply, &QNetworkReply::abort);

    QEventLoop waiting;
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);

    // The size is tested again because the last bytes may arrive and finish the reply before the
    // postponed abort runs.
    const bool whole = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    return whole && reply->bytesAvailable() <= size_limit ? reply->readAll() : QByteArray();
}

constexpr NetworkModule table{fetch};

} // namespace

extern "C" Q_DECL_EXPORT const NetworkModule* module_table()
{
    return &table;
}
