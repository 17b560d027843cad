#pragma once

#include "core/chance.h"
#include "core/engine_state.h"

/// The flash cards: every question once, first alone and then with its answer.
struct CardDeck {
    std::vector<int> card_order;
    int card_position = 0; ///< Of the card on screen, from 0.
    bool answer_shown = false;
};

CardDeck shuffled_deck(int card_count, Random& random);

/// Turns the card over, or takes the next one. False when the last answer has been seen.
bool advance(CardDeck& deck);

/// The card as plain text.
QString card_text(const CardDeck& deck, const QuestionTable& table);
