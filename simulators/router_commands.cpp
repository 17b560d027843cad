/*
 * Runs the console's commands and lists them for "?". Each mode has a table of commands, which
 * patterns_of_mode expands with the "no" forms; match_command picks a pattern, and the action of
 * its command changes the router through a Call. run_command tries "do" first, then the current
 * mode, then global mode. known_commands reads the same expanded patterns, so a command added to a
 * table is both runnable and listed.
 */
#include "simulators/router_commands.h"

#include "simulators/command_matching.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {

/// What a command works with.
struct Call {
    Router& router;
    QStringList values;
    bool on; ///< False for the command's "no" form.
    QString reply = {};

    /// The value to store: nothing for the "no" form.
    QString value(int index = 0) const { return on ? values[index] : QString(); }
    // `selected` counts within a different array in each mode, so this and the two functions below
    // suit only commands of their own mode. at() throws if the index is out of range.
    Interface& port() const { return router.interfaces.at(router.selected); }
    Line& line() const { return router.lines.at(router.selected); }
    RoutingProcess& process() const { return router.routing.at(router.selected); }
};

/// What has to follow "no" to undo a command.
enum class Undo { never, keywords, everything };

// The pattern is written without "no", unless the "no" form is a command of its own with the undo
// `never`.
struct Command {
    const char* pattern;
    Undo undo;
    std::function<void(Call&)> action;
};

using Commands = std::vector<Command>;
using enum Undo;

constexpr const char* refusal_hint = "% Type ? to list the commands that this console knows here.";

// Gives an action that switches the mode. The selection is set along with it, and falls back to 0
// for modes that configure no single item.
auto enter(Mode mode, std::size_t selected = 0)
{
    return [=](Call& call) {
        call.router.mode = mode;
        call.router.selected = selected;
    };
}

auto enter_routing(std::size_t protocol)
{
    return [=](Call& call) {
        // The number is read from `values` and not through value(), because the "no" form needs it
        // too. For rip there is none, and the empty text equals its empty as_number.
        RoutingProcess& process = call.router.routing.at(protocol);
        const QString as_number = call.values.value(0);
        const bool is_running = process.enabled && process.as_number == as_number;
        // Typing "router igrp 100" again keeps its networks, while "router igrp 200" starts a new
        // process without any. Both enter the router mode.
        if (call.on && !is_running)
            process = {.name = process.name, .enabled = true, .as_number = as_number};
        // "no router igrp 200" changes nothing while 100 is running. A process that is stopped
        // loses its number and its networks but keeps its name.
        if (call.on)
            enter(Mode::router, protocol)(call);
        else if (is_running)
            process = {.name = process.name};
    };
}

auto set_encapsulation(const char* name)
{
    // The "no" form returns to "hdlc" and not to an empty text, since interface_commands takes an
    // empty encapsulation for a port that has no such setting.
    return [=](Call& call) { call.port().encapsulation = call.on ? name : "hdlc"; };
}

auto set_nat_role(const char* role)
{
    return [=](Call& call) {
        // "no ip nat outside" leaves a port alone that is set to "inside"; only the role that is
        // named can be taken away.
        if (call.on || call.port().nat_role == role)
            call.port().nat_role = call.on ? role : "";
    };
}

void set_host(Call& call)
{
    // Names are kept in lower case, so "R2" and "r2" are one host, and a new entry replaces all
    // its earlier addresses.
    const QString name = call.values[0].toLower();
    if (call.on)
        call.router.hosts[name] = call.values.mid(1);
    else
        call.router.hosts.remove(name);
}

void set_address(Call& call)
{
    // Both are emptied by the "no" form, whether or not it names an address, so the port does not
    // keep a mask without an address.
    call.port().address = call.value(0);
    call.port().mask = call.value(1);
}

/// These protocols are classful: any address stands for its whole class A, B or C network.
void set_network(Call& call)
{
    // The "no" form has to know the address as well, hence `values`. A wildcard mask, if one was
    // typed, is the second value and has no effect.
    const std::uint32_t address = parse_address(call.values[0]).value_or(0);
    const int host_bits = 24 - 8 * (address >> 24 >= 128) - 8 * (address >> 24 >= 192);
    const std::uint32_t network = address >> host_bits << host_bits;
    if (call.on)
        call.process().networks.insert(network);
    else
        call.process().networks.erase(network);
}

void save_config(Call& call)
{
    // Router has no field for a startup configuration, so the command consists of its reply.
    call.reply = "[OK]";
}

Commands privileged_commands()
{
    return {{"enable", never, enter(Mode::privileged)},
            {"disable", never, enter(Mode::user)},
            {"exit", never, enter(Mode::user)},
            {"configure terminal", never, enter(Mode::global)},
            {"show running-config", never, [](Call& c) { c.reply = running_config(c.router); }},
            {"copy running-config startup-config", never, save_config},
            {"write", never, save_config},
            {"write memory", never, save_config}};
}

Commands global_commands()
{
    // The indices given to enter and enter_routing are positions in the arrays of Router:
    // Ethernet0 and Serial0, console and vty, then rip, igrp and eigrp. Reordering one of those
    // arrays means changing them here. "no ip host <word>" has an entry of its own because
    // `everything` would demand the address, and `keywords` would accept the line without a name.
    return {{"exit", never, enter(Mode::privileged)},
            {"end", never, enter(Mode::privileged)},
            {"hostname <word>", keywords, [](Call& c) { c.router.hostname = c.on ? c.value() : Router().hostname; }},
            {"enable password <word>", keywords, [](Call& c) { c.router.enable_password = c.value(); }},
            {"enable secret <word>", keywords, [](Call& c) { c.router.secret_password = c.value(); }},
            {"cdp run", keywords, [](Call& c) { c.router.cdp_running = c.on; }},
            {"ip host <word> <address>", everything, set_host},
            {"ip host <word> <address> <address>", everything, set_host},
            {"no ip host <word>", never, set_host},
            {"ip nat inside source static <address> <address>", everything,
             [](Call& c) { c.router.static_translation = c.on ? c.values : QStringList(); }},
            {"interface ethernet 0", never, enter(Mode::interface, 0)},
            {"interface serial 0", never, enter(Mode::interface, 1)},
            {"line console 0", never, enter(Mode::line, 0)},
            {"line vty 0 4", never, enter(Mode::line, 1)},
            {"router rip", everything, enter_routing(0)},
            {"router igrp <number>", everything, enter_routing(1)},
            {"router eigrp <number>", everything, enter_routing(2)}};
}

Commands interface_commands(const Interface& port)
{
    Commands commands{{"ip address <address> <mask>", keywords, set_address},
                      {"ip nat inside", keywords, set_nat_role("inside")},
                      {"ip nat outside", keywords, set_nat_role("outside")},
                      {"description <text>", keywords, [](Call& c) { c.port().description = c.value(); }},
                      {"shutdown", keywords, [](Call& c) { c.port().shutdown = c.on; }},
                      {"cdp enable", keywords, [](Call& c) { c.port().cdp_enabled = c.on; }}};
    // A filled encapsulation marks the serial port. Its commands store no empty one, so they stay
    // available once the port has them.
    if (!port.encapsulation.isEmpty()) {
        const auto set_clock_rate = [](Call& c) { c.port().clock_rate = c.value(); };
        commands.insert(commands.end(), {{"encapsulation hdlc", keywords, set_encapsulation("hdlc")},
                                         {"encapsulation ppp", keywords, set_encapsulation("ppp")},
                                         {"encapsulation frame-relay", keywords, set_encapsulation("frame-relay")},
                                         {"encapsulation frame-relay ietf", keywords, set_encapsulation("frame-relay")},
                                         {"no encapsulation", never, set_encapsulation("hdlc")},
                                         {"clock rate <number>", keywords, set_clock_rate},
                                         {"clockrate <number>", keywords, set_clock_rate}});
    }
    return commands;
}

Commands commands_of_mode(const Router& router)
{
    Commands commands;
    switch (router.mode) {
    case Mode::user:
        return {{"enable", never, enter(Mode::privileged)}, {"exit", never, enter(Mode::user)}};
    case Mode::privileged:
        return privileged_commands();
    case Mode::global:
        return global_commands();
    case Mode::interface:
        commands = interface_commands(router.interfaces.at(router.selected));
        break;
    case Mode::line:
        commands = {{"password <word>", keywords, [](Call& c) { c.line().password = c.value(); }},
                    {"login", keywords, [](Call& c) { c.line().login = c.on; }}};
        break;
    case Mode::router:
        commands = {{"network <address>", everything, set_network}};
        // The name is a plain character pointer; comparing it with a QString compares the text and
        // not the pointers.
        if (router.routing.at(router.selected).name == QString("eigrp")) // It also takes a wildcard mask.
            commands.push_back({"network <address> <address>", everything, set_network});
        break;
    }
    // Reached only by the modes that configure an interface, a line or a routing process: "exit"
    // goes up one level, "end" up to privileged mode. The other modes have returned their own
    // tables above.
    commands.insert(commands.end(), {{"exit", never, enter(Mode::global)}, {"end", never, enter(Mode::privileged)}});
    return commands;
}

/// The patterns that a line of the router's mode may fit, with their "no" forms, each with the command it means.
struct Patterns {
    // The entries of `meanings` point into this vector, so it must not change, nor the whole be
    // copied, once they are filled. `patterns` and `meanings` run in parallel: one index serves
    // both.
    Commands commands;
    std::vector<QString> patterns = {};
    std::vector<const Command*> meanings = {};
};

std::unique_ptr<Patterns> patterns_of_mode(const Router& router)
{
    auto result = std::make_unique<Patterns>(Patterns{commands_of_mode(router)});
    for (const Command& command : result->commands) {
        const QString pattern = command.pattern;
        result->patterns.push_back(pattern);
        if (command.undo != never)
            result->patterns.push_back("no " + pattern);
        // "hostname <word>" gives "hostname <word>", "no hostname <word>" and "no hostname". A
        // pattern without a placeholder, such as "shutdown", gets its "no" form twice, which is
        // harmless: the matcher takes the first, and the list for "?" drops repeats.
        if (command.undo == keywords)
            result->patterns.push_back("no " + pattern.section(" <", 0, 0));
        // resize fills only the new places, so the one to three patterns just added all lead to
        // this command.
        result->meanings.resize(result->patterns.size(), &command);
    }
    return result;
}

/// Runs the line if it is a command of the router's mode. `reply` gets what the command has to say.
CommandMatch::Outcome try_command(Router& router, const QString& line, QString& reply)
{
    const std::unique_ptr<Patterns> known = patterns_of_mode(router);
    const CommandMatch match = match_command(line, known->patterns);
    if (match.outcome == CommandMatch::Outcome::found) {
        // The matched pattern tells whether this is a "no" form, not the typed line, whose words
        // may be in capitals or have extra blanks.
        Call call{.router = router, .values = match.values, .on = !known->patterns[match.pattern].startsWith("no ")};
        known->meanings[match.pattern]->action(call);
        reply = call.reply;
    }
    // Unless the line was found, router and reply are as they were, so the caller may try again
    // elsewhere.
    return match.outcome;
}

/// "do" runs a command of privileged mode from configuration mode, and stays there.
std::optional<QString> run_as_exec(const Router& router, const QString& line)
{
    const QString command = line.simplified();
    // The comparison relies on Mode listing user and privileged before all configuration modes.
    // Nothing is returned for a line that is no "do" command, and the caller goes on with it.
    if (router.mode < Mode::global || !command.startsWith("do ", Qt::CaseInsensitive))
        return {};
    // The command runs on a copy, so the real router keeps its mode and its selection.
    Router exec = router;
    exec.mode = Mode::privileged;
    QString reply;
    // A command that leaves privileged mode is refused: "do configure terminal" is found, but
    // moves the copy to global mode. "do show running-config" stays and gives its reply.
    if (try_command(exec, command.mid(3), reply) == CommandMatch::Outcome::found && exec.mode == Mode::privileged)
        return reply;
    return "% Invalid input detected.\n" + QString(refusal_hint);
}

/// Whether a typed word can stand in this place of a pattern. A word that is not finished may be cut short.
bool may_begin(const QString& pattern_word, const QString& typed)
{
    // A placeholder accepts whatever is typed; its value is checked only when the line is run.
    return pattern_word.startsWith('<') || pattern_word.startsWith(typed.toLower());
}

} // namespace

QString run_command(Router& router, const QString& line)
{
    using enum CommandMatch::Outcome;
    if (line.trimmed().isEmpty())
        return {};
    if (const auto reply = run_as_exec(router, line))
        return *reply;

    QString reply;
    CommandMatch::Outcome outcome = try_command(router, line, reply);
    // A global command also works from within an interface, a line or a routing process, and leaves it.
    if (outcome != found && router.mode > Mode::global) {
        // The attempt is made on a copy, so a line that fails here too leaves the router in its
        // mode. "hostname R2" typed in interface mode succeeds and ends in global mode.
        Router outside = router;
        outside.mode = Mode::global;
        if (try_command(outside, line, reply) == found) {
            router = outside;
            outcome = found;
        }
    }

    if (outcome == found)
        return reply;
    // The outcome is still that of the first attempt, so the message speaks of the current mode
    // and not of global mode.
    QString refusal = "% Invalid input detected.";
    if (outcome == ambiguous)
        refusal = "% Ambiguous command: \"" + line.trimmed() + '"';
    else if (outcome == incomplete)
        refusal = "% Incomplete command.";
    return refusal + '\n' + refusal_hint;
}

QStringList known_commands(const Router& router, const QString& typed)
{
    // Without SkipEmptyParts an empty text would count as one empty word, and the tests for
    // "nothing typed" below would fail.
    const QStringList words = typed.simplified().split(' ', Qt::SkipEmptyParts);
    // This must be a copy: the object that patterns_of_mode returns is gone at the end of the
    // statement.
    const std::vector<QString> patterns = patterns_of_mode(router)->patterns;
    const auto is_known = [&](const QString& pattern) { return std::ranges::count(patterns, pattern) > 0; };
    QStringList known;
    bool undoable = false;
    for (const QString& pattern : patterns) {
        const QStringList pattern_words = pattern.split(' ');
        bool fits = words.size() <= pattern_words.size();
        for (qsizetype word = 0; fits && word < words.size(); ++word)
            fits = may_begin(pattern_words[word], words[word]);
        const bool undo = pattern.startsWith("no ");
        undoable = undoable || undo;
        // With nothing typed, one line stands for every "no" form; "no hostname" stands for "no hostname <word>".
        const QString short_form = pattern.section(" <", 0, 0);
        // For "no ip", an interface lists "no ip address" but not the form with address and mask,
        // because the short one exists. "no router igrp <number>" is listed in full, as there is
        // no pattern "no router igrp".
        const bool shown = undo ? !words.isEmpty() && (short_form == pattern || !is_known(short_form)) : true;
        if (fits && shown && !known.contains(pattern))
            known << pattern;
    }
    if (words.isEmpty() && undoable)
        known << "no <command>";
    // An empty text begins "do" as well, so the entry appears for nothing, "d" and "do", in
    // configuration modes only.
    if (router.mode >= Mode::global && words.size() <= 1 && QString("do").startsWith(words.value(0).toLower()))
        known << "do <command>";
    return known;
}
