#pragma once

#include <QMap>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <set>

enum class Mode { user, privileged, global, interface, line, router };

struct Interface {
    const char* name;
    const char* key; ///< What its settings begin with in the report.
    QString address = {};
    QString mask = {};
    QString description = {};
    QString encapsulation = {}; ///< Empty for Ethernet, which has no choice and no clock.
    QString clock_rate = {};
    QString nat_role = {}; ///< "inside", "outside" or empty.
    bool shutdown = true;
    bool cdp_enabled = true;
};

struct Line {
    const char* name;
    QString password = {};
    bool login = false;
};

struct RoutingProcess {
    const char* name;
    bool enabled = false;
    QString as_number = {};
    std::set<std::uint32_t> networks = {}; ///< Sorted, so that the order of typing does not count.
};

/// A small router with one Ethernet and one serial interface, as it comes out of the box.
struct Router {
    QString hostname = "Router";
    QString enable_password;
    QString secret_password;
    bool cdp_running = true;
    QMap<QString, QStringList> hosts;
    QStringList static_translation; ///< The inside local and the inside global address, or nothing.
    std::array<Interface, 2> interfaces{
        {{.name = "Ethernet0", .key = "e0"}, {.name = "Serial0", .key = "s0", .encapsulation = "hdlc"}}};
    std::array<Line, 2> lines{{{.name = "con 0"}, {.name = "vty 0 4", .login = true}}};
    std::array<RoutingProcess, 3> routing{{{.name = "rip"}, {.name = "igrp"}, {.name = "eigrp"}}};

    Mode mode = Mode::user;
    std::size_t selected = 0; ///< The interface, line or routing process that `mode` configures.
};

/// The router that a lab starts with; no name gives an untouched one. Nothing for a lab that does not exist.
std::optional<Router> router_for_lab(const QString& lab);

QString prompt(const Router& router);
QString running_config(const Router& router);

std::optional<std::uint32_t> parse_address(const QString& text);
QString address_text(std::uint32_t address);
