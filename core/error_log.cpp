#include "core/error_log.h"

#include <QFile>

void log_error(const QDateTime& when, Origin origin, const Failure& failure)
{
    const QByteArray line = (when.toString("yyyy-MM-dd HH:mm:ss") + " - " + origin.procedure + "() - " + origin.source +
                             QString::number(failure.number) + " - " + failure.description + " - \r\n")
                                .toUtf8();
    QFile log("error.log");
    if (!log.open(QIODevice::Append) || log.write(line) != line.size() || !log.flush())
        qWarning("%s", line.trimmed().constData());
}
