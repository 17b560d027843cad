#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

/// Qt keeps the number of the system's reason to itself, so it is taken from errno, which each action clears first.
/// Where the system gave no reason, as for a write that it cut short, Qt would say "Success" or "Unknown error".
Failure failure_of(const QFileDevice& file, const QString& name)
{
    // Qt refuses to open a folder itself, before the system could say so.
    if (errno == 0 && QFileInfo(name).isDir())
        return {EISDIR, name + ": " + qt_error_string(EISDIR)};
    const int reason = errno;
    QString words = file.error() != QFileDevice::NoError ? file.errorString()
                    : reason != 0                        ? qt_error_string(reason)
                                                         : QString();
    if (words.isEmpty() || words == qt_error_string(0) || words == QFile().errorString())
        words = "the write was cut short";
    return {reason != 0 ? reason : EIO, name + ": " + words};
}

Failure failure_of(const QFileDevice& file)
{
    return failure_of(file, file.fileName());
}

/// A write that stops short is tried again for the rest, which tells why it stopped.
bool write_all(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        errno = 0; // What Qt did since is no reason why this write failed.
        const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0)
            return false;
        written += more;
    }
    return true;
}

/// A work file is never written through a link: the link goes, and what it led to stays as it was. A file that is
/// replaced whole is a new one anyway, so only one that is added to must not be a second name of another.
bool unlinked(const QString& path, bool added_to = false)
{
    bool linked = QFileInfo(path).isSymbolicLink();
#ifdef Q_OS_UNIX
    struct stat status {};
    linked = linked || (added_to && stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_nlink > 1);
#endif
    return !linked || QFile::remove(path);
}

QStringList spellings_of(const QString& path)
{
    const QFileInfo wanted(path);
    const QDir folder = wanted.dir();
    QStringList spellings;
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::System, QDir::Name)) {
        if (name.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            spellings << folder.filePath(name);
    }
    return spellings;
}

} // namespace

FileContents read_file(const QString& path)
{
    errno = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, failure_of(file)};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, failure_of(file)};
    return {bytes, {}};
}

FileContents read_file(const QString& path, qint64 most_bytes)
{
    errno = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, failure_of(file)};
    // Read no more than that even where the size cannot be known beforehand, as from a pipe.
    const QByteArray bytes = file.size() > most_bytes ? QByteArray() : file.read(most_bytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {{}, failure_of(file)};
    if (const qint64 size = std::max<qint64>(file.size(), bytes.size()); size > most_bytes) {
        return {{},
                Failure{EFBIG, QString("%1: at %2 KB it is more than the %3 KB that it may have")
                                   .arg(QDir::toNativeSeparators(path))
                                   .arg((size + 1023) / 1024)
                                   .arg(most_bytes / 1024)}};
    }
    return {bytes, {}};
}

MaybeFailure write_file(const QString& path, const QByteArray& bytes)
{
    errno = 0;
    // QSaveFile::commit() overlooks a buffered write that fails on a full disk, so nothing is buffered.
    QSaveFile file(path);
    if (!unlinked(path) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !write_all(file, bytes) ||
        !file.commit())
        return failure_of(file);
    return {};
}

MaybeFailure append_to_file(const QString& path, const QByteArray& bytes)
{
    errno = 0;
    QFile file(path);
    if (!unlinked(path, true) || !file.open(QIODevice::Append | QIODevice::Unbuffered) || !write_all(file, bytes))
        return failure_of(file);
    return {};
}

MaybeFailure try_new_file_in(const QString& folder, const QByteArray& bytes)
{
    errno = 0;
    QTemporaryFile file(folder + "/probe.XXXXXX");
    if (!file.open())
        return failure_of(file, QDir::toNativeSeparators(folder));
    // Unbuffered, so that the write itself fails, with its cause.
    QFile unbuffered;
    if (!unbuffered.open(file.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered) || !write_all(unbuffered, bytes))
        return failure_of(unbuffered, QDir::toNativeSeparators(folder));
    return {};
}

MaybeFailure remove_file(const QString& path)
{
    errno = 0;
    for (const QString& spelling : spellings_of(path)) {
        QFile file(spelling);
        if (!file.remove())
            return failure_of(file);
    }
    return {};
}

QString in_any_case(const QString& path)
{
    return QFile::exists(path) ? path : spellings_of(path).value(0, path);
}

QString program_file(const QString& path)
{
    const QString stem = path.endsWith(".exe", Qt::CaseInsensitive) ? path.chopped(4) : path;
#ifdef Q_OS_WIN
    return stem + ".exe";
#else
    return QString(stem).replace('\\', '/');
#endif
}

QString program_folder()
{
    return QCoreApplication::applicationDirPath() + '/';
}

bool is_plain_file_name(const QString& name)
{
    static const QRegularExpression leading_out(R"([/\\:]|^\.*$)");
    return !name.contains(leading_out);
}
