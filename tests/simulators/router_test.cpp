#include "simulators/router_commands.h"
#include "simulators/router_report.h"
#include "simulators/windows/router_console.h"
#include "tests/support/running_app.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

/// A router in global mode after the commands, which are joined by ";". `reply` gets the last one's reply.
Router after(const QString& commands, QString* reply = nullptr)
{
    Router router;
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
        EXPECT_EQ(running_config(after(commands, &reply)), running_config({})) << commands;
        EXPECT_THAT(reply, Has(error)) << commands;
    }
}

TEST(Router, NoUndoesEverySetting)
{
    for (const QString& commands :
         QStringList{"hostname a", "enable secret a", "enable password a", "ip host a 1.1.1.1 2.2.2.2",
                     "router eigrp 5", "ip nat inside source static 1.1.1.1 2.2.2.2",
                     "int s0;ip address 1.1.1.1 255.0.0.0", "int s0;encap ppp", "int s0;clock rate 9600",
                     "int e0;ip nat inside", "int e0;desc two words", "line vty 0 4;password a", "line con 0;login"}) {
        EXPECT_NE(running_config(after(commands)), running_config({})) << commands.toStdString();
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
    EXPECT_EQ(report.value("general", "e0_cdp_enabled"), "false");
}

TEST(RouterConsole, OpenedAgainItGoesOnWhereItStopped)
{
    const Sandbox sandbox;
    FakeDesktop desktop;
    for (const char* command : {"en", "conf t", "hostname Oslo", ""}) {
        const RouterConsole console({}, "./", desktop);
        auto* input = console.findChild<QLineEdit*>("command_line");
        QTest::keyClicks(input, command);
        QTest::keyClick(input, Qt::Key_Return);
    }
    EXPECT_EQ(IniFile::read("OUT.ini").value("general", "hostname"), "Oslo");

    const RouterConsole console({}, "./", desktop);
    QTest::keyClick(console.findChild<QLineEdit*>("command_line"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(console.findChild<QWidget*>("prompt")->property("text"), "Oslo#");
}

TEST(RouterConsole, TheLatestLineStaysInSightWhenTheSolutionOpens)
{
    const Sandbox sandbox;
    put("sim_showme.txt", "Router>enable\r\n");
    FakeDesktop desktop;
    RouterConsole console({}, "./", desktop);
    console.show();
    auto* input = console.findChild<QLineEdit*>("command_line");
    for (int line = 0; line < 40; ++line)
        QTest::keyClick(input, Qt::Key_Return);
    const QScrollBar* screen = console.findChild<QPlainTextEdit*>("screen")->verticalScrollBar();
    console.findChild<QPushButton*>("cmd_showme")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->maximum() > 0 && screen->value() == screen->maximum(); }));
    QTest::qWait(100);
    EXPECT_EQ(screen->value(), screen->maximum());
}
