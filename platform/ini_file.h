#pragma once

#include "platform/failure.h"

#include <QHash>
#include <QStringList>

/// An INI text as the programs exchange it: names match in any case, values lose their outer blanks and quotes, and
/// a change leaves every other line as it was. QSettings will not do: it has its own ideas about a section named
/// "general", about commas and about letter case.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QByteArray& text);

    /// A file that is missing or unreadable has no sections.
    static IniFile read(const QString& path);
    [[nodiscard]] MaybeFailure write(const QString& path) const;

    /// The number, counted from 1, of the first line that is neither blank, a comment, a section's name nor a key with
    /// its value, as a line that is cut off may be; 0 if there is none.
    qsizetype first_broken_line() const;

    bool has_section(const QString& section) const;
    std::optional<QString> value(const QString& section, const QString& key) const;
    void set_value(const QString& section, const QString& key, const QString& value);

private:
    /// Line numbers, -1 where there is none.
    struct Place {
        qsizetype key = -1;
        qsizetype last_of_section = -1;
    };
    Place find(const QString& section, const QString& key) const;

    /// By section name in lower case: the line of each key's first occurrence, and the section's last line.
    struct Section {
        QHash<QString, qsizetype> keys;
        qsizetype last_line = -1;
    };
    const QHash<QString, Section>& sections() const;

    QStringList lines;
    /// Made once for all look-ups, so that reading a file takes time in proportion to its size.
    mutable std::optional<QHash<QString, Section>> index;
};
