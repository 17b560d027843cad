#pragma once

#include <QStringList>

#include <vector>

/// A typed line held against command patterns such as "ip address <address> <mask>".
/// A keyword may be shortened as long as no other keyword in its place begins alike. The placeholders are <word>,
/// <number>, <address>, <mask>, and <text> for the rest of the line.
struct CommandMatch {
    enum class Outcome { found, invalid, incomplete, ambiguous };

    Outcome outcome = Outcome::invalid;
    std::size_t pattern = 0;
    QStringList values = {}; ///< What stood in the placeholders.
};

CommandMatch match_command(const QString& line, const std::vector<QString>& patterns);
