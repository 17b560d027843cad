/*
 * Checks how answers are graded and what a quiz makes of the grades: live score, captions,
 * countdown and results file. Tables pair an input with its expected outcome, and the input is
 * streamed into the failure message so that a failing row can be told from its neighbours.
 * Questions come from question_with, which takes the letters of the accepted answers and,
 * optionally, the ticked ones. Times are passed in and the shuffle has a fixed seed, so the
 * outcome does not hang on the clock or on chance.
 */
#include "banks/format/markers.h"
#include "core/asking.h"
#include "platform/ini_file.h"
#include "quiz/answer_order.h"
#include "quiz/captions.h"
#include "quiz/grading.h"
#include "quiz/navigation.h"
#include "quiz/results_file.h"
#include "tests/support/sandbox.h"

using enum Grade;

TEST(Grading, ChoicesAreAllOrNothing)
{
    // With A and C accepted, "A" misses one and "ABC" adds one. Both grade like an empty
    // selection, because there is no partial credit.
    const std::pair<const char*, Grade> cases[] = {{"AC", right}, {"A", wrong}, {"ABC", wrong}, {"", wrong}};
    for (const auto& [ticked, grade] : cases)
        EXPECT_EQ(grade_choices(question_with("AC", ticked)), grade) << ticked;
}

TEST(Grading, AFillInAcceptsOnlyItsFlaggedAnswers)
{
    // Flags B and C accept "PING" and "1–5 &gt;" but not "arp". Outer spaces and case are ignored,
    // and a plain hyphen and ">" match the en dash and the entity, but a space inside the word
    // still counts. With no flags at all "arp" is accepted, yet an empty entry stays wrong.
    const struct {
        const char *flags, *typed;
        Grade grade;
    } cases[] = {{"BC", " pIng ", right}, {"BC", "1-5 >", right}, {"BC", "pi ng", wrong}, {"BC", "arp", wrong},
                 {"BC", "", wrong},       {"", "arp", right},     {"", "", wrong}};
    for (const auto& [flags, typed, grade] : cases) {
        question_record question = question_with(flags);
        question.question_type = QuestionType::fill_in_the_blank;
        question.answers = {"arp", "PING", "1–5 &gt;"};
        question.typed_answer = typed;
        EXPECT_EQ(grade_fill_in(question), grade) << flags << ' ' << typed;
    }
}

TEST(Grading, EveryExpectedLineOfARouterMustHold)
{
    const IniFile report("[general]\nhostname=Oslo\nvty_login=true\n");
    // An expected line may be written "[key]value" or "key=value", and its value is compared
    // without regard to case. A line with neither form demands nothing. A key that the report
    // lacks fails even when the expected value is empty, so absent and empty are not the same.
    const std::pair<const char*, Grade> cases[] = {{"[vty_login] True", right},
                                                   {"vty_login=TRUE", right},
                                                   {"no line at all", right},
                                                   {"[vty_login]false", wrong},
                                                   {"unreported=", wrong}};
    for (const auto& [line, grade] : cases) {
        question_record task;
        // The hostname line holds in each case, so the second line alone decides the grade.
        task.answers = {"[hostname]oslo", line};
        EXPECT_EQ(grade_router_state(task, report), grade) << line;
    }
}

TEST(Grading, ACompanionsItemIsGradedByItsAnswerAndKeepsItsGradeWithoutOne)
{
    const IniFile none;
    const IniFile success("[Answer]\nResult=Success\n");
    // The lower-case "success" is deliberate: the result is matched by exact case, so this file
    // counts as a failure.
    const IniFile failure("[Answer]\nResult=success\n");
    const IniFile router("[general]\nhostname=Oslo\n");
    const struct {
        const char *marker, *correct, *ticked;
        // The rows refer to the files above instead of copying them, so those files have to
        // outlive the table.
        const IniFile& answer;
        AnswerState before;
        Grade grade;
    } cases[] = {{"", "B", "B", failure, AnswerState::pending, right},
                 {"", "B", "A", success, AnswerState::right, wrong},
                 {marker::drag_drop, "", "", success, AnswerState::pending, right},
                 {marker::drag_drop, "", "", failure, AnswerState::right, wrong},
                 {marker::drag_drop, "", "", none, AnswerState::right, right},
                 {marker::drag_drop, "", "", none, AnswerState::pending, wrong},
                 {marker::windows_simulation, "B", "B", failure, AnswerState::pending, right},
                 {marker::windows_simulation, "", "B", success, AnswerState::pending, right},
                 {marker::router_simulation, "", "", router, AnswerState::pending, right},
                 {marker::router_simulation, "", "", success, AnswerState::wrong, wrong}};
    // An ordinary question ignores the answer file: B ticked for B is right even beside a failure.
    // Drag and drop follows the file, and with an empty one a question that was right stays right
    // while a pending one becomes wrong. A Windows simulation passes on either ground, its ticks
    // or a successful result. A router item compares its expected lines with the report, so a bare
    // Success does not satisfy it.
    for (const auto& [marker, correct, ticked, answer, before, grade] : cases) {
        question_record question = question_with(correct, ticked);
        question.diagrams[0] = marker;
        // Wrapping the marker in QString compares the text; two plain character pointers would be
        // compared by address.
        if (QString(marker) == marker::router_simulation)
            question.answers = {"[hostname]oslo"};
        question.answer_state = before;
        EXPECT_EQ(grade_question(question, answer), grade) << marker << ' ' << ticked;
    }
}

TEST(Grading, TheLiveScoreHasAtMostOneDecimal)
{
    // Both counts are padded to two places. 2 of 3 is 66.66… and shows as 66.7, whole percentages
    // drop the decimal, and a score without answers gives 0% instead of dividing by zero.
    EXPECT_EQ(score_text({.right = 3, .wrong = 2}), " 3/ 5");
    EXPECT_EQ(percent_right_text({.right = 3, .wrong = 2}), " 60%");
    EXPECT_EQ(percent_right_text({.right = 2, .wrong = 1}), " 66.7%");
    EXPECT_EQ(percent_right_text({}), " 0%");
}

TEST(Shuffle, MovesFlagsWithTheirAnswersAndOnlyOnce)
{
    Random random(1);
    std::set<QString> first_answers;
    for (int round = 0; round < 50; ++round) {
        question_record question = question_with("B");
        shuffle_answers(question, {}, random);
        const auto order = question.answers;
        // The second call must leave the order alone, so that a question shown again keeps its
        // letters.
        shuffle_answers(question, {}, random);
        EXPECT_EQ(question.answers, order);
        // The flag started on B, so wherever the shuffle puts it, the slot it marks must still
        // hold the text "b".
        EXPECT_EQ(question.answers[accepted_slots(question).at(0)], "b");
        first_answers.insert(question.answers[0]);

        // A fresh question is needed here: the one above has already been shuffled and would keep
        // its order whatever its type.
        question = question_with("B");
        question.question_type = round % 2 == 0 ? QuestionType::no_reorder : QuestionType::fill_in_the_blank;
        shuffle_answers(question, {}, random);
        EXPECT_EQ(question.answers, question_with("B").answers);
    }
    // Over 50 rounds each of the four answers has to come first at least once, which a shuffle
    // that spares a slot would fail.
    EXPECT_EQ(first_answers, (std::set<QString>{"a", "b", "c", "d"}));
}

TEST(Captions, NameTheEditionThePositionAndTheQuiz)
{
    EngineState state;
    state.header.product_name = "Net+";
    state.header.release = "5.1";
    state.quiz.quiz_position = 3;
    state.quiz.quiz_size = 10;
    const struct {
        bool oem;
        const char* partner;
        const char* caption;
    } cases[] = {{false, "eLarkmoor", "Kavlo Practice Test for Net+ - Question  3 of 10"},
                 {true, "eLarkmoor", "Larkmoor Practice Test for: Net+ - Question  3 of 10"},
                 {true, "Larkmoor", "Kavlo Practice Test for Net+ - Question  3 of 10"}};
    for (const auto& [oem, partner, caption] : cases) {
        state.branding.oem_flag = oem;
        state.branding.partner_code = partner;
        EXPECT_EQ(question_caption(state), caption) << partner;
    }
    EXPECT_EQ(status_line(state), "Quiz A      Net+ v5.1");
    // The final exam has no letter, so the letter drops out of the line while the spacing around
    // it stays.
    state.quiz.quiz_choice = QuizChoice::final_exam;
    EXPECT_EQ(status_line(state), "Quiz       Net+ v5.1");
}

TEST(TimeLimit, CountsDownInTenthsOfAMinute)
{
    // A tenth of a minute is six seconds and is taken off only when complete: after 5 seconds 30
    // still shows, and after 75 seconds 12 tenths are gone, leaving 28.8. The last row would
    // overflow a 32-bit count of tenths or seconds.
    const struct {
        int limit, seconds;
        const char* left;
    } cases[] = {{30, 5, ": 30 min."},
                 {30, 75, ": 28.8 min."},
                 {30, 1794, ": 0.1 min."},
                 {2000000000, 6, ": 1999999999.9 min."}};
    EngineState state;
    state.quiz.test_start = QDateTime::fromSecsSinceEpoch(0);
    for (const auto& [limit, seconds, left] : cases) {
        state.quiz.time_limit = limit;
        EXPECT_THAT(countdown_caption(state, state.quiz.test_start.addSecs(seconds)), Has(left));
        EXPECT_FALSE(time_has_expired(state.quiz, state.quiz.test_start.addSecs(seconds)));
    }
}

TEST(ResultsFile, DamageCostsOnlyTheDamagedLines)
{
    const std::vector<bool> missed = parse_results(" 1, 1\r\n\xff\xfe\n 0, 1\n1\n" + QByteArray("1\n").repeated(2000));
    EXPECT_EQ(missed.size(), 1001);
    EXPECT_EQ(std::vector(missed.begin() + 1, missed.begin() + 5), (std::vector{true, false, false, true}));
}

TEST(ResultsFile, AQuizChangesOnlyTheLinesOfItsQuestionsAsTheFileHasThemNow)
{
    const Sandbox sandbox;
    EngineState state = sandbox.loaded("70116");
    state.quiz.ask_order = {1, 2, 3}; // Rows 1, 5 and 9 of Quiz A.
    state.quiz.quiz_size = 3;
    state.question_table[1].answer_state = AnswerState::right;
    state.question_table[5].answer_state = AnswerState::wrong;
    state.question_table[9].answer_state = AnswerState::pending;
    state.quiz.saved_results[3] = true; // When the quiz started; another copy has since answered it right.

    // Asked rows take their new grade, so row 1 is cleared, and rows 5 and 9 are set because wrong
    // and pending both count as missed. Rows 2 and 1000 were not asked and keep what the file
    // says. Row 3 follows the file, not the older copy in saved_results.
    const struct {
        int line;
        bool missed_now;
        const char* saved;
    } cases[] = {{1, true, " 0, 1"},  {2, true, " 1, 2"},  {3, false, " 0, 3"},
                 {5, false, " 1, 5"}, {9, false, " 1, 9"}, {1000, true, " 1, 1000"}};
    QByteArray now = QByteArray("0\n").repeated(last_row);
    for (const auto& [line, missed_now, saved] : cases)
        now[(line - 1) * 2] = missed_now ? '1' : '0';
    put(results_file(state), now);

    ASSERT_FALSE(save_results(state));
    const QStringList lines = contents(results_file(state)).split("\r\n");
    // The last line ends in a line break too, so the split yields one empty piece more than there
    // are rows.
    ASSERT_EQ(lines.size(), last_row + 1);
    for (const auto& [line, missed_now, saved] : cases)
        EXPECT_EQ(lines[line - 1], QString(saved)) << line;
}
