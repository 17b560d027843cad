// Start-up, memory and the time from Next to the next page, each beside a yardstick measured in the same run.

#include "platform/windows/page_view.h"
#include "quiz/html_question.h"
#include "tests/support/running_app.h"

#include <QApplication>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <malloc.h>

namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr int pages = 200;

double seconds_since(Stopwatch::time_point start)
{
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

double pss_mib(qint64 process)
{
    const QString rollup = contents(QString("/proc/%1/smaps_rollup").arg(process));
    return QRegularExpression(R"(Pss: +(\d+))").match(rollup).captured(1).toDouble() / 1024;
}

/// A dialog of that many fields beside Velmira: 20 are the most that it shows, and 6,000 make about 350 KB.
void make_dialog(int fields)
{
    QByteArray text = "[Dialog]\r\nTitle=Fields\r\n";
    for (int field = 1; field <= fields; ++field)
        text += QString("[Field%1]\r\nLabel=%1:\r\nChoices=a|b\r\nStart=a\r\nExpected=b\r\n").arg(field).toUtf8();
    put(QString(PROGRAM_FOLDER "Sims/bench%1.sim").arg(fields), text);
}

/// A router task of about that many bytes in the current folder: 16 KB are the most that Calvent shows.
void make_router_task(qsizetype bytes)
{
    const QByteArray line = "Configure the <b>router</b> as the task says, and then close this window.<br>\r\n";
    put("sim.txt", line.repeated(bytes / line.size()));
}

struct Launch {
    QString program;
    QStringList arguments;
    QString window; ///< What Qt's painting log says when the first window has gone to the screen.
    std::function<void()> prepare = [] {};
    QString made_file = {}; ///< Beside the program, so it is removed afterwards.
};

const char* const named_window = "Flushing.*name *= *\"%1\"";
const char* const message_box = "Flushing.*of QMessageBox";

/// Until Qt reports that the window's first painting has gone to the screen.
void start(benchmark::State& timing, const Launch& launch)
{
    const Sandbox sandbox;
    launch.prepare();
    for ([[maybe_unused]] auto round : timing) {
        QProcess process;
        process.setEnvironment(QProcess::systemEnvironment() << "QT_LOGGING_RULES=qt.widgets.painting=true");
        process.setReadChannel(QProcess::StandardError);
        const QRegularExpression painted(launch.window);
        const auto started = Stopwatch::now();
        process.start(launch.program, launch.arguments);
        for (QString log; !log.contains(painted); log += process.readAll()) {
            if (!process.waitForReadyRead())
                qFatal("%s showed no window", qPrintable(launch.program));
        }
        timing.SetIterationTime(seconds_since(started));
        QTest::qWait(200);
        timing.counters["PSS MiB"] = pss_mib(process.processId());
        process.kill();
        process.waitForFinished();
    }
    if (!launch.made_file.isEmpty())
        QFile::remove(launch.made_file);
}

void start_all_questions(RunningApp& app, const char* test_id)
{
    app.open_set_up(test_id);
    app.click("which_quiz5");
    app.click("Command1");
    std::ignore = QTest::qWaitForWindowExposed(app.window());
}

void next_page(benchmark::State& timing, const char* test_id)
{
    RunningApp app;
    start_all_questions(app, test_id);
    auto* next = app.find<QAbstractButton>("cmd_buttons0");
    for ([[maybe_unused]] auto round : timing) {
        app.fill_in(true);
        settle();
        const auto started = Stopwatch::now();
        next->click();
        settle();
        timing.SetIterationTime(seconds_since(started));
    }
}

void bare_browser(benchmark::State& timing, const char* test_id)
{
    RunningApp app;
    start_all_questions(app, test_id);
    QTextBrowser browser;
    browser.resize(app.page()->size());
    browser.show();
    std::ignore = QTest::qWaitForWindowExposed(&browser);
    for ([[maybe_unused]] auto round : timing) {
        ++app.state.quiz.quiz_position;
        const QString html = prepare_page(build_question_html(app.state)).html.remove(control_mark);
        const auto started = Stopwatch::now();
        browser.setHtml(html);
        settle();
        timing.SetIterationTime(seconds_since(started));
    }
}

/// The same quiz each time, so that only a leak, and no cache that is still filling, can show as growth.
void quizzes_in_a_row(benchmark::State& timing)
{
    RunningApp app;
    app.launch("70160");
    int quizzes_taken = 0;
    const auto take_quizzes = [&](int count) {
        for (int quiz = 0; quiz < count; ++quiz) {
            app.click("cmd_start");
            app.start_quiz_of(20);
            for (int position = 1; app.window_name() == "quest"; ++position)
                app.answer(position % 5 != 0);
            app.click("Command1");
        }
        // PSS moves with what other programs share; the bytes in use on the heap show a leak by themselves.
        timing.counters["heap MiB after " + std::to_string(quizzes_taken += count)] =
            static_cast<double>(mallinfo2().uordblks) / (1 << 20);
        return pss_mib(QCoreApplication::applicationPid());
    };
    timing.counters["PSS MiB after 10"] = take_quizzes(10);
    for ([[maybe_unused]] auto round : timing)
        timing.counters["PSS MiB after 30"] = take_quizzes(20);
}

void as_medians(benchmark::internal::Benchmark* measure)
{
    measure->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly();
}

} // namespace

BENCHMARK_CAPTURE(start, empty_window, {EMPTY_WINDOW, {"70160"}, QString(named_window).arg("Empty")})
    ->Apply(as_medians)
    ->Iterations(1);
BENCHMARK_CAPTURE(start, 70160, {PROGRAM_FOLDER "standard", {"70160"}, QString(named_window).arg("Welcome")})
    ->Apply(as_medians)
    ->Iterations(1);
// The largest files that the companions take, and far larger ones, which they refuse.
BENCHMARK_CAPTURE(start, velmira_20_fields,
                  {PROGRAM_FOLDER "Sims/Velmira",
                   {"bench20.sim"},
                   QString(named_window).arg("Velmira"),
                   [] { make_dialog(20); },
                   PROGRAM_FOLDER "Sims/bench20.sim"})
    ->Apply(as_medians)
    ->Iterations(1);
BENCHMARK_CAPTURE(start, velmira_6000_fields,
                  {PROGRAM_FOLDER "Sims/Velmira",
                   {"bench6000.sim"},
                   message_box,
                   [] { make_dialog(6000); },
                   PROGRAM_FOLDER "Sims/bench6000.sim"})
    ->Apply(as_medians)
    ->Iterations(1);
BENCHMARK_CAPTURE(
    start, calvent_16_KB,
    {PROGRAM_FOLDER "Calvent", {}, QString(named_window).arg("Calvent"), [] { make_router_task(16 << 10); }})
    ->Apply(as_medians)
    ->Iterations(1);
BENCHMARK_CAPTURE(start, calvent_5_MB, {PROGRAM_FOLDER "Calvent", {}, message_box, [] { make_router_task(5 << 20); }})
    ->Apply(as_medians)
    ->Iterations(1);
BENCHMARK_CAPTURE(bare_browser, 70160, "70160")->Apply(as_medians)->Iterations(pages);
BENCHMARK_CAPTURE(next_page, 70160, "70160")->Apply(as_medians)->Iterations(pages);
BENCHMARK_CAPTURE(next_page, 70051, "70051")->Apply(as_medians)->Iterations(pages);
BENCHMARK(quizzes_in_a_row)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
