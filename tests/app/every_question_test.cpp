// Takes "Ask ALL Questions" of every test through the real windows, with the answers shuffled.

#include "compiled_banks.h"
#include "core/asking.h"
#include "core/text.h"
#include "platform/companion.h"
#include "platform/windows/page_view.h"
#include "quiz/answer_kind.h"
#include "quiz/question_aids.h"
#include "simulators/dialog_task.h"
#include "simulators/windows/router_console.h"
#include "sortane/windows/VlxForm.h"
#include "sortane/windows/question_picture.h"
#include "tests/support/running_app.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>

#include <map>

namespace {

struct Database {
    std::string test_id;
    int ccna_option = 0;
};

void PrintTo(const Database& database, std::ostream* out)
{
    *out << database.test_id;
}

std::vector<Database> databases()
{
    // Test 50011 is run twice more with a choice made in its selection window. Catalogue entries
    // keep option 0, which leaves that window as it opens.
    std::vector<Database> all{{"50011", 2}, {"50011", 3}};
    for (const CatalogueEntry& entry : compiled_catalogue())
        all.push_back({entry.test_id});
    return all;
}

/// The commands of a task's transcript.
QStringList transcript_of(const question_record& task)
{
    QStringList commands;
    // Takes what follows a prompt: "Oslo(config)#hostname Oslo" gives "hostname Oslo". Lines of
    // output without a prompt are passed over, and a carriage return at the end is left out.
    for (const auto& typed : QRegularExpression(R"((?m)^\w+(?:\(.*?\))?[>#](.*?)\r?$)").globalMatch(task.clue))
        commands << typed.captured(1);
    return commands;
}

/// The tasks that come without a transcript, solved from their stems alone, by their numbers in the INTRO and ICND
/// databases. Each address is the host that the stem asks for in the subnet that it gives.
QStringList own_solution(const QString& task)
{
    const auto address = [](const char* host_and_mask) {
        return QStringList{"interface ethernet 0", QString("ip address ") + host_and_mask};
    };
    const std::map<QString, QStringList> solutions{{"INTRO 3", {"hostname Tacoma"}},
                                                   {"INTRO 154", {"enable password cobalt"}},
                                                   {"INTRO 155", {"hostname RenoEdge"}},
                                                   {"INTRO 156", address("192.168.40.97 255.255.255.224")},
                                                   {"INTRO 157", address("172.22.11.254 255.255.252.0")},
                                                   {"ICND 162", address("192.168.90.17 255.255.255.240")}};
    const auto solution = solutions.find(task);
    // The listed commands work only in configuration mode, hence the two put before them. An
    // unknown task gives an empty list, which solve_router_task reports.
    return solution == solutions.end() ? QStringList() : QStringList{"enable", "configure terminal"} + solution->second;
}

struct EveryQuestion : testing::TestWithParam<Database>, RunningApp {
    void check_page()
    {
        const QString shown = page()->toPlainText().simplified();
        EXPECT_THAT(shown, Has(html_to_text(question().stem).simplified()));
        // Relies on the order of AnswerKind: the kinds up to Check_Box are those whose answers the
        // page lists by letter.
        if (answer_kind(question(), state.options) <= AnswerKind::Check_Box) {
            for (int slot = 0; slot < answer_count(question()); ++slot)
                EXPECT_THAT(shown, Has(answer_letter(slot) + QString(". ") +
                                       html_to_text(question().answers[slot]).simplified()));
        }
        int pictures = 0;
        // An image format proves only that the page refers to a picture. It is counted when its
        // resource turns out to be a pixmap, so a picture that failed to load makes the count too
        // small.
        for (const QTextFormat& format : page()->document()->allFormats()) {
            if (format.isImageFormat())
                pictures += page()
                                ->document()
                                ->resource(QTextDocument::ImageResource, format.toImageFormat().name())
                                .canConvert<QPixmap>();
        }
        EXPECT_EQ(pictures, 1 + std::ranges::count_if(question().diagrams, is_picture)) << "the tab and the diagrams";
    }

    void drag_items_to_their_targets()
    {
        // Passing picture_fault makes a picture that cannot be shown a failure of loading, before
        // any window is opened.
        const auto [task, failure] =
            load_question(sandbox.app_path(), state.header.test_id + 'Q' + question().answers[0], picture_fault);
        ASSERT_FALSE(failure);
        std::vector<int> targets(task.expected_targets.begin(), task.expected_targets.end());
        std::erase(targets, not_graded);
        // Items already in target order would give the answer away: expected targets 0, 1, 2 fail
        // here, while 2, 0, 1 pass. Items that are not graded are taken out first, as they have no
        // place in that order.
        EXPECT_FALSE(std::ranges::is_sorted(targets)) << "the items stand in the order of their targets";
        VlxForm form(task, sandbox.app_path(), desktop);
        form.show();
        for (int item = 0; item < std::ssize(task.items); ++item) {
            if (task.expected_targets[item] == not_graded)
                continue;
            const auto* target = form.findChild<QLabel*>("Label1_" + QString::number(task.expected_targets[item]));
            EXPECT_LE(target->heightForWidth(target->width()), target->height()) << "its text is cut off";
            // The events go to the form and not to the labels, so the points are in the form's
            // coordinates, which is what geometry() gives for its direct children. Items are found
            // by their own index, targets by the expected number.
            QTest::mousePress(&form, Qt::LeftButton, {},
                              form.findChild<QLabel*>("Label5_" + QString::number(item))->geometry().center());
            QTest::mouseRelease(&form, Qt::LeftButton, {}, target->geometry().center());
        }
        form.findChild<QPushButton*>("cmdnext")->click();
    }

    void type_at_the_console(const QStringList& commands)
    {
        QDir::setCurrent(sandbox.user_path()); // Where the test program starts the console.
        const RouterConsole console(router_for_lab(question().exhibits[1]).value(),
                                    read_router_task(sandbox.app_path()), sandbox.app_path(), desktop);
        auto* input = console.findChild<QLineEdit*>("command_line");
        for (const QString& command : commands) {
            QTest::keyClicks(input, command);
            QTest::keyClick(input, Qt::Key_Return);
        }
        // Router messages about a refused command start with a percent sign, so no line of the
        // screen may begin with one.
        EXPECT_THAT(console.findChild<QWidget*>("screen")->property("plainText").toString(), testing::Not(Has("\n%")));
        QDir::setCurrent(sandbox.elsewhere());
    }

    /// The task's program runs here in the test's own process, so its Launch button starts nothing.
    void launch_task()
    {
        desktop.starts_programs = false;
        click(special_kind(question()) == AnswerKind::Drag_Drop ? "cmd_buttons3" : "cmd_buttons2");
    }

    void solve_router_task()
    {
        type_at_the_console({"enable"});
        // With nothing but "enable" typed, the task must be graded wrong, which is seen by the
        // answer window opening. Without this step, a check that passes every router would go
        // unnoticed.
        click("cmd_buttons0");
        ASSERT_EQ(window_name(), "theanswer") << "an untouched router must not pass";
        --state.quiz.quiz_position; // So that closing the answer shows the task again.
        click("Closeb");
        // Showing the task again begins a new attempt, and a result counts only after a launch.
        launch_task();
        QStringList commands = transcript_of(question());
        if (commands.isEmpty())
            commands = own_solution(task_name());
        ASSERT_FALSE(commands.isEmpty()) << "a task without a transcript needs a solution of our own";
        type_at_the_console(commands);
    }

    /// "INTRO 3" or "ICND 162": the full set holds the ICND tasks 204 rows further on.
    QString task_name() const
    {
        const int row = current_question(state.quiz);
        // With option 2 each row is an ICND task. With option 3 they begin at row 205, so row 366
        // is 366 - 205 + 1, "ICND 162". Otherwise rows below 1000 are named INTRO.
        const int first_icnd = GetParam().ccna_option == 2 ? 1 : GetParam().ccna_option == 3 ? 205 : 1000;
        return row < first_icnd ? "INTRO " + QString::number(row) : "ICND " + QString::number(row - first_icnd + 1);
    }

    void solve_dialog_task()
    {
        // The dialog program lives in this subfolder, and its result is written there too, not
        // beside Sortane's.
        const QString folder = sandbox.app_path() + "Sims/";
        const auto [task, failure] = load_dialog_task(folder, state.header.test_id + 'Q' + question().answers[0]);
        // The expectation covers only the writing. A task that fails to load is handed in as
        // unsolved and shows up as a wrong grade in the main loop.
        EXPECT_FALSE(write_result_ini(folder, !failure && is_solved(task, {"9600", "8", "None", "1", "None"})));
    }
};

} // namespace

TEST_P(EveryQuestion, IsShownAndItsKeyScores)
{
    launch(QString::fromStdString(GetParam().test_id));
    click("cmd_start");
    if (GetParam().ccna_option > 0)
        click("CCNA_Select" + QString::number(GetParam().ccna_option));
    if (find("frmCCNASelect")->isVisible())
        click("cmdNextButton");
    click("which_quiz5");
    click("Command1");

    // answer(true) moves on by one question, so the row and question() keep in step. Within a
    // round the order matters: launch, then the result, then the answer that grades it.
    for (int row = 1; row <= state.header.question_count; ++row) {
        SCOPED_TRACE("question " + std::to_string(row));
        check_page();
        const auto kind = special_kind(question());
        if (kind)
            launch_task();
        if (kind == AnswerKind::Drag_Drop)
            drag_items_to_their_targets();
        else if (kind == AnswerKind::Sim)
            solve_router_task();
        else if (kind == AnswerKind::MS_Sim)
            solve_dialog_task();
        answer(true);
        EXPECT_EQ(state.question_table[row].answer_state, AnswerState::right);
    }
    EXPECT_EQ(text("per"), " 100%");
    EXPECT_THAT(lines("List1").filter("&lt;"), testing::IsEmpty());
    EXPECT_EQ(contents("error.log"), "");
}

// GoogleTest needs distinct names, so an option is added to the number: 50011_2 and 50011_3.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryQuestion, testing::ValuesIn(databases()), [](const auto& test) {
    return test.param.test_id + (test.param.ccna_option > 0 ? "_" + std::to_string(test.param.ccna_option) : "");
});
