#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

Failure failure_of(const QFileDevice& file)
{
    return {file.error(), file.fileName() + ": " + file.errorString()};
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, failure_of(file)};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, failure_of(file)};
    return {bytes, {}};
}

MaybeFailure write_file(const QString& path, const QByteArray& bytes)
{
    // QSaveFile::commit() overlooks a buffered write that fails on a full disk, so nothing is buffered.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        return failure_of(file);
    return {};
}

MaybeFailure try_new_file_in(const QString& folder, const QByteArray& bytes)
{
    QTemporaryFile file(folder + "/probe.XXXXXX");
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return Failure{file.error(), QDir::toNativeSeparators(folder) + ": " + file.errorString()};
    return {};
}

MaybeFailure remove_file(const QString& path)
{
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
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\');
}
