/*
 * Checks the layer between the typed line and the router: command recall, the question mark, echo
 * and recording, and Ctrl+Z. enter_line runs a line against a RouterSession, which holds the
 * router and its history, and returns a ConsoleReply with the lines to show, the text left in the
 * input and whether the answer changed. answer_file then turns the session into what is saved.
 */
#include "simulators/router_commands.h"
#include "simulators/router_session.h"

#include <gmock/gmock.h>

namespace {

Router in_mode(const QString& commands)
{
    Router router;
    // Skipping empty parts makes "" run no command at all, which leaves the router in user mode.
    for (const QString& command : commands.split(';', Qt::SkipEmptyParts))
        run_command(router, command);
    return router;
}

} // namespace

TEST(RouterSession, RecallGoesThroughTheCommandsAndSkipsEmptyLines)
{
    using enum ConsoleHistory::Step;
    // Stands for a recall that returns nothing, which is different from one that returns an empty
    // line.
    constexpr std::optional<const char*> stays = std::nullopt;
    const struct {
        std::vector<ConsoleHistory::Step> steps;
        std::optional<const char*> shown; ///< After the last step.
    } cases[] = {
        {{earlier}, "c"},
        {{earlier, earlier}, "b"},
        {{earlier, earlier, earlier}, "a"},
        {{earlier, earlier, earlier, earlier}, stays},
        {{earlier, earlier, earlier, earlier, later}, "b"},
        {{earlier, later}, ""},
        {{later}, ""},
        {{earlier, earlier, later, later, earlier}, "c"},
    };
    for (const auto& [steps, shown] : cases) {
        ConsoleHistory history;
        // Blank lines must not be kept, or the first step back would not move from "c" to "b". The
        // case with four steps back and one forward gives "b", so the step that failed at the
        // oldest command did not move the position.
        for (const char* line : {"", "a", "  ", "b", "", "c"})
            history.add(line);
        std::optional<QString> line;
        for (const ConsoleHistory::Step step : steps)
            line = history.recall(step);
        EXPECT_EQ(line, shown ? std::optional<QString>(*shown) : std::nullopt) << steps.size();
    }
}

TEST(RouterSession, QuestionMarkAfterAPartialWordListsAndLeavesTheLine)
{
    const struct {
        const char* commands;
        const char* line;
        std::vector<const char*> shown;
    } cases[] = {
        {"en;conf t", "int?", {"Router(config)#int?", "  interface ethernet 0", "  interface serial 0"}},
        {"en;conf t", " int ? ", {"Router(config)#int ?", "  interface ethernet 0", "  interface serial 0"}},
        {"", "en?", {"Router>en?", "  enable"}},
        {"en", "zz?", {"Router#zz?", "% No command known here begins like that. ? alone lists them all."}},
    };
    for (const auto& [commands, line, shown] : cases) {
        RouterSession session{.router = in_mode(commands), .history = {}};
        const ConsoleReply reply = enter_line(session, line);
        EXPECT_EQ(reply.lines, QStringList(shown.begin(), shown.end())) << line;
        // Outer spaces and the question mark go, but a space before the mark stays: " int ? "
        // leaves "int ", ready for the next word.
        EXPECT_EQ(reply.command_line, QString(line).trimmed().chopped(1)) << line;
        EXPECT_FALSE(reply.answer_changed) << line;
        EXPECT_TRUE(session.history.commands.isEmpty()) << line;
    }
}

TEST(RouterSession, ACommandIsShownAfterItsPromptRecordedSimplifiedAndSaved)
{
    RouterSession session;
    enter_line(session, "en");
    // The echo keeps both spaces as typed, while the recorded command below has one.
    const ConsoleReply reply = enter_line(session, "conf  t");
    EXPECT_EQ(reply.lines, QStringList{"Router#conf  t"});
    EXPECT_EQ(reply.command_line, "");
    EXPECT_TRUE(reply.answer_changed);
    const QStringList refused = enter_line(session, "hostnam").lines;
    ASSERT_EQ(refused.size(), 2);
    EXPECT_EQ(refused[0], "Router(config)#hostnam");
    EXPECT_TRUE(refused[1].startsWith("% Incomplete command.")) << refused[1].toStdString();

    const IniFile answer = answer_file(session, "");
    // The refused "hostnam" is recorded too. It lacked its word, so the host name is still the
    // default.
    EXPECT_EQ(answer.value("console", "commands"), "en\tconf t\thostnam");
    EXPECT_EQ(answer.value("general", "hostname"), "Router");
}

TEST(RouterSession, CtrlZEndsOnlyConfigurationModes)
{
    // User and privileged mode have nothing to end and give no command; the global mode and the
    // modes below it give "end".
    const std::pair<const char*, std::optional<const char*>> cases[] = {{"", std::nullopt},
                                                                        {"en", std::nullopt},
                                                                        {"en;conf t", "end"},
                                                                        {"en;conf t;int s0", "end"},
                                                                        {"en;conf t;line con 0", "end"},
                                                                        {"en;conf t;router rip", "end"}};
    for (const auto& [commands, command] : cases) {
        const std::optional<QString> expected = command ? std::optional<QString>(*command) : std::nullopt;
        EXPECT_EQ(ctrl_z_command(in_mode(commands)), expected) << commands;
    }
}
