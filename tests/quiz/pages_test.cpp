/*
 * Checks the HTML of the question, answer and viewer pages. The fixture sets up a quiz of one
 * question with fixed paths, and a test alters that question or the options before building a
 * page. Where wording matters the page is first reduced to its visible text; elsewhere the markup
 * itself is searched.
 */
#include "quiz/html_answer.h"
#include "quiz/html_question.h"
#include "quiz/viewer_pages.h"
#include "tests/support/sandbox.h"

#include <QTextDocumentFragment>

using testing::Not;

namespace {

struct Pages : testing::Test {
    Pages()
    {
        state.quiz.ask_order = {1};
        state.quiz.quiz_position = 1;
        state.paths = {.app_path = "/p/", .data_dir = "/p/data/", .user_dir = "/u/", .site = "https://site"};
        state.header.part_number = "9";
        // This assigns through the reference, so the question lands in row 1 of the table from
        // which the pages are built.
        question = question_with("BD");
    }

    QString answer_text() const
    {
        // Converting to plain text drops tags and decodes entities, so text that was not escaped
        // would vanish from the result and fail the comparison.
        return QTextDocumentFragment::fromHtml(build_answer_page(state, 1).html).toPlainText();
    }

    EngineState state;
    // Has to be declared after state, because members are initialised in that order and this one
    // binds to a row inside it.
    question_record& question = state.question_table[1];
};

} // namespace

TEST_F(Pages, TheVerdictIsTheQuestionsOwn)
{
    // An answer that looks like a tag shows up in the verdict only if the page escapes it.
    state.quiz.given_answers[1] = "<b>";
    question.answer_state = AnswerState::pending;
    EXPECT_TRUE(answer_text().startsWith("The correct answer(s): B D\n\nStem\nA.) a\n"));
    question.answer_state = AnswerState::right;
    EXPECT_TRUE(answer_text().startsWith("Correct.\nThe answer(s): B D"));
    question.answer_state = AnswerState::wrong;
    // At the bottom the verdict follows the explanation "Why" instead of opening the page.
    state.display.answer_position = AnswerPosition::bottom;
    EXPECT_THAT(answer_text(), Has("Why\n\nIncorrect. Your answer was: <b>\nThe correct answer(s): B D"));
}

TEST_F(Pages, FillInsAndSpecialItemsListNoChoices)
{
    question.question_type = QuestionType::fill_in_the_blank;
    EXPECT_TRUE(answer_text().startsWith("The correct answer(s): b\n\nStem\n\nWhy"));
    // With this diagram the page also drops the verdict and the stem and begins with the
    // explanation.
    question.diagrams[0] = "xxsim";
    EXPECT_TRUE(answer_text().startsWith("Why\n"));
}

TEST_F(Pages, TheInstructionFollowsTheKindAndTheOptions)
{
    EXPECT_THAT(build_question_html(state), Has("Select the 2 best answers."));
    question = question_with("A");
    EXPECT_THAT(build_question_html(state), Has("Select the 1 Best Answer."));
    // With the count hidden, the plural wording and the checkboxes keep the page from giving away
    // that only one answer is accepted.
    state.options.show_answer_count = state.options.radio_single_answer = false;
    EXPECT_THAT(build_question_html(state), testing::AllOf(Has("Select the correct answers."), Has("checkbox")));
}

TEST_F(Pages, TheWebLinkIsTheLastAddress)
{
    // The last address wins and keeps its own case. It ends at a tag, a quote or an escaped ">",
    // while brackets and underscores belong to it.
    const std::pair<const char*, const char*> cases[] = {
        {"none", ""},
        {"http://a.example and HTTPS://b.example/c_(d)<br>more", "HTTPS://b.example/c_(d)"},
        {"<a href=\"http://a.example\">", "http://a.example"},
        {"&lt;a href=http://a.example&gt;", "http://a.example"}};
    // The question has a clip as well, yet "none" still yields no link, so the clip's address is
    // not taken for one.
    question.page_ref = "clip";
    for (const auto& [reference, link] : cases) {
        question.reference = reference;
        EXPECT_EQ(build_answer_page(state, 1).web_link, link);
    }
}

TEST_F(Pages, BothPagesAgreeOnPicturesAndClips)
{
    question.stem = "<img src=\"inline.gif\">";
    question.diagrams = {"winsim", "2950", "third.gif"};
    // A clip without an extension gets ".wmv" and one with an extension is left as it is. The
    // closing quote in the expected text proves that nothing follows the name.
    for (const auto& [clip, address] : {std::pair{"7", "9/7.wmv\""}, {"intro.MP3", "9/intro.MP3\""}}) {
        question.page_ref = clip;
        for (const QString& page : {build_question_html(state), build_answer_page(state, 1).html}) {
            EXPECT_THAT(page, Has(QString("https://site/kavloTV/tests/") + address));
            EXPECT_THAT(page, testing::AllOf(Has("/p/data/inline.gif"), Has("/p/data/third.gif")));
            EXPECT_THAT(page, Not(testing::AnyOf(Has("winsim"), Has("2950"))));
        }
    }
}

TEST_F(Pages, AViewerShowsItsFileOrWhyItCouldNotBeRead)
{
    const std::pair<QString, QString> cases[] = {
        {diagram_page(state.paths, "a b.gif"), "<center><img src=\"file:///p/data/a%20b.gif\"></center>"},
        {exhibit_page("R1# <show>\n  é"),
         "<pre style=\"font-family:'Courier New',monospace; font-size:10pt\">R1# &lt;show&gt;\n  é</pre>"},
        {unreadable_page({.description = "No <such> file"}),
         "<b>This file could not be read.</b><br>No &lt;such&gt; file"}};
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(page, expected);
}
