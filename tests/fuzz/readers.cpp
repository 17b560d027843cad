#include "tests/fuzz/readers.h"

#include "platform/windows/page_view.h"
#include "quiz/results_file.h"
#include "simulators/router_commands.h"
#include "simulators/router_report.h"

#include <QCoreApplication>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void feed_ini_reader(const QByteArray& bytes)
{
    IniFile ini(bytes);
    ini.set_value("Answer", "Result", "Success");
    require(ini.value("answer", "result") == "Success");
}

void feed_page_view(const QByteArray& bytes)
{
    PageView page;
    page.show_page(QString::fromUtf8(bytes));
    page.is_ticked("radio1");
    page.typed_text("txt_fill");
    QCoreApplication::processEvents();
}

void feed_router(const QByteArray& bytes)
{
    Router router;
    for (const QString& line : QString::fromUtf8(bytes).split('\n'))
        run_command(router, line);
    require(running_config(router).endsWith("end") && report_state(router, bytes).has_section("general"));
}

} // namespace

void feed_reader(const QByteArray& input)
{
    const QByteArray bytes = input.mid(1);
    if (input.startsWith('i'))
        feed_ini_reader(bytes);
    else if (input.startsWith('r'))
        require(parse_results(bytes).size() == last_row + 1);
    else if (input.startsWith('p'))
        feed_page_view(bytes);
    else if (input.startsWith('c'))
        feed_router(bytes);
}
