/*
 * Stores the study saver's settings, builds the command that starts it, and decides the timing and
 * text size of its cards. start_cycle fixes the order of the cards, and next_second is then meant
 * to be called once a second. Each call moves the tick on and returns the step that is due, and
 * saver_question names the card at the current position.
 */
#include "setup/saver_cycle.h"

#include "core/text.h"
#include "core/user_settings.h"
#include "platform/files.h"

#include <QRegularExpression>

namespace {

QString program_path(const EngineState& state)
{
    return state.paths.app_path + program_file("standard");
}

int delay_or(const QString& stored, int fallback)
{
    // The upper bound also keeps the sums in next_second small: two delays of 32767 and two pauses
    // of 3 make 65540.
    constexpr int longest = 32767;
    const int seconds = whole_number(stored);
    return seconds >= 1 && seconds <= longest ? seconds : fallback;
}

/// 1 for 640 x 480, 2 for 800 x 600, 3 from 1024 x 768 up, 0 for anything else.
int screen_class(QSize screen)
{
    // The three sizes add up to 1120, 1400 and 1792. Since only the sum counts, a screen turned on
    // its side stays in its class.
    const int sum = screen.width() + screen.height();
    if (sum >= 1792)
        return 3;
    if (sum == 1400)
        return 2;
    return sum == 1120 ? 1 : 0;
}

// The class must be 1 to 3, because class - 1 is the index; saver_fonts deals with class 0 before
// calling. Up to 50 characters count as short, 51 to 139 as medium and 140 or more as long, so 100
// characters in class 2 give 14.
double point_size(qsizetype length, int screen_class)
{
    constexpr double short_text[] = {14, 16, 26};
    constexpr double medium_text[] = {12, 14, 24};
    constexpr double long_text[] = {10, 12, 18};
    if (length <= 50)
        return short_text[screen_class - 1];
    return (length < 140 ? medium_text : long_text)[screen_class - 1];
}

} // namespace

SaverSettings load_saver_settings()
{
    const SettingsSection stored = saver_settings();
    const SaverSettings defaults;
    return {.answer_delay = delay_or(stored.read("aspeed"), defaults.answer_delay),
            .correct_delay = delay_or(stored.read("cspeed"), defaults.correct_delay),
            .rand_questions = whole_number(stored.read("RandQuestions")) != 0};
}

MaybeFailure save_saver_settings(const SaverSettings& settings)
{
    return saver_settings().write({{"aspeed", QString::number(settings.answer_delay)},
                                   {"cspeed", QString::number(settings.correct_delay)},
                                   {"RandQuestions", settings.rand_questions ? "1" : "0"}});
}

MaybeFailure save_saver_test(const EngineState& state)
{
    return saver_settings().write({{"which_test", state.header.test_id}, {"where_test", program_path(state)}});
}

QString saver_command(const EngineState& state)
{
    QString program = program_path(state);
    // A path with any other character is put in single quotes. A quote inside it closes the
    // string, adds an escaped quote and opens it again, so it's becomes 'it'\''s'.
    if (program.contains(QRegularExpression(R"([^\w/.-])")))
        program = '\'' + program.replace('\'', R"('\'')") + '\'';
    return program + " aaaa" + state.header.test_id;
}

SaverCycle start_cycle(const SaverSettings& settings, int card_count, Random& random)
{
    return {.settings = settings,
            .card_order = settings.rand_questions ? in_random_order(card_count, random) : in_order(card_count)};
}

// With delays of 3 and 6, the question fades in at tick 3, the answers show at 6, the marking
// comes at 12 and the fade-out at 15. The 16th call sets the tick to 0 and returns next_card.
// Delays of at least 1 keep these ticks apart; with an answer delay of 0 the question's fade-in
// would hide the answers' step.
SaverStep next_second(SaverCycle& cycle)
{
    constexpr int pause = 3;
    const int answers_at = pause + cycle.settings.answer_delay;
    const int marking_at = answers_at + cycle.settings.correct_delay;
    const int cycle_length = marking_at + pause;

    if (++cycle.tick > cycle_length) {
        cycle.tick = 0;
        // After the last card the same order starts again without a new shuffle. The order must
        // not be empty, as its size is the divisor.
        cycle.saver_position = (cycle.saver_position + 1) % static_cast<int>(cycle.card_order.size());
        return SaverStep::next_card;
    }
    if (cycle.tick == pause)
        return SaverStep::fade_in_question;
    if (cycle.tick == answers_at)
        return SaverStep::show_answers;
    if (cycle.tick == marking_at)
        return SaverStep::mark_correct_answers;
    return cycle.tick == cycle_length ? SaverStep::fade_out_card : SaverStep::wait;
}

int saver_question(const SaverCycle& cycle)
{
    return cycle.card_order.at(cycle.saver_position);
}

SaverFonts saver_fonts(const question_record& question, QSize screen)
{
    const int size_class = screen_class(screen);
    if (size_class == 0)
        return {26.25, 24};
    // The longest answer sets one size for all the answers.
    const qsizetype longest_answer = std::ranges::max(question.answers, {}, &QString::size).size();
    return {point_size(question.stem.size(), size_class), point_size(longest_answer, size_class)};
}
