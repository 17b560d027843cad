#pragma once

#include "platform/ini_file.h"
#include "simulators/router.h"

#include <optional>

/// The commands typed so far, and the place that Up and Down have reached in them.
struct ConsoleHistory {
    enum class Step { earlier, later };

    QStringList commands;
    qsizetype recalled = 0; ///< The end of `commands` is the line being typed.

    void add(const QString& line);
    /// The earlier or later command, skipping empty lines; past the latest the line is empty again.
    /// Nothing before the first, where the line stays as it is.
    std::optional<QString> recall(Step step);
};

/// A console's router and what has been typed into it.
struct RouterSession {
    Router router;
    ConsoleHistory history;
};

/// What the console shows after a line or a key.
struct ConsoleReply {
    QStringList lines; ///< Added to the screen.
    QString command_line; ///< What the line being typed holds afterwards.
    bool answer_changed = false; ///< The answer file is to be written again.
};

/// Carries out one line and returns it after its prompt, then the router's reply, if any.
QStringList carry_out(RouterSession& session, const QString& line);

/// A line typed with Enter: one that ends in "?" lists what may be typed and is left to be finished; any other is
/// carried out, and after it the answer file is written.
ConsoleReply enter_line(RouterSession& session, const QString& line);

/// "?" after `typed`: the line as typed, then the commands of the mode that begin as it does.
ConsoleReply list_known_commands(const Router& router, const QString& typed);

/// Ctrl+Z leaves configuration mode, as "end" does, and does nothing elsewhere.
std::optional<QString> ctrl_z_command(const Router& router);

/// The router's state, see `report_state`, and the commands, so that a console opened again for the same task goes
/// on where the last one stopped.
IniFile answer_file(const RouterSession& session, const QString& expected_lines);
