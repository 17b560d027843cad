/*
 * Builds the starting router of a lab and renders a router's state as text. running_config joins
 * the blocks that the config_of overloads write for interfaces, routing processes and lines, in a
 * fixed order. parse_address and address_text convert between dotted text and a 32-bit number, the
 * form in which networks are kept and sorted.
 */
#include "simulators/router.h"

#include <QRegularExpression>

namespace {

/// Adds "command value" if there is a value.
void add_setting(QStringList& lines, const QString& command, const QString& value)
{
    if (!value.isEmpty())
        lines << command + ' ' + value;
}

QStringList config_of(const Interface& port)
{
    QStringList lines{QString("interface ") + port.name};
    add_setting(lines, " description", port.description);
    lines << (port.address.isEmpty() ? " no ip address" : " ip address " + port.address + ' ' + port.mask);
    add_setting(lines, " ip nat", port.nat_role);
    add_setting(lines, " encapsulation", port.encapsulation);
    add_setting(lines, " clock rate", port.clock_rate);
    if (port.shutdown)
        lines << " shutdown";
    if (!port.cdp_enabled)
        lines << " no cdp enable";
    return lines << "!";
}

QStringList config_of(const RoutingProcess& process)
{
    if (!process.enabled)
        return {};
    // A process without a number, such as rip, would leave a blank at the end, which trimmed()
    // removes.
    QStringList lines{QString("router %1 %2").arg(process.name, process.as_number).trimmed()};
    for (const std::uint32_t network : process.networks)
        lines << " network " + address_text(network);
    return lines << "!";
}

QStringList config_of(const Line& line)
{
    QStringList lines{QString("line ") + line.name};
    add_setting(lines, " password", line.password);
    if (line.login)
        lines << " login";
    return lines;
}

} // namespace

std::optional<Router> router_for_lab(const QString& lab)
{
    Router router;
    if (lab.isEmpty())
        return router;
    if (lab != "basicip")
        return {};
    for (int subnet = 1; Interface & port : router.interfaces) {
        port.address = QString("192.168.%1.1").arg(subnet++);
        port.mask = "255.255.255.0";
        port.shutdown = false;
    }
    return router;
}

QString prompt(const Router& router)
{
    // The endings are indexed by the value of Mode, so they must stay in the order of that
    // enumeration, with one for each mode.
    constexpr const char* endings[] = {">", "#", "(config)#", "(config-if)#", "(config-line)#", "(config-router)#"};
    return router.hostname + endings[static_cast<int>(router.mode)];
}

QString running_config(const Router& router)
{
    QStringList lines{"Current configuration:", "!", "hostname " + router.hostname, "!"};
    // The configuration tells that a secret is set, but does not show it; the enable password
    // below appears as typed.
    add_setting(lines, "enable secret 5", router.secret_password.isEmpty() ? "" : "<hashed>");
    add_setting(lines, "enable password", router.enable_password);
    for (const auto& [name, addresses] : router.hosts.asKeyValueRange())
        lines << "ip host " + name + ' ' + addresses.join(' ');
    for (const Interface& port : router.interfaces)
        lines << config_of(port);
    for (const RoutingProcess& process : router.routing)
        lines << config_of(process);
    // Joining an empty list gives an empty text, so add_setting leaves the line out when there is
    // no translation.
    add_setting(lines, "ip nat inside source static", router.static_translation.join(' '));
    if (!router.cdp_running)
        lines << "no cdp run";
    for (const Line& line : router.lines)
        lines << config_of(line);
    return (lines << "!"
                  << "end")
        .join('\n');
}

std::optional<std::uint32_t> parse_address(const QString& text)
{
    // Three digits at most for each octet keep toUInt from overflowing; the loop then refuses
    // values such as 256.
    static const QRegularExpression dotted(R"(^([0-9]{1,3}\.){3}[0-9]{1,3}$)");
    if (!text.contains(dotted))
        return {};
    std::uint32_t address = 0;
    for (const QString& octet : text.split('.')) {
        if (octet.toUInt() > 255)
            return {};
        address = address << 8 | octet.toUInt();
    }
    return address;
}

QString address_text(std::uint32_t address)
{
    return QString::asprintf("%u.%u.%u.%u", address >> 24, address >> 16 & 255, address >> 8 & 255, address & 255);
}
