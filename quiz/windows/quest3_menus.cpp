/*
 * Builds the test window's menus and carries out their commands. Handlers write straight into the
 * state shared with the rest of the window: a font choice redraws the page at once, while the
 * other options are read when they are next needed. Fonts, answer position and mail type are also
 * saved to the user's settings, but the plain toggles last only as long as the state. Ending from
 * the menu goes directly to end_the_test, whereas leaving the program passes through closeEvent
 * and its question.
 */
#include "core/asking.h"
#include "core/user_settings.h"
#include "core/windows/common_menus.h"
#include "quiz/windows/quest3.h"
#include "quiz/windows/theanswer.h"

#include <QActionGroup>
#include <QCloseEvent>

namespace {

constexpr Origin origin{"quest menu", "quest3"};

/// One of a set of items, of which at most one has the check mark.
QAction* add_alternative(QMenu* menu, QActionGroup* set, const QString& name, const QString& text, bool checked,
                         const Handler& on_click)
{
    // An action group is exclusive by default, so ticking one item clears the one ticked before.
    QAction* item = set->addAction(add_item(menu, name, text, on_click));
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

// The click flips the option and Qt flips the check mark, so the two agree only while nothing else
// changes the option. The handler keeps a reference, so the option must outlive the menu item.
QAction* add_toggle(QMenu* menu, const QString& name, const QString& text, bool& option)
{
    QAction* item = add_item(menu, name, text, [&option] { option = !option; });
    item->setCheckable(true);
    item->setChecked(option);
    return item;
}

} // namespace

void quest::make_menus()
{
    QMenuBar* bar = add_menu_bar(this);
    QMenu* file = add_menu(bar, "menu_file", "F&ile");
    add_item(file, "menu_printquestion", "&Print Question", [this] { print_question(); });
    add_item(file, "menu_quittest", "&End and Grade This Quiz", [this] { end_the_test(); });
    add_item(file, "menu_exit", "E&xit Program", [this] { close(); }); // Closing asks.
    make_font_menu(bar);
    make_options_menu(bar);
    make_email_menu(bar);
    add_help_menu(bar, this, session);
}

void quest::make_font_menu(QMenuBar* bar)
{
    QMenu* menu = add_menu(bar, "menu_fontsize", "For&mat Font");
    auto* families = new QActionGroup(menu);
    for (int item = 0; const char* family : page_fonts) {
        add_alternative(menu, families, numbered("menufont", ++item), family, state.display.saved_font_name == family,
                        [this, family] {
                            // Stored before change_font, because the redraw takes the font from
                            // these settings.
                            state.display.saved_font_name = family;
                            change_font();
                        });
    }
    menu->addSeparator()->setObjectName("mnuSeparator");
    auto* sizes = new QActionGroup(menu);
    // A saved size that is not listed, such as 11, leaves all the sizes without a check mark.
    for (int item = 0; const int size : {8, 10, 12, 14, 18, 20}) {
        add_alternative(menu, sizes, numbered("menusize", ++item), numbered("Size ", size),
                        state.display.saved_font == size, [this, size] {
                            state.display.saved_font = size;
                            change_font();
                        });
    }
}

void quest::make_options_menu(QMenuBar* bar)
{
    QuizOptions& options = state.options;
    QMenu* menu = add_menu(bar, "menu_options", "&Options");
    add_item(menu, "mnuSavefont", "Save Current Font Settings",
             [this] { session.check_settings(save_font(state.display), this, origin); });
    add_toggle(menu, "menu_showwrong", "Show Answer when Wrong", options.show_when_wrong);
    add_toggle(menu, "menu_showright", "Show Answer when Right", options.show_when_right);
    // The page is not redrawn by this toggle, so the new wording appears the next time a question
    // is drawn.
    add_toggle(menu, "menu_shownumanswer", "Show # of Answers", options.show_answer_count);
    // Shows or hides the button at once instead of at the next question. The connection is made
    // after the initial check mark is set, so building the menu does not touch the button.
    connect(add_toggle(menu, "menu_backbutton", "Back Button", options.back_enabled), &QAction::toggled, back_button,
            &QWidget::setVisible);
    add_toggle(menu, "mnuEmbed", "Embed Media Player (for online tutor)", options.embed_player);

    QMenu* showing = menu->addMenu("When Showing Answer");
    showing->setObjectName("mnu_show_answer");
    auto* positions = new QActionGroup(showing);
    // The helper lambda borrows local variables and is used only within this method; the click
    // handler inside it outlives the method and therefore copies the position.
    const auto add_position = [&](const char* name, const char* text, AnswerPosition position) {
        add_alternative(showing, positions, name, text, state.display.answer_position == position, [this, position] {
            state.display.answer_position = position;
            session.check_settings(save_answer_position(position), this, origin);
        });
    };
    add_position("mnu_answer_at_top", "Put Correct Answer near top", AnswerPosition::top);
    add_position("mnu_answer_at_bottom", "Put Correct Answer near bottom", AnswerPosition::bottom);
}

void quest::make_email_menu(QMenuBar* bar)
{
    QMenu* menu = add_menu(bar, "mnu_emailsettings", "Email Se&ttings");
    auto* types = new QActionGroup(menu);
    const auto add_type = [&](const char* name, const char* text, MailType type) {
        add_alternative(menu, types, name, text, state.display.mail_type == type, [this, type] {
            state.display.mail_type = type;
            session.check_settings(save_mail_type(type), this, origin);
            // The choice is saved before the address is asked for, so it stands whatever comes of
            // the asking.
            if (type == MailType::web)
                insist_on_email();
        });
    };
    add_type("mnu_outlookexpress", "Outlook (Express)", MailType::outlook);
    add_type("mnu_webmail", "Web Based Email", MailType::web);
    add_item(menu, "mnu_changeemailadd", "Change Email Address", [this] { session.ask_email(this); });
}

/// Redraws the question as it stands: its ticks, its typed text and a companion program's answer all stay.
void quest::change_font()
{
    // The page is rebuilt from the record, so ticks made since the last reading would be lost
    // without this. go_to would not do here: it also resets the task and shuffles.
    read_inputs();
    draw_question();
    session.check_settings(save_font(state.display), this, origin);
}

/// The web form cannot do without an address, so only the end of the quiz stops the asking.
void quest::insist_on_email()
{
    // An address that is already stored skips the asking altogether.
    for (QString address = load_email(); address.isEmpty() && !ended;)
        address = session.ask_email(this);
}

/// However the window is closed, from its frame or by Alt+F4 as well, a running quiz is not lost without a question.
void quest::closeEvent(QCloseEvent* event)
{
    // A close event starts out accepted, so doing nothing lets the window close. After the quiz
    // has ended, no question is asked.
    if (!ended && !confirm_exit(this, session))
        event->ignore();
}

void quest::print_question()
{
    // The answer window is a temporary object that is destroyed at the end of this statement, so
    // print_page must be done with it when it returns.
    theanswer(session, current_question(state.quiz), this).print_page();
}
