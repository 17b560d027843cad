/*
 * Checks that saving a result adds it to the student's history page, newest first, and that asking
 * for the history yields either the file or a message that there is none. The tests run on a bank
 * loaded through a Sandbox, and a file has to be saved before it can be viewed.
 */
#include "setup/score_history.h"
#include "tests/support/sandbox.h"

TEST(ScoreHistory, TheNewestEntryStandsBelowTheHeader)
{
    const Sandbox sandbox;
    EngineState state = sandbox.loaded("70116");
    // The outer spaces stay in the page's heading but are left out of the file name.
    state.quiz.student_name = " ANN ";
    const QDateTime monday(QDate(2026, 3, 2), QTime(9, 30));
    // The expected line contains an English day name and a date in the default locale, so the
    // locale is pinned.
    QLocale::setDefault(QLocale::c());

    state.quiz.quiz_choice = QuizChoice::B;
    ASSERT_FALSE(save_history(state, {17, 20, 85, {}, {}}, monday));
    const QString first_page = contents("history.70116.ANN.htm");
    state.quiz.quiz_choice = QuizChoice::all_questions;
    // Both entries bear the same time, so their order on the page can only come from the order of
    // saving.
    ASSERT_FALSE(save_history(state, {1, 2, 50, {{" 50% (1/2)", "Info…"}}, {}}, monday));

    const QStringList lines = contents("history.70116.ANN.htm").split("\r\n");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_THAT(lines[0], Has("History Report for  ANN  </h2>"));
    EXPECT_THAT(lines[1], Has("<p><b> Final Exam - Results:"));
    EXPECT_THAT(lines[1], Has("<tr><td  align=center> 50% (1/2)</td><td>Info&#8230;</td></tr></table>"));
    // 17 of 20 is 85%, and the same number sets the width of the bar.
    EXPECT_EQ(lines[2],
              "<p><b> Quiz B - Results:</b><br> 85%&nbsp;&nbsp;(17/20)&nbsp;&nbsp;-&nbsp;&nbsp;Date: Monday " +
                  QLocale().toString(monday, QLocale::ShortFormat) +
                  "<hr align=left width=85% size=15 NOSHADE COLOR=NAVY>");
    // The second save leaves the page as it stood before that save in temp.hist.
    EXPECT_EQ(contents("temp.hist"), first_page);
}

TEST(ScoreHistory, IsOpenedIfItExistsAndElseTheAskerSaysThereIsNoneYet)
{
    const Sandbox sandbox;
    EngineState state = sandbox.loaded("70116");
    state.quiz.student_name = " ANN ";
    const struct {
        HistoryAsker asker;
        // The set-up wording keeps the name's outer spaces, while the results wording trims them.
        QString none_yet;
    } cases[] = {{HistoryAsker::set_up, "No history found for user  ANN .  Please take a quiz first and try again."},
                 {HistoryAsker::results, "There is no score history yet for ANN."}};
    for (const auto& [asker, none_yet] : cases) {
        const HistoryView view = history_view(state, asker);
        // Comparing both members at once shows that just one of them is filled: the message before
        // the save, the file after it.
        EXPECT_EQ(std::tuple(view.file, view.none_yet), std::tuple(QString(), none_yet));
    }
    ASSERT_FALSE(save_history(state, {1, 2, 50, {}, {}}, QDateTime(QDate(2026, 3, 2), QTime(9, 30))));
    for (const HistoryAsker asker : {HistoryAsker::set_up, HistoryAsker::results})
        EXPECT_EQ(std::tuple(history_view(state, asker).file, history_view(state, asker).none_yet),
                  std::tuple(history_file(state), QString()));
}
