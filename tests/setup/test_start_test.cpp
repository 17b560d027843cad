/*
 * Checks the path from a request to a running quiz: which rows are asked, when a start is refused,
 * and what name, time limit and options the quiz gets. The fixture loads a bank, starts quizzes
 * from requests and reads back the rows chosen. Further tests cover the helpers behind the set-up
 * form: percentages, student names, minutes and spinner arrows.
 */
#include "core/asking.h"
#include "setup/results.h"
#include "setup/saved_options.h"
#include "setup/spinners.h"
#include "setup/test_start.h"
#include "tests/support/sandbox.h"

namespace {

struct TestStart : testing::Test {
    // State and generator carry over from call to call, so repeated calls within a test draw
    // different rows, and anything set in the state beforehand still applies.
    std::vector<int> rows_for(const QuizRequest& request)
    {
        start_quiz(state, request, random);
        return asked_rows(state.quiz);
    }

    Sandbox sandbox;
    // Loaded through the sandbox, which therefore has to be declared first.
    EngineState state = sandbox.loaded("70116"); // 209 questions
    Random random{1};
};

} // namespace

TEST_F(TestStart, AShuffleDrawsFromTheWholeQuizButNeverBeyondTheBank)
{
    // A lettered quiz takes every fourth row from its own letter on, so C asks 3, 7 and 11.
    EXPECT_EQ(rows_for({.quiz_choice = QuizChoice::C, .how_many = 3}), (std::vector{3, 7, 11}));
    // Row 209 is 4 × 52 + 1 and belongs to Quiz A. Quiz B ends at 4 × 51 + 2 = 206, since 210
    // would lie outside the bank.
    for (const auto& [choice, last] :
         {std::pair{QuizChoice::A, 209}, {QuizChoice::B, 206}, {QuizChoice::final_exam, 209}}) {
        std::set<int> seen;
        for (int round = 0; round < 200; ++round) {
            const std::vector<int> rows =
                rows_for({.quiz_choice = choice, .how_many = 20, .randomize_questions = true});
            // A set drops duplicates, so 20 entries mean that no row was drawn twice.
            EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), 20);
            seen.insert(rows.begin(), rows.end());
        }
        // The set is sorted, so its last entry is the highest row drawn. Equality shows both that
        // the end of the quiz is reached and that nothing beyond it is asked.
        EXPECT_EQ(*seen.rbegin(), last);
    }
}

TEST_F(TestStart, OnlyTheWrongOnesFallsBackToTheWholeQuiz)
{
    const QuizRequest request{.how_many = 52, .mode = AskingMode::SAVED_WRONG, .randomize_questions = true};
    // Rows 17 and 33 belong to Quiz A, the quiz this request gets by default. Row 18 belongs to
    // Quiz B and must not be asked, even though far fewer than 52 questions are left.
    for (const int row : {17, 18, 33})
        state.quiz.saved_results[row] = true;
    EXPECT_EQ(rows_for(request), (std::vector{17, 33}));
    // Index 0 is unused, so the list needs one entry more than the last row.
    state.quiz.saved_results.assign(last_row + 1, false);
    EXPECT_EQ(rows_for(request).size(), 52);
}

TEST_F(TestStart, CategoryZeroIsTheFirstCategory)
{
    state.question_table[60].category = 0;
    const std::vector<int> rows = rows_for({.quiz_choice = QuizChoice::all_questions,
                                            .how_many = 209,
                                            .mode = AskingMode::CATEGORIES,
                                            .categories = {" media and topologies"}});
    EXPECT_THAT(rows, testing::Contains(60));
    state.question_table[60].answer_state = AnswerState::right;
    // Row 60 is the one right answer and is counted in the first category. 100 / 62 is 1.6, which
    // is cut to 1.
    EXPECT_EQ(results_of(state).module_results[0].result, "  1% (1/62)");
}

TEST_F(TestStart, ACategoryQuizAsksEveryQuestionOfAtLeastOneCategory)
{
    const QuizRequest order = category_order(state.header, {"Media"});
    EXPECT_EQ(std::tuple(order.quiz_choice, order.how_many, order.mode, order.categories),
              std::tuple(QuizChoice::all_questions, 209, AskingMode::CATEGORIES, QStringList{"Media"}));
    const QString refused = "You must select at least one category";
    // Only a request by categories can be refused for naming none; the other modes start without
    // any.
    const std::pair<QuizRequest, QString> cases[] = {{order, "starts"},
                                                     {category_order(state.header, {}), refused},
                                                     {{.mode = AskingMode::ALL}, "starts"},
                                                     {{.mode = AskingMode::SAVED_WRONG}, "starts"}};
    // An empty result means that the quiz may start, and "starts" stands in for it so that one
    // comparison covers both outcomes.
    for (const auto& [request, outcome] : cases)
        EXPECT_EQ(start_refusal(request).value_or("starts"), outcome) << static_cast<int>(request.mode);
}

TEST(CcnaDatabase, IsLoadedAfreshWithAQuizAsLongAsQuizA)
{
    const Sandbox sandbox;
    EngineState state = sandbox.loaded("50011");
    // A mark left from earlier use, which the first load has to clear.
    state.question_table[1].answer_state = AnswerState::right;
    // The full database holds as many questions as the other two together: 188 + 204 = 392.
    const std::pair<CcnaDatabase, int> cases[] = {
        {CcnaDatabase::icnd, 188}, {CcnaDatabase::full, 392}, {CcnaDatabase::intro, 204}};
    for (const auto& [database, questions] : cases) {
        choose_ccna_database(state, database);
        EXPECT_EQ(std::tuple(state.ccna_database, state.header.question_count, state.quiz.quiz_size),
                  std::tuple(database, questions, questions / quiz_count));
        EXPECT_EQ(state.question_table[1].answer_state, AnswerState::untouched);
    }
}

TEST_F(TestStart, TheNamedStudentIsTheNameFitForFiles)
{
    EXPECT_EQ(name_the_student(state, "o'brien"), "O BRIEN");
    EXPECT_EQ(state.quiz.student_name, "O BRIEN");
}

TEST_F(TestStart, ARequestGivesTheQuizItsNameTimeAndOptions)
{
    const QDateTime now(QDate(2026, 3, 2), QTime(9, 30));
    // Minutes that cannot be read become 1, and 7.5 becomes 8. The limit is stored even for an
    // untimed quiz, and an empty name becomes STUDENT.
    const struct {
        const char* typed;
        bool timed;
        const char* minutes;
        QString name;
        int time_limit;
    } cases[] = {{" ann ", true, "x", " ANN ", 1}, {"", false, "45", "STUDENT", 45}, {"Bo", true, " 7.5", "BO", 8}};
    for (const auto& [typed, timed, minutes, name, time_limit] : cases) {
        QuizOptions options;
        // Tied to the row's own flag so that the option takes both values across the table; a
        // value left over from the previous round would be noticed.
        options.show_when_right = timed;
        const StartRequest request{.order = {.quiz_choice = QuizChoice::D, .how_many = 2},
                                   .options = options,
                                   .timed = timed,
                                   .minutes = minutes,
                                   .typed_name = typed};
        const StartFailures failures = start_requested_quiz(state, request, now, random);
        EXPECT_FALSE(failures.name_saving || failures.results_reading);
        EXPECT_EQ(state.quiz.student_name, name);
        // The name is also saved, in its normalised form and not as typed.
        EXPECT_EQ(load_student_name(), name);
        EXPECT_EQ(std::tuple(state.quiz.timer_on, state.quiz.time_limit, state.options.show_when_right),
                  std::tuple(timed, time_limit, timed))
            << typed;
        EXPECT_EQ(state.quiz.test_start, now);
        EXPECT_EQ(asked_rows(state.quiz), (std::vector{4, 8}));
    }
}

TEST_F(TestStart, ARetakeAsksTheMissedQuestionsOfItsQuizWithTheSavedOptions)
{
    SetupOptions saved;
    saved.quiz.show_when_right = saved.timed = true;
    saved.minutes = "12";
    // The options have to be saved before the retake is requested, because the retake takes its
    // timer and display settings from them.
    ASSERT_FALSE(save_options(saved));
    state.quiz.quiz_choice = QuizChoice::B;
    state.quiz.student_name = "BO";
    std::ignore = start_requested_quiz(state, retake_request(state, {6, 9, 14}), {}, random);
    EXPECT_EQ(asked_rows(state.quiz), (std::vector{6, 14})) << "9 is in Quiz A";
    EXPECT_EQ(std::tuple(state.quiz.timer_on, state.quiz.time_limit, state.options.show_when_right),
              std::tuple(true, 12, true));
    EXPECT_EQ(state.quiz.student_name, "BO");
}

TEST(Results, PercentagesAreWholeNumberArithmetic)
{
    // Multiplying first gives 2900 / 50 = 58 exactly, whereas 29.0 / 50 * 100 falls just short of
    // 58 and would be cut to 57. 825 of 826 is 99.88 and must not show as 100, and an empty quiz
    // gives 0.
    EXPECT_EQ(percentage(29, 50), 58);
    EXPECT_EQ(percentage(825, 826), 99);
    EXPECT_EQ(percentage(0, 0), 0);
}

TEST(StudentName, IsSafeInAFileNameAndKeepsTheLettersOfEveryScript)
{
    // Letters and digits of any script shown here stay and are put in upper case, and other
    // characters become spaces. If only spaces remain, the name is STUDENT. An "e" with a separate
    // combining mark is joined into one letter, so both spellings of a name lead to the same file.
    // The last row is a letter outside the basic plane, which QString holds as two units.
    const std::pair<const char*, const char*> cases[] = {{"o'brien", "O BRIEN"},
                                                         {" ann ", " ANN "},
                                                         {" ?", "STUDENT"},
                                                         {"../x", "   X"},
                                                         {"..", "STUDENT"},
                                                         {"Ann-Kim_2", "ANN KIM 2"},
                                                         {"a.b\\c", "A B C"},
                                                         {"Иван", "ИВАН"},
                                                         {"李明", "李明"},
                                                         {"Zoë", "ZOË"},
                                                         {"Zoé", "ZOÉ"},
                                                         {"Zoe\u0308", "ZOË"},
                                                         {"\U0001F600", "STUDENT"},
                                                         {"\U00010428", "\U00010400"}};
    for (const auto& [typed, name] : cases)
        EXPECT_EQ(normalised_name(QString::fromUtf8(typed)), QString::fromUtf8(name)) << typed;
    // This character takes three bytes in UTF-8, so the limit is rounded down to a multiple of
    // three: a name is cut between characters, never inside one.
    EXPECT_EQ(normalised_name(QString(100, u'李')).toUtf8().size(), most_name_bytes / 3 * 3);
}

TEST(Minutes, StepFromTheNumberShown)
{
    // The arrows stop at 1 and at 200, but a typed 600 steps down to 599 instead of jumping to
    // 200. Text that is no number, or one too large for an int, ends at 1.
    const std::tuple<const char*, int, int> cases[] = {{"45", 1, 46},    {"1", -1, 1}, {"200", 1, 200},
                                                       {"600", -1, 599}, {"x", 1, 1},  {"-99999999999", -1, 1}};
    for (const auto& [shown, step, minutes] : cases)
        EXPECT_EQ(step_minutes(shown, step), minutes) << shown;
    EXPECT_EQ(time_limit_of("-5"), 1);
}

TEST(Spinners, ArrowsStopAtTheLimitsButKeepATypedNumberBeyondThem)
{
    constexpr SpinnerLimits questions{.least = 1, .most = 63};
    // At 70, above the limit of 63, the up arrow does nothing and the down arrow gives 69. Default
    // limits still stop at 1, and the highest int stays put instead of overflowing.
    const std::tuple<int, int, SpinnerLimits, int> cases[] = {
        {62, 1, questions, 63},  {63, 1, questions, 63},
        {2, -1, questions, 1},   {1, -1, questions, 1},
        {0, 1, questions, 1},    {70, 1, questions, 70},
        {70, -1, questions, 69}, {3, 1, {}, 4},
        {1, -1, {}, 1},          {std::numeric_limits<int>::max(), 1, {}, std::numeric_limits<int>::max()}};
    for (const auto& [shown, step, limits, next] : cases)
        EXPECT_EQ(spin(shown, step, limits), next) << shown << " by " << step << " up to " << limits.most;
}
