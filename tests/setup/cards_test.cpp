#include "core/user_settings.h"
#include "setup/card_deck.h"
#include "setup/saver_cycle.h"
#include "tests/support/sandbox.h"

TEST(FlashCards, TextsAreConvertedOnceAndOnlyRightAnswersListed)
{
    QuestionTable table;
    table[1] = question_with("B");
    table[1].stem = "One<br>&lt;br&gt;";
    table[1].question_type = QuestionType::fill_in_the_blank;
    CardDeck deck{.card_order = {1}};
    EXPECT_EQ(card_text(deck, table), "Question #  1\nOne\n<br>");
    ASSERT_TRUE(advance(deck));
    EXPECT_EQ(card_text(deck, table), "Question #  1\nOne\n<br>\nB.) b\n\nCorrect answer(s):  B\n\nWhy");
    EXPECT_FALSE(advance(deck));
}

TEST(SaverCycle, KeepsItsTimesAndShowsEveryCardInEveryRound)
{
    using enum SaverStep;
    const std::map<int, SaverStep> steps{
        {3, fade_in_question}, {5, show_answers}, {9, mark_correct_answers}, {12, fade_out_card}, {13, next_card}};
    Random random(1);
    SaverCycle cycle = start_cycle({.answer_delay = 2, .correct_delay = 4, .rand_questions = true}, 8, random);
    for (int round = 0; round < 3; ++round) {
        std::vector<int> cards;
        while (cards.size() < 8) {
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
    for (const char* stored : {"0", "-4", "soon", "99999999999"}) {
        ASSERT_FALSE(saver_settings().write({{"aspeed", stored}, {"cspeed", stored}}));
        EXPECT_EQ(load_saver_settings().answer_delay, 3) << stored;
        EXPECT_EQ(load_saver_settings().correct_delay, 6) << stored;
    }
}
