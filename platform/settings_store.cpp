#include "platform/settings_store.h"

#include "platform/files.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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
    return QSettings(repaired_file(), QSettings::IniFormat).value(section + '/' + key, fallback).toString();
}

MaybeFailure SettingsSection::write(const Entries& entries) const
{
    QSettings settings(repaired_file(), QSettings::IniFormat);
    for (const auto& [key, value] : entries)
        settings.setValue(section + '/' + key, value);
    settings.sync();
    // A damaged line is reported as a format error although the entries were written, and that status hides any other.
    if (settings.status() != QSettings::AccessError && settings.isWritable())
        return {};
    // QSettings keeps the cause to itself; trying to make a file of that size beside it finds it out.
    const QString path = file();
    const MaybeFailure cause = try_new_file_in(QFileInfo(path).path(), read_file(path).bytes + QByteArray(256, ' '));
    return Failure{cause ? cause->number : EACCES,
                   path + ": the settings file cannot be written" +
                       (cause ? cause->description.mid(cause->description.lastIndexOf(": ")) : "")};
}

QString SettingsSection::file() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kavlo/" + application + ".ini";
}

/// A broken line costs only itself: it goes before QSettings reads the file.
QString SettingsSection::repaired_file() const
{
    QString path = file();
    if (const FileContents contents = read_file(path); !contents.failure) {
        if (const QByteArray whole = without_broken_lines(contents.bytes); whole.size() != contents.bytes.size()) {
            // The user may keep the file elsewhere on purpose, and QSettings too writes through the link.
            std::ignore = write_file(QFileInfo(path).canonicalFilePath(), whole);
        }
    }
    return path;
}
