/*
 * Steps through shuffled cards that each have two states, question alone and question with answer.
 * advance changes the state and card_text renders whatever state the deck is in.
 */
#include "setup/card_deck.h"

#include "core/asking.h"
#include "core/text.h"

CardDeck shuffled_deck(int card_count, Random& random)
{
    return {.card_order = in_random_order(card_count, random)};
}

bool advance(CardDeck& deck)
{
    if (deck.answer_shown && deck.card_position + 1 >= std::ssize(deck.card_order))
        return false;
    // The position must move before the flag flips, since it grows by 1 only when the answer was
    // showing. Two cards run 0 question, 0 answer, 1 question, 1 answer, then false.
    deck.card_position += deck.answer_shown;
    deck.answer_shown = !deck.answer_shown;
    return true;
}

QString card_text(const CardDeck& deck, const QuestionTable& table)
{
    const int card_question = deck.card_order.at(deck.card_position);
    const question_record& question = table[card_question];
    QString text = "Question # " + with_blank(card_question) + '\n' + question.stem;
    if (deck.answer_shown) {
        for (const int slot : accepted_slots(question))
            text += QString('\n') + answer_letter(slot) + ".) " + question.answers[slot];
        text += "\n\nCorrect answer(s): " + answer_letters(question.correct) + "\n\n" + question.explanation;
    }
    return html_to_text(text);
}
