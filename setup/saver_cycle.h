#pragma once

// The study saver's settings and the timing of its cards.

#include "core/chance.h"
#include "core/engine_state.h"
#include "platform/failure.h"

#include <QSize>

struct SaverSettings {
    int answer_delay = 3; ///< Seconds from the question to its answers.
    int correct_delay = 6; ///< Seconds from the answers to the marking of the right ones.
    bool rand_questions = false;
};

/// A delay that is not a positive number gives its default, so that the answers always appear.
SaverSettings load_saver_settings();
[[nodiscard]] MaybeFailure save_saver_settings(const SaverSettings& settings);

/// Stores which test and which program a screen saver is to start.
[[nodiscard]] MaybeFailure save_saver_test(const EngineState& state);
/// The command that starts this test's saver, quoted for a shell.
QString saver_command(const EngineState& state);

enum class SaverStep { wait, fade_in_question, show_answers, mark_correct_answers, fade_out_card, next_card };

struct SaverCycle {
    SaverSettings settings;
    std::vector<int> card_order;
    int saver_position = 0; ///< From 0.
    int tick = 0; ///< Seconds since the card was set.
};

SaverCycle start_cycle(const SaverSettings& settings, int card_count, Random& random);
SaverStep next_second(SaverCycle& cycle);
int saver_question(const SaverCycle& cycle);

/// Point sizes, which go down with the length of the text and the size of the screen.
struct SaverFonts {
    double question;
    double answers;
};
SaverFonts saver_fonts(const question_record& question, QSize screen);
