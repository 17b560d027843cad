/*
 * Loads and stores the quiz options and the student's name in the user's settings, and applies the
 * two presets. Loading and saving walk the same table of keys, saved_set, so a flag added there is
 * handled both ways. Two options are read every time, while the others count only when the
 * "savesettings" marker is present.
 */
#include "setup/saved_options.h"

#include "core/text.h"
#include "core/user_settings.h"

namespace {

// The exam preset is timed at 60 minutes and turns off the answer after a wrong reply, the live
// score and going back. The learning preset does the reverse, with 30 minutes. Both shuffle
// questions and answers. The options come by value, so the caller's own set is unchanged.
SetupOptions preset(SetupOptions options, bool as_in_the_exam)
{
    options.minutes = as_in_the_exam ? "60" : "30";
    options.timed = as_in_the_exam;
    options.randomize_questions = options.quiz.randomize_answers = true;
    options.quiz.show_when_right = false;
    options.quiz.show_when_wrong = options.quiz.live_score = options.quiz.back_enabled = !as_in_the_exam;
    return options;
}

/// The options that count only as part of a saved set, under their keys.
template <class Options>
auto saved_set(Options& options)
{
    // The array points into `options`, which must outlive it. As a template it serves both
    // directions: load_options writes through the pointers, and save_options reads through
    // pointers to const.
    return std::array{std::pair{"answerwhenwrong", &options.quiz.show_when_wrong},
                      std::pair{"answerwhenright", &options.quiz.show_when_right},
                      std::pair{"timedtest", &options.timed},
                      std::pair{"randomanswers1", &options.quiz.randomize_answers},
                      std::pair{"randomquestions1", &options.randomize_questions},
                      std::pair{"scoregraph1", &options.quiz.live_score},
                      std::pair{"backb", &options.quiz.back_enabled}};
}

QString stored_flag(bool ticked)
{
    return with_blank(ticked ? 1 : 0);
}

} // namespace

SetupOptions learning_preset(SetupOptions options)
{
    return preset(std::move(options), false);
}

SetupOptions simulator_preset(SetupOptions options)
{
    return preset(std::move(options), true);
}

SetupOptions load_options()
{
    const SettingsSection settings = quiz_settings();
    SetupOptions options;
    // Only a number equal to 0 turns this off. Text that yields no number leaves the optional
    // empty, and an empty optional compares unequal to 0.
    options.quiz.show_answer_count = leading_number(settings.read("show#answers")) != 0;
    options.quiz.radio_single_answer = settings.read("radio", "1").trimmed() == "1";
    // Without the marker, everything below keeps its first-run default, even if single keys are
    // stored.
    if (settings.read("savesettings") != "saved")
        return options;

    for (const auto& [key, option] : saved_set(options))
        *option = whole_number(settings.read(key)) != 0;
    options.quiz.embed_player = whole_number(settings.read("EmbedWM")) != 0;
    options.minutes = with_blank(leading_number(settings.read("timedminutes")).value_or(0)).trimmed();
    return options;
}

MaybeFailure save_options(const SetupOptions& options)
{
    // The font is not one of these options. It is taken from the display settings and written
    // along with them.
    SettingsSection::Entries entries{{"savesettings", "saved"},
                                     {"show#answers", stored_flag(options.quiz.show_answer_count)},
                                     {"radio", stored_flag(options.quiz.radio_single_answer)},
                                     {"EmbedWM", stored_flag(options.quiz.embed_player).trimmed()},
                                     {"savedfont", QString::number(load_display_settings().saved_font)}};
    for (const auto& [key, option] : saved_set(options))
        entries.emplace_back(key, stored_flag(*option));
    // Typed text that gives no number adds no entry for the minutes.
    if (const auto minutes = leading_number(options.minutes))
        entries.emplace_back("timedminutes", with_blank(*minutes));
    return quiz_settings().write(entries);
}

QString load_student_name()
{
    return quiz_settings().read("studentname", "STUDENT");
}

MaybeFailure save_student_name(const QString& name)
{
    return quiz_settings().write({{"studentname", name}});
}

int time_limit_of(const QString& minutes)
{
    // A typed 0 or a negative number becomes 1.
    return std::max(whole_number(minutes), 1);
}
