/*
 * Maps the user's choices to text values in named sections of the settings store and back. Loading
 * starts from the defaults and takes over a stored value only if it passes its check, so
 * hand-edited or outdated entries do no harm to the rest. The save functions write the same keys
 * and words that loading looks for, and the two must be changed together.
 */
#include "core/user_settings.h"

#include "core/text.h"

SettingsSection quiz_settings()
{
    return {"rarodaraz", "stuff"};
}

SettingsSection order_settings()
{
    return {"rarodaraz", "order"};
}

SettingsSection saver_settings()
{
    return {"kavlo_study_saver", "settings"};
}

SettingsSection test_settings(const QString& test_id)
{
    return {"kavlo", test_id};
}

DisplaySettings load_display_settings()
{
    constexpr int largest_font = 200;
    const SettingsSection settings = quiz_settings();
    DisplaySettings display;
    // Missing or non-numeric text reads as 0, which fails the lower bound and leaves the default.
    if (const int size = whole_number(settings.read("savedfont")); size >= 1 && size <= largest_font)
        display.saved_font = size;
    if (const QString name = settings.read("savedfontname"); std::ranges::count(page_fonts, name) > 0)
        display.saved_font_name = name;
    if (settings.read("putanswer") == "bottom")
        display.answer_position = AnswerPosition::bottom;
    // Here a missing value counts as "outlook", while any other stored word selects the web form.
    if (settings.read("mailtype", "outlook") != "outlook")
        display.mail_type = MailType::web;
    return display;
}

MaybeFailure repair_font_name()
{
    const QString usable = load_display_settings().saved_font_name;
    // A missing entry reads as the usable name and so causes no write. Only a stored name that
    // loading turned down differs.
    if (quiz_settings().read("savedfontname", usable) == usable)
        return {};
    return quiz_settings().write({{"savedfontname", usable}});
}

MaybeFailure save_font(const DisplaySettings& display)
{
    // Size and family go in one write, as they belong together.
    return quiz_settings().write(
        {{"savedfont", QString::number(display.saved_font)}, {"savedfontname", display.saved_font_name}});
}

MaybeFailure save_answer_position(AnswerPosition position)
{
    return quiz_settings().write({{"putanswer", position == AnswerPosition::top ? "top" : "bottom"}});
}

MaybeFailure save_mail_type(MailType type)
{
    return quiz_settings().write({{"mailtype", type == MailType::outlook ? "outlook" : "web"}});
}

QString load_email()
{
    return order_settings().read("email");
}

MaybeFailure save_email(const QString& address)
{
    return order_settings().write({{"email", address}});
}
