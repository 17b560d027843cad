/*
 * Lets the user set up the study saver and get the command that runs it. The check box and the two
 * delay spinners change shown directly, but only the save button stores it. Setting the saver as
 * default is a separate path, which stores the test and then shows the command, without saving
 * changes to shown.
 */
#include "setup/windows/saver_tab.h"

#include "platform/windows/controls.h"
#include "platform/windows/spinner.h"
#include "setup/spinners.h"

#include <QCheckBox>

namespace {

constexpr Origin origin{"study saver tab", "pick_a_quiz"};

// Makes a row whose spinner edits seconds in place. The lambda keeps a reference to seconds, so
// the variable must live as long as the row; both callers pass members of shown. The caption needs
// its text beforehand, as the spinner is given it too.
QLayout* delay_row(int& seconds, const char* box_name, const char* spinner_name, QLabel* caption)
{
    QLabel* box = make_number_box(box_name, seconds);
    auto* spinner = named<Spinner>(spinner_name, caption->text(), [&seconds, box](int step) {
        seconds = spin(seconds, step, {});
        // The box is a label and does not follow seconds by itself, so each step has to write the
        // new number.
        box->setNum(seconds);
    });
    return row({box, spinner, caption, Stretch{}});
}

} // namespace

SaverTab::SaverTab(const Session& session) : session(session)
{
    setObjectName("Frame13");
    QPushButton* heading = make_link("Label12", "Make This Test Your Screensaver", [this] { cmdSet_Click(); });
    set_font(heading, 24, Weight::bold, "Arial");
    // The heading does the same as the button below it, so it is left out of the keyboard's tab
    // order.
    heading->setFocusPolicy(Qt::NoFocus);
    QPushButton* cmdSet = make_button("cmdSet", " Set as &DEFAULT Screen Saver ", [this] { cmdSet_Click(); });
    cmdSet->setMinimumHeight(32);

    setLayout(column({heading, row({Stretch{}, cmdSet, Stretch{}}), make_settings_frame()}));
    layout()->setContentsMargins(14, 8, 14, 14);
}

QWidget* SaverTab::make_settings_frame()
{
    QLabel* heading = make_label("Label14", "Configure Your Kavlo Study Saver");
    set_font(heading, 13.5, Weight::bold);
    auto* chkRandom = named<QCheckBox>("chkRandom", "Randomize Questions");
    set_font(chkRandom, 12, Weight::normal);
    connect(chkRandom, &QCheckBox::toggled, this, [this](bool ticked) { shown.rand_questions = ticked; });
    QPushButton* cmdok = make_button("cmdok", "Save Configuration",
                                     [this] { session.check_settings(save_saver_settings(shown), this, origin); });

    return make_frame("Frame1", "50+ Questions per Quiz",
                      column({heading, chkRandom,
                              delay_row(shown.answer_delay, "lbldisplayans", "VScroll4",
                                        make_label("lbl1", "seconds before displaying answers")),
                              delay_row(shown.correct_delay, "lbldisplaycorr", "VScroll3",
                                        make_label("Label13", "seconds before displaying correct answer(s)")),
                              make_frame("Frame17", "Click Here to Save Your Configuration", row({cmdok}))}));
}

/// This desktop has no installer for screen savers, so the user is handed the command for its idle tool.
void SaverTab::cmdSet_Click()
{
    // The test is stored before the command is shown. A failure is reported, and the command
    // follows all the same.
    session.check_settings(save_saver_test(session.state), this, origin);
    session.desktop.ask(this,
                        "To make this test your screen saver, copy this command into the\n"
                        "setting of your desktop that runs a program when you are idle:",
                        "Kavlo Study Saver", saver_command(session.state));
}
