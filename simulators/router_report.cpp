/*
 * Flattens a router into named texts for grading. report_state first enters the keys that exist
 * for a single item, then lets report_interface and report_routing add those that repeat for each
 * port and each protocol, and last the hosts. Everything is gathered in one map, where a key used
 * twice would keep only its later value, and is then copied into the ini file.
 */
#include "simulators/router_report.h"

#include <QRegularExpression>

namespace {

using Report = QMap<QString, QString>;

QString boolean(bool value)
{
    return value ? "true" : "false";
}

void report_interface(Report& report, const Interface& port, bool cdp_running, const QString& expected_lines)
{
    const QString key = QString(port.key) + '_';
    const QString joined_key = key + "ip_address_and_subnet_mask";
    const bool underscore = expected_lines.contains(QRegularExpression(joined_key + R"([\]=] *[0-9.]+_)"));
    // Without an address the value is empty and not a lone separator.
    report[joined_key] = port.address.isEmpty() ? "" : port.address + (underscore ? '_' : ' ') + port.mask;
    report[key + "ip_address"] = port.address;
    report[key + "subnet_mask"] = port.mask;
    report[key + "shutdown_state"] = boolean(port.shutdown);
    report[key + "description"] = port.description;
    // Switching CDP off for the whole router turns this to "false" for both ports, whatever their
    // own setting.
    report[key + "cdp_enabled"] = boolean(cdp_running && port.cdp_enabled);
}

void report_routing(Report& report, const RoutingProcess& process)
{
    const QString key = QString(process.name) + '_';
    report[key + "enabled"] = boolean(process.enabled);
    // rip has no number, so the report gets no "rip_as_number" at all instead of an empty one.
    if (!process.as_number.isEmpty())
        report[key + "as_number"] = process.as_number;
    for (int number = 1; const std::uint32_t network : process.networks)
        report[key + "network_" + QString::number(number++)] = address_text(network);
}

} // namespace

IniFile report_state(const Router& router, const QString& expected_lines)
{
    // The names depend on the order of the arrays in Router, and each array must have exactly two
    // elements for this to compile.
    const auto& [ethernet, serial] = router.interfaces;
    const auto& [console, vty] = router.lines;
    // "eo_ip_address" and "s0_nat_outide" are spelled as the tasks spell them.
    Report report{{"hostname", router.hostname},
                  {"enable_password", router.enable_password},
                  {"secret_password", router.secret_password},
                  {"console_password", console.password},
                  {"vty_password", vty.password},
                  {"vty_login", boolean(vty.login)},
                  {"eo_ip_address", ethernet.address},
                  {"e0_nat_inside", boolean(ethernet.nat_role == "inside")},
                  {"s0_nat_outide", boolean(serial.nat_role == "outside")},
                  {"s0_encap", serial.encapsulation.toUpper()},
                  {"s0_clock_rate", serial.clock_rate},
                  {"ip_nat_inside_source_static", router.static_translation.join('_')}};
    for (const Interface& port : router.interfaces)
        report_interface(report, port, router.cdp_running, expected_lines);
    for (const RoutingProcess& process : router.routing)
        report_routing(report, process);
    for (const auto& [name, addresses] : router.hosts.asKeyValueRange()) {
        // The number follows the name directly: a host "r2" with two addresses gives "host_r21"
        // and "host_r22".
        for (int number = 1; const QString& address : addresses)
            report["host_" + name + QString::number(number++)] = address;
    }

    IniFile file;
    for (const auto& [key, value] : report.asKeyValueRange())
        file.set_value("general", key, value);
    return file;
}
