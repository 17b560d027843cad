/*
 * Keeps an INI text as a list of lines and answers look-ups from an index of line numbers.
 * Look-ups go through find(), which has the index built at first use. A change edits the lines
 * themselves, and one that shifts line numbers must drop the index.
 */
#include "platform/ini_file.h"

#include "platform/files.h"
#include "platform/folded_text.h"

namespace {

QString unquoted(const QString& value)
{
    // A lone quote is shorter than 2 and stays, as do quotes that differ at the two ends.
    const bool quoted = value.size() >= 2 && value.front() == value.back() && QString("\"'").contains(value.front());
    return quoted ? value.mid(1, value.size() - 2) : value;
}

} // namespace

IniFile::IniFile(const QByteArray& text)
    : lines(QString::fromUtf8(text).remove(QChar::ByteOrderMark).remove('\r').split('\n'))
{
    // split() gives at least one piece, so last() exists even for an empty text. The empty piece
    // after a final line break is dropped because write() adds that break itself.
    if (lines.last().isEmpty())
        lines.removeLast();
}

IniFile IniFile::read(const QString& path)
{
    return IniFile(read_file(in_any_case(path)).bytes);
}

MaybeFailure IniFile::write(const QString& path) const
{
    return write_file(in_any_case(path), (lines.join("\r\n") + "\r\n").toUtf8());
}

qsizetype IniFile::first_broken_line() const
{
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        const bool whole = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                           (line.startsWith('[') ? line.contains(']') : line.contains('='));
        if (!whole)
            return number + 1;
    }
    return 0;
}

bool IniFile::has_section(const QString& section) const
{
    return find(section, {}).last_of_section >= 0;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Place place = find(section, key);
    if (place.key < 0)
        return {};
    // Cuts at the first '=' only, so "Path=a=b" gives "a=b".
    return unquoted(lines[place.key].section('=', 1).trimmed());
}

void IniFile::set_value(const QString& section, const QString& key, const QString& value)
{
    const Place place = find(section, key);
    const QString line = key + '=' + QString(value).replace('\r', ' ').replace('\n', ' ');
    // The key keeps its line number, so the index still holds.
    if (place.key >= 0) {
        lines[place.key] = line;
        return;
    }
    if (place.last_of_section >= 0)
        lines.insert(place.last_of_section + 1, line);
    else
        lines << '[' + section + ']' << line;
    index.reset();
}

IniFile::Place IniFile::find(const QString& section, const QString& key) const
{
    const auto found = sections().find(folded(section));
    if (found == sections().end())
        return {};
    return {found->keys.value(folded(key), -1), found->last_line};
}

/// A key may stand in a section whose name comes twice: the first of its lines counts, and a new key goes last.
const QHash<QString, IniFile::Section>& IniFile::sections() const
{
    if (index)
        return *index;
    index.emplace();
    Section* inside = nullptr;
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        // The outer hash grows only here, where `inside` is set anew, so the pointer outlives no
        // rehash. Keys before the first header are not indexed.
        if (line.startsWith('['))
            inside = &(*index)[folded(line.mid(1).section(']', 0, 0))];
        else if (const QString key = folded(line.section('=', 0, 0));
                 inside && line.contains('=') && !inside->keys.contains(key))
            inside->keys.insert(key, number);
        if (inside && !line.isEmpty())
            inside->last_line = number;
    }
    return *index;
}
