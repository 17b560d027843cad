/*
 * Covers the router simulator from its command interpreter up to its console window. Commands
 * change a Router through run_command, and the tests read the result from the reply, the prompt,
 * the running configuration or the report. The console tests type into a RouterConsole built on a
 * task read from the sandbox folder, where OUT.ini carries the work from one console to the next.
 * The last test checks the size limit on the files such a task is read from.
 */
#include "platform/companion.h"
#include "simulators/router_commands.h"
#include "simulators/router_report.h"
#include "simulators/router_task.h"
#include "simulators/windows/router_console.h"
#include "tests/support/running_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

/// A router in global mode after the commands, which are joined by ";". `reply` gets the last one's reply.
Router after(const QString& commands, QString* reply = nullptr)
{
    Router router;
    // Empty parts are kept here, so after("") runs one empty command in global mode. reply is
    // overwritten at each step, the two leading commands included, which leaves the last one's
    // reply.
    for (const QString& command : ("en;conf t;" + commands).split(';')) {
        const QString text = run_command(router, command);
        if (reply)
            *reply = text;
    }
    return router;
}

} // namespace

TEST(Router, ModesHaveTheirPrompts)
{
    // The cases also show that keywords ignore case and may be shortened, that "e 0" and "s0" both
    // name an interface, and that "line" works straight from interface mode without an exit first.
    const std::pair<const char*, const char*> cases[] = {{"HOST Oslo", "Oslo(config)#"},
                                                         {"int s0", "Router(config-if)#"},
                                                         {"int e 0;line vty 0 4", "Router(config-line)#"},
                                                         {"router igrp 7", "Router(config-router)#"},
                                                         {"router rip;exit", "Router(config)#"},
                                                         {"line con 0;end", "Router#"},
                                                         {"exit;disable", "Router>"}};
    for (const auto& [commands, expected] : cases)
        EXPECT_EQ(prompt(after(commands)), expected) << commands;
}

TEST(Router, WhatItDoesNotUnderstandGetsAnErrorAndChangesNothing)
{
    const std::pair<const char*, const char*> cases[] = {{"e", "% Ambiguous"},
                                                         {"hostname", "% Incomplete"},
                                                         {"hostname a b", "% Invalid"},
                                                         {"shutdown", "% Invalid"},
                                                         {"end;hostname a", "% Invalid"},
                                                         {"int e1", "% Invalid"},
                                                         {"int e0;clock rate 64000", "% Invalid"},
                                                         {"int e0;ip address 10.0.0.256 255.0.0.0", "% Invalid"},
                                                         {"int e0;ip address 10.0.0.1 255.0.255.0", "% Invalid"}};
    for (const auto& [commands, error] : cases) {
        QString reply;
        // Compared with a router that has run nothing. This works for the interface cases too,
        // because entering an interface alone leaves the running configuration as it was.
        EXPECT_EQ(running_config(after(commands, &reply)), running_config({})) << commands;
        EXPECT_THAT(reply, Has(error)) << commands;
    }
}

TEST(Router, SavesAndShowsFromEveryModeAndSaysWhatIsKnown)
{
    // Each line starts in privileged mode; the prompt is the one after the last command.
    const struct {
        const char* commands;
        const char* reply;
        const char* prompt;
    } cases[] = {{"copy run start", "[OK]", "Router#"},
                 {"wr", "[OK]", "Router#"},
                 {"write memory", "[OK]", "Router#"},
                 {"conf t;do wr", "[OK]", "Router(config)#"},
                 {"conf t;int s0;do copy run start", "[OK]", "Router(config-if)#"},
                 {"conf t;hostname Oslo;line vty 0 4;do show run", "hostname Oslo", "Oslo(config-line)#"},
                 {"conf t;do conf t", "% Invalid", "Router(config)#"},
                 {"do wr", "% Invalid", "Router#"},
                 {"conf t;bogus", "Type ? to list", "Router(config)#"},
                 {"conf t;ip", "Type ? to list", "Router(config)#"},
                 {"e", "Type ? to list", "Router#"}};
    for (const auto& [commands, reply, expected_prompt] : cases) {
        // A new router for each case, so that a host name set in one does not show in the next
        // prompt.
        Router router;
        QString last;
        for (const QString& command : ("en;" + QString(commands)).split(';'))
            last = run_command(router, command);
        EXPECT_THAT(last, Has(reply)) << commands;
        EXPECT_EQ(prompt(router), expected_prompt) << commands;
    }
}

TEST(Router, QuestionMarkListsTheCommandsOfTheModeThatBeginAsTyped)
{
    // The lists are samples, not the full output: listed must be there and not_listed must be
    // absent. "conf " ends in a space and still finds "configure terminal", so a finished word may
    // be shortened as well. "no h" matches the form with "no" in front, not plain "hostname".
    const struct {
        const char* commands; ///< From user mode.
        const char* typed;
        std::vector<const char*> listed;
        std::vector<const char*> not_listed;
    } cases[] = {
        {"", "", {"enable"}, {"configure terminal"}},
        {"en", "", {"configure terminal", "show running-config", "write memory"}, {"hostname <word>"}},
        {"en", "co", {"configure terminal", "copy running-config startup-config"}, {"show running-config"}},
        {"en", "conf ", {"configure terminal"}, {"copy running-config startup-config"}},
        {"en;conf t", "", {"hostname <word>", "interface serial 0", "no <command>", "do <command>"}, {"enable"}},
        {"en;conf t",
         "ip ",
         {"ip host <word> <address>", "ip nat inside source static <address> <address>"},
         {"hostname <word>", "interface serial 0"}},
        {"en;conf t", "no h", {"no hostname"}, {"hostname <word>", "no enable secret"}},
        {"en;conf t;int e0", "", {"ip address <address> <mask>", "shutdown"}, {"clock rate <number>"}},
        {"en;conf t;int s0", "cl", {"clock rate <number>", "clockrate <number>"}, {"shutdown"}},
        {"en;conf t;line con 0", "", {"password <word>", "login", "exit"}, {"hostname <word>"}},
        {"en;conf t", "zz", {}, {"hostname <word>"}},
    };
    for (const auto& [commands, typed, listed, not_listed] : cases) {
        Router router;
        // For user mode the text is empty and split gives one empty command, which has to leave
        // the mode alone.
        for (const QString& command : QString(commands).split(';'))
            run_command(router, command);
        const QStringList known = known_commands(router, typed);
        for (const char* command : listed)
            EXPECT_THAT(known, testing::Contains(QString(command))) << commands << " / " << typed;
        for (const char* command : not_listed)
            EXPECT_THAT(known, testing::Not(testing::Contains(QString(command)))) << commands << " / " << typed;
        // Catches a prefix that matches nothing but is answered with some list, as "zz" would be.
        EXPECT_EQ(known.isEmpty(), listed.empty()) << commands << " / " << typed;
    }
}

TEST(Router, NoUndoesEverySetting)
{
    for (const QString& commands :
         QStringList{"hostname a", "enable secret a", "enable password a", "ip host a 1.1.1.1 2.2.2.2",
                     "router eigrp 5", "ip nat inside source static 1.1.1.1 2.2.2.2",
                     "int s0;ip address 1.1.1.1 255.0.0.0", "int s0;encap ppp", "int s0;clock rate 9600",
                     "int e0;ip nat inside", "int e0;desc two words", "line vty 0 4;password a", "line con 0;login"}) {
        // Shows first that the setting has an effect; without this, a command that did nothing
        // would pass the check below.
        EXPECT_NE(running_config(after(commands)), running_config({})) << commands.toStdString();
        // Repeats the last part with "no" in front: "int s0;encap ppp" becomes "int s0;encap
        // ppp;no encap ppp". With "router eigrp 5" the undoing is typed in router mode, so that
        // command has to be understood there as well.
        EXPECT_EQ(running_config(after(commands + ";no " + commands.section(';', -1))), running_config({}))
            << commands.toStdString();
    }
}

TEST(Router, ReportsItsTrueStateAndBorrowsOnlyTheSeparator)
{
    const Router router =
        after("int s0;ip add 10.0.0.1 255.0.0.0;router igrp 9;net 192.168.5.77;net 172.16.1.0;no cdp run");
    const char* key = "s0_ip_address_and_subnet_mask";
    EXPECT_EQ(report_state(router, "").value("general", key), "10.0.0.1 255.0.0.0");
    const IniFile report = report_state(router, QString("hostname=Oslo\r\n%1=9.9.9.9_255.255.0.0").arg(key));
    EXPECT_EQ(report.value("general", key), "10.0.0.1_255.0.0.0");
    EXPECT_EQ(report.value("general", "hostname"), "Router");
    EXPECT_EQ(report.value("general", "igrp_network_1"), "172.16.0.0");
    EXPECT_EQ(report.value("general", "igrp_network_2"), "192.168.5.0");
    // CDP was switched off for the whole router, and that shows on an interface that was not
    // touched.
    EXPECT_EQ(report.value("general", "e0_cdp_enabled"), "false");
}

TEST(RouterConsole, OpenedAgainItGoesOnWhereItStopped)
{
    const Sandbox sandbox;
    FakeDesktop desktop;
    // Each pass opens a new console, enters one line and closes it, so the mode and the host name
    // can reach the next pass only through the saved file. "hostname Oslo" works just because the
    // "conf t" of the pass before was taken up again. The empty line at the end must not lose
    // anything.
    for (const char* command : {"en", "conf t", "hostname Oslo", ""}) {
        // The task is read anew for each console, since reading it is what brings in the earlier
        // commands.
        const RouterConsole console({}, read_router_task("./"), "./", desktop);
        auto* input = console.findChild<QLineEdit*>("command_line");
        QTest::keyClicks(input, command);
        QTest::keyClick(input, Qt::Key_Return);
    }
    EXPECT_EQ(IniFile::read("OUT.ini").value("general", "hostname"), "Oslo");

    const RouterConsole console({}, read_router_task("./"), "./", desktop);
    // Ends the configuration mode that the reopened console has gone back to, while the host name
    // stays.
    QTest::keyClick(console.findChild<QLineEdit*>("command_line"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(console.findChild<QWidget*>("prompt")->property("text"), "Oslo#");
}

TEST(RouterConsole, TheLatestLineStaysInSightWhenTheSolutionOpens)
{
    const Sandbox sandbox;
    // The solution has to be in place before the task is read.
    put("sim_showme.txt", "Router>enable\r\n");
    FakeDesktop desktop;
    RouterConsole console({}, read_router_task("./"), "./", desktop);
    console.show();
    auto* input = console.findChild<QLineEdit*>("command_line");
    // Empty lines are enough to fill the screen beyond its height, so that there is something to
    // scroll.
    for (int line = 0; line < 40; ++line)
        QTest::keyClick(input, Qt::Key_Return);
    const QScrollBar* screen = console.findChild<QPlainTextEdit*>("screen")->verticalScrollBar();
    console.findChild<QPushButton*>("cmd_showme")->click();
    // Without the check on maximum, a screen that does not scroll would pass with both values at
    // 0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->maximum() > 0 && screen->value() == screen->maximum(); }));
    // Looks again after a pause, in case a late layout step moves the text away from its end.
    QTest::qWait(100);
    EXPECT_EQ(screen->value(), screen->maximum());
}

TEST(RouterConsole, UpRecallsEarlierCommandsTabStaysAndQuestionMarkLists)
{
    const Sandbox sandbox;
    FakeDesktop desktop;
    RouterConsole console({}, read_router_task("./"), "./", desktop);
    console.show();
    console.activateWindow();
    // The Tab check below asks for the application's focus widget, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&console));
    auto* input = console.findChild<QLineEdit*>("command_line");
    auto* screen = console.findChild<QPlainTextEdit*>("screen");
    for (const char* command : {"en", "conf t", "hostname Oslo"}) {
        QTest::keyClicks(input, command);
        QTest::keyClick(input, Qt::Key_Return);
    }
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), "hostname Oslo");
    QTest::keyClick(input, Qt::Key_Up);
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), "en");
    // At the oldest command a further Up leaves the text as it is and does not clear it.
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), "en");
    QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(input->text(), "conf t");
    // The first Down brings back "hostname Oslo"; the second goes past the newest command to an
    // empty line.
    QTest::keyClick(input, Qt::Key_Down);
    QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(input->text(), "");

    // Tab would normally move the focus on to the next control.
    QTest::keyClick(input, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), input);

    // The question mark acts as soon as it is typed, without Return, and is taken out of the line.
    // What remains is "int", and the Return below enters just that, which is incomplete and leaves
    // the mode unchanged.
    QTest::keyClicks(input, "int?");
    EXPECT_THAT(screen->toPlainText(), Has("Oslo(config)#int?\n  interface ethernet 0\n  interface serial 0"));
    EXPECT_EQ(input->text(), "int");
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_THAT(screen->toPlainText(), Has("% Incomplete command."));
    EXPECT_EQ(console.findChild<QWidget*>("prompt")->property("text"), "Oslo(config)#");
}

TEST(RouterTask, AnExchangeFileLargerThanATaskIsRefused)
{
    const Sandbox sandbox;
    put("sim.txt", "Give the router the host name <b>Oslo</b>.");
    put("answers.txt", "[hostname]Oslo\r\n");
    const RouterTask task = read_router_task("./");
    EXPECT_FALSE(task.failure);
    EXPECT_EQ(task.text, "Give the router the host name <b>Oslo</b>.");
    for (const char* file : {"sim.txt", "answers.txt", "sim_showme.txt", "OUT.ini"}) {
        // Kept so that the file can be put back at the end of the pass; otherwise the next pass
        // could fail because of this file and not its own.
        const QByteArray before = contents(file).toUtf8();
        // One byte over the limit, the smallest size that has to be refused.
        put(file, QByteArray(most_task_bytes + 1, 'x'));
        const RouterTask read = read_router_task("./");
        // The earlier console's commands are no part of the task: without them the console only starts afresh.
        const bool earlier = QString(file) == "OUT.ini";
        EXPECT_EQ(bool(read.failure), !earlier) << file;
        const MaybeFailure failure = earlier ? read.earlier_failure : read.failure;
        ASSERT_TRUE(failure) << file;
        EXPECT_THAT(failure->description, Has(QString(file) + ": ")) << failure->description.toStdString();
        put(file, before);
    }
}
