/*
 * Checks the flash cards and the screen saver that shows questions by itself. A card deck moves on
 * when advance is called, while the saver cycle is driven by one call a second and answers with
 * the step due. The remaining tests cover the saver's stored delays and its type sizes.
 */
#include "core/user_settings.h"
#include "setup/card_deck.h"
#include "setup/saver_cycle.h"
#include "tests/support/sandbox.h"

TEST(FlashCards, TextsAreConvertedOnceAndOnlyRightAnswersListed)
{
    QuestionTable table;
    table[1] = question_with("B");
    // The real break becomes a new line and the escaped one becomes the visible text "<br>". A
    // second conversion would turn that text into a break too.
    table[1].stem = "One<br>&lt;br&gt;";
    table[1].question_type = QuestionType::fill_in_the_blank;
    CardDeck deck{.card_order = {1}};
    EXPECT_EQ(card_text(deck, table), "Question #  1\nOne\n<br>");
    // The first advance reveals the answers of the same card. The second finds no further card and
    // returns false.
    ASSERT_TRUE(advance(deck));
    EXPECT_EQ(card_text(deck, table), "Question #  1\nOne\n<br>\nB.) b\n\nCorrect answer(s):  B\n\nWhy");
    EXPECT_FALSE(advance(deck));
}

TEST(SaverCycle, KeepsItsTimesAndShowsEveryCardInEveryRound)
{
    using enum SaverStep;
    // The question fades in at 3, the answers follow after the answer delay (3 + 2 = 5) and the
    // marks after the correct delay (5 + 4 = 9). Seconds not listed here must return wait.
    const std::map<int, SaverStep> steps{
        {3, fade_in_question}, {5, show_answers}, {9, mark_correct_answers}, {12, fade_out_card}, {13, next_card}};
    Random random(1);
    SaverCycle cycle = start_cycle({.answer_delay = 2, .correct_delay = 4, .rand_questions = true}, 8, random);
    for (int round = 0; round < 3; ++round) {
        std::vector<int> cards;
        while (cards.size() < 8) {
            // The card is noted before its seconds run, because the thirteenth already moves on to
            // the next one.
            cards.push_back(saver_question(cycle));
            for (int second = 1; second <= 13; ++second)
                ASSERT_EQ(next_second(cycle), steps.contains(second) ? steps.at(second) : wait) << second;
        }
        EXPECT_THAT(cards, testing::UnorderedElementsAreArray(in_order(8)));
        EXPECT_NE(cards, in_order(8));
    }
}

TEST(SaverCycle, AnUnusableDelayFallsBackToItsDefault)
{
    const Sandbox sandbox;
    // Zero, a negative number, a word and a number too large for an int are all refused, and each
    // delay has its own default.
    for (const char* stored : {"0", "-4", "soon", "99999999999"}) {
        ASSERT_FALSE(saver_settings().write({{"aspeed", stored}, {"cspeed", stored}}));
        EXPECT_EQ(load_saver_settings().answer_delay, 3) << stored;
        EXPECT_EQ(load_saver_settings().correct_delay, 6) << stored;
    }
}

TEST(SaverCycle, TypeShrinksWithTheTextAndTheScreen)
{
    // At 800 by 600, an answer of 50 characters gets 16 points and one of 51 gets 14. Sizes need
    // not be whole, as 26.25 shows.
    const struct {
        QSize screen;
        int stem, longest_answer;
        double question, answers;
    } cases[] = {{{1024, 768}, 60, 45, 24, 26}, {{800, 600}, 30, 50, 16, 16},     {{800, 600}, 140, 51, 12, 14},
                 {{640, 480}, 50, 139, 14, 12}, {{1920, 1080}, 260, 140, 18, 18}, {{1024, 600}, 10, 10, 26.25, 24}};
    for (const auto& [screen, stem, longest_answer, question_points, answer_points] : cases) {
        question_record question = question_with("A");
        question.stem = QString(stem, 'x');
        question.answers[2] = QString(longest_answer, 'y');
        const SaverFonts fonts = saver_fonts(question, screen);
        EXPECT_EQ(fonts.question, question_points) << screen.width() << ' ' << stem;
        EXPECT_EQ(fonts.answers, answer_points) << screen.width() << ' ' << longest_answer;
    }
}
