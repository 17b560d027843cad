#include "platform/ini_file.h"

#include "platform/files.h"

namespace {

bool same_name(const QString& written, const QString& wanted)
{
    return written.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString& value)
{
    const bool quoted = value.size() >= 2 && value.front() == value.back() && QString("\"'").contains(value.front());
    return quoted ? value.mid(1, value.size() - 2) : value;
}

} // namespace

IniFile::IniFile(const QByteArray& text)
    : lines(QString::fromUtf8(text).remove(QChar::ByteOrderMark).remove('\r').split('\n'))
{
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

bool IniFile::has_section(const QString& section) const
{
    return find(section, {}).last_of_section >= 0;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Place place = find(section, key);
    if (place.key < 0)
        return {};
    return unquoted(lines[place.key].section('=', 1).trimmed());
}

void IniFile::set_value(const QString& section, const QString& key, const QString& value)
{
    const Place place = find(section, key);
    const QString line = key + '=' + QString(value).replace('\r', ' ').replace('\n', ' ');
    if (place.key >= 0)
        lines[place.key] = line;
    else if (place.last_of_section >= 0)
        lines.insert(place.last_of_section + 1, line);
    else
        lines << '[' + section + ']' << line;
}

IniFile::Place IniFile::find(const QString& section, const QString& key) const
{
    Place place;
    bool inside = false;
    for (qsizetype number = 0; number < lines.size() && place.key < 0; ++number) {
        const QString line = lines[number].trimmed();
        if (line.startsWith('['))
            inside = same_name(line.mid(1).section(']', 0, 0), section);
        else if (inside && line.contains('=') && same_name(line.section('=', 0, 0), key))
            place.key = number;
        if (inside && !line.isEmpty())
            place.last_of_section = number;
    }
    return place;
}
