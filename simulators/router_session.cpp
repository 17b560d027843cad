/*
 * Turns a typed line into router commands, screen lines and history. `enter_line` passes a line
 * either to `list_known_commands`, which leaves the router and the history alone, or to
 * `carry_out`, which records the line before running it. `answer_file` then packs the router's
 * state and the history for saving.
 */
#include "simulators/router_session.h"

#include "simulators/router_commands.h"
#include "simulators/router_report.h"
#include "simulators/router_task.h"

#include <algorithm>

void ConsoleHistory::add(const QString& line)
{
    commands << line.simplified();
    recalled = commands.size();
}

std::optional<QString> ConsoleHistory::recall(Step step)
{
    // Works on a copy, so a search that runs off the start leaves `recalled` alone. With "a", ""
    // and "b" and `recalled` at 3, Up gives 2, then 0, then nothing.
    qsizetype place = recalled;
    do
        place += step == Step::earlier ? -1 : 1;
    while (place >= 0 && place < commands.size() && commands[place].isEmpty());
    if (place < 0)
        return std::nullopt;
    // Down at the end makes `place` one too many. Held at the size, it makes `value` return an
    // empty string.
    recalled = std::min(place, commands.size());
    return commands.value(recalled);
}

QStringList carry_out(RouterSession& session, const QString& line)
{
    session.history.add(line);
    // The prompt is taken before the command runs, since the command may change the mode.
    QStringList lines{prompt(session.router) + line};
    if (const QString reply = run_command(session.router, line); !reply.isEmpty())
        lines << reply;
    return lines;
}

ConsoleReply enter_line(RouterSession& session, const QString& line)
{
    if (line.trimmed().endsWith('?'))
        return list_known_commands(session.router, line.trimmed().chopped(1));
    return {.lines = carry_out(session, line), .command_line = {}, .answer_changed = true};
}

ConsoleReply list_known_commands(const Router& router, const QString& typed)
{
    ConsoleReply reply{.lines = {prompt(router) + typed + '?'}, .command_line = typed};
    const QStringList known = known_commands(router, typed);
    for (const QString& command : known)
        reply.lines << "  " + command;
    if (known.isEmpty())
        reply.lines << "% No command known here begins like that. ? alone lists them all.";
    return reply;
}

std::optional<QString> ctrl_z_command(const Router& router)
{
    // Relies on the order of `Mode`: global and whatever follows it count as configuration.
    if (router.mode >= Mode::global)
        return "end";
    return std::nullopt;
}

IniFile answer_file(const RouterSession& session, const QString& expected_lines)
{
    IniFile answer = report_state(session.router, expected_lines);
    answer.set_value("console", "commands", session.history.commands.join(command_separator));
    return answer;
}
