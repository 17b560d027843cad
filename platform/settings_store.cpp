#include "platform/settings_store.h"

#include "platform/files.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <memory>

namespace {

/// Whether QSettings reads the line by itself. An open quote or a backslash at its end would join the next line to it,
/// and so on up to the next quote: every key in between would be lost at the next save.
bool is_whole_line(QByteArrayView line)
{
    if (line.trimmed().startsWith(';'))
        return true;
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line[at] == '\\' && ++at == line.size())
            return false;
        if (line[at] == '"')
            quoted = !quoted;
        else if (line[at] == ';' && !quoted)
            return true; // The rest is a comment.
    }
    return !quoted;
}

bool is_line_end(char character)
{
    return character == '\n' || character == '\r';
}

/// What QSettings is to read: the file, repaired if it had broken lines, or else a private copy of it repaired.
struct Repair {
    QString readable;
    std::unique_ptr<QTemporaryFile> copy;
    MaybeFailure failure; ///< Why the file itself could not be repaired.
};

/// A broken line costs only itself: it goes before QSettings reads the file. The repair is made under the lock that
/// QSettings takes while it saves, so that it cannot undo a save by another copy; where it cannot be made, QSettings
/// reads a private copy of the repaired text, and the file stays as it was. Only a read needs that copy.
enum class Use : bool { write, read };
Repair repaired(const QString& path, Use use)
{
    Repair repair{path, nullptr, {}};
    FileContents contents = read_file(path);
    const auto is_whole = [&] { return without_broken_lines(contents.bytes).size() == contents.bytes.size(); };
    if (contents.failure || is_whole())
        return repair;

    QLockFile lock(path + ".lock");
    constexpr int patience_ms = 5000; // A save takes a moment; a lock left by a copy that died is taken over.
    if (!lock.tryLock(patience_ms)) {
        const bool held = lock.error() == QLockFile::LockFailedError;
        repair.failure = Failure{held ? EWOULDBLOCK : EACCES,
                                 path + ".lock: " + (held ? "held by another program" : "cannot be made")};
    } else if (contents = read_file(path); contents.failure) { // Another copy may have saved meanwhile.
        repair.failure = contents.failure;
    } else if (is_whole()) {
        return repair;
    } else {
        // The user may keep the file elsewhere on purpose, and QSettings too writes through the link.
        repair.failure = write_file(QFileInfo(path).canonicalFilePath(), without_broken_lines(contents.bytes));
    }

    if (repair.failure && use == Use::read) {
        const QByteArray whole = without_broken_lines(contents.bytes);
        repair.copy = std::make_unique<QTemporaryFile>();
        if (repair.copy->open() && repair.copy->write(whole) == whole.size() && repair.copy->flush())
            repair.readable = repair.copy->fileName();
    }
    return repair;
}

} // namespace

QByteArray without_broken_lines(const QByteArray& text)
{
    QByteArray kept;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !is_line_end(text[end]))
            ++end;
        qsizetype next = end;
        while (next < text.size() && is_line_end(text[next]))
            ++next;
        if (is_whole_line(QByteArrayView(text).sliced(start, end - start)))
            kept += QByteArrayView(text).sliced(start, next - start);
        start = next;
    }
    return kept;
}

SettingsSection::SettingsSection(QString application, QString section)
    : application(std::move(application)), section(std::move(section))
{
}

QString SettingsSection::read(const QString& key, const QString& fallback) const
{
    const Repair repair = repaired(file(), Use::read);
    return QSettings(repair.readable, QSettings::IniFormat).value(section + '/' + key, fallback).toString();
}

MaybeFailure SettingsSection::write(const Entries& entries) const
{
    // Saved over its broken lines, the file would lose every key that QSettings reads together with one.
    const QString path = file();
    if (!repaired(path, Use::write).failure) {
        QSettings settings(path, QSettings::IniFormat);
        for (const auto& [key, value] : entries)
            settings.setValue(section + '/' + key, value);
        settings.sync();
        // A damaged line is reported as a format error although the entries were written, and that status hides any
        // other.
        if (settings.status() != QSettings::AccessError && settings.isWritable())
            return {};
    }
    // QSettings keeps the cause to itself; trying to make a file of that size beside it finds it out.
    const MaybeFailure cause = try_new_file_in(QFileInfo(path).path(), read_file(path).bytes + QByteArray(256, ' '));
    return Failure{cause ? cause->number : EACCES,
                   path + ": the settings file cannot be written" +
                       (cause ? cause->description.mid(cause->description.lastIndexOf(": ")) : "")};
}

QString SettingsSection::file() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kavlo/" + application + ".ini";
}
