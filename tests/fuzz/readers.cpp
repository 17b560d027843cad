#include "tests/fuzz/readers.h"

#include "platform/windows/page_view.h"
#include "quiz/results_file.h"
#include "simulators/router_commands.h"
#include "simulators/router_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

void feed_ini_reader(const QByteArray& bytes)
{
    IniFile ini(bytes);
    ini.set_value("Answer", "Result", "Success");
    fuzz::require(ini.value("answer", "result") == "Success", "a value that was set is read back");
}

void feed_results(const QByteArray& bytes)
{
    fuzz::require(parse_results(bytes).size() == last_row + 1, "a results file has a line for every row");
}

/// A question's page is a few kilobytes of the bank's own. Each of its controls is a widget, which takes far longer
/// than reading it, and deeply nested tables take Qt's page reader more than linear time.
constexpr qsizetype largest_page = 16 * 1024;

void feed_page_view(const QByteArray& bytes)
{
    PageView page;
    page.show_page(QString::fromUtf8(bytes.left(largest_page)));
    page.is_ticked("radio1");
    page.typed_text("txt_fill");
    QCoreApplication::processEvents();
}

/// Commands take far longer than reading does, and a console is typed into one line at a time.
constexpr qsizetype most_commands = 1000;

void feed_router(const QByteArray& bytes)
{
    Router router;
    for (const QString& line : QString::fromUtf8(bytes).split('\n').mid(0, most_commands)) {
        std::ignore = known_commands(router, line); // What "?" lists, for any line typed so far.
        run_command(router, line);
    }
    fuzz::require(running_config(router).endsWith("end") && report_state(router, bytes).has_section("general"),
                  "every router has a configuration and a report");
}

constexpr Reader all_readers[] = {
    {'i', "ini", feed_ini_reader},
    {'r', "results", feed_results},
    {'p', "page", feed_page_view},
    {'c', "router_commands", feed_router},
    {'s', "settings", feed_settings},
    {'h', "history", feed_history},
    {'o', "branding", feed_branding},
    {'u', "version", feed_version},
    {'a', "answer_file", feed_answer_file},
    {'g', "router_report", feed_router_report},
    {'k', "command_line", feed_command_line},
    {'n', "student_name", feed_student_name},
    {'d', "sortane", feed_sortane},
    {'v', "velmira", feed_velmira},
    {'x', "calvent", feed_calvent},
};

} // namespace

std::span<const Reader> readers()
{
    return all_readers;
}

const Reader* feed_reader(const QByteArray& input)
{
    for (const Reader& reader : all_readers) {
        if (input.startsWith(reader.tag)) {
            reader.feed(input.mid(1));
            return &reader;
        }
    }
    return nullptr;
}

namespace fuzz {

void require(bool condition, const char* rule)
{
    if (condition)
        return;
    std::fprintf(stderr, "Broken: %s\n", rule);
    std::abort();
}

QList<QByteArray> parts(const QByteArray& bytes, qsizetype count)
{
    QList<QByteArray> split = bytes.split('\f');
    split.resize(count);
    return split;
}

QString program_folder()
{
    require(QDir().mkpath("program/Sims"), "the program folder can be made");
    return QDir::currentPath() + "/program/";
}

void put_file(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input can be put into a file");
}

} // namespace fuzz
