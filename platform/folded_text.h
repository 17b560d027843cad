#pragma once

// Text as typed answers, names, and the sections and keys of INI files are matched: blanks around it and letter case
// do not count.

#include <QString>

inline QString folded(const QString& text)
{
    return text.trimmed().toCaseFolded();
}

inline bool same_text(const QString& one, const QString& other)
{
    return folded(one) == folded(other);
}
