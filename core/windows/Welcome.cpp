/*
 * Covers the way from program start to the start screen. run_start_up loads the test on a second
 * thread and reports what went wrong; a Welcome window can then be built from the filled state.
 * The window shows the test's header data and passes a press of Start on as a signal, while
 * feedback and the About box are handled here. It keeps a reference to the session, which must
 * outlive it.
 */
#include "core/windows/Welcome.h"

#include "core/feedback.h"
#include "core/start_up.h"
#include "core/user_settings.h"
#include "core/windows/About1.h"
#include "platform/windows/controls.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <future>

// Static, because the constructor takes the picture itself and the path is thus needed before a
// window exists.
QString Welcome::banner_file(const Paths& paths)
{
    return paths.app_path + "banner.png";
}

Welcome::Welcome(const Session& session, const QImage& banner_picture) : Form("Welcome"), session(session)
{
    const QString& app_path = session.state.paths.app_path;
    setWindowTitle("Kavlo Practice Tests - " + session.state.header.test_title);
    set_colours(this, Qt::white, kavlo_navy);
    // Without the file the image stays null, and paintEvent then draws nothing.
    if (const QString splash = app_path + "oemsplash.jpg"; QFile::exists(splash))
        background = load_picture(splash);

    QLabel* banner = make_picture("banner", banner_picture, {640, 190});
    banner->setMinimumWidth(640);
    QBoxLayout* page = column({banner, make_description(), make_button_bar()});
    page->setContentsMargins({});
    page->setSpacing(0);
    setLayout(page);
    // The wrapped labels grow taller as they get narrower, so the height is worked out for the
    // very width that is fixed.
    setFixedSize(sizeHint().width(), page->totalHeightForWidth(sizeHint().width()));
}

QLayout* Welcome::make_description() const
{
    const TestHeader& header = session.state.header;
    QLabel* title = make_wrapped_label("test_title", header.test_title);
    set_font(title, 18, Weight::bold);
    QLabel* description = make_wrapped_label("test_description", header.test_description);
    set_font(description, 11.5, Weight::normal);
    description->setMinimumHeight(52);

    QBoxLayout* lines = column({title, description,
                                row({make_label("author", "Written by " + header.author), Stretch{},
                                     make_label("release", "Release " + header.release)})});
    lines->setContentsMargins(32, 26, 32, 20);
    lines->setSpacing(12);
    return lines;
}

QWidget* Welcome::make_button_bar()
{
    QPushButton* start = make_button("cmd_start", "&Start", [this] { emit start_requested(); });
    // open() returns at once, and the box deletes itself on closing, so no pointer is kept.
    QPushButton* about = make_button("cmd_about", "&About", [this] { (new About1(session, this))->open(); });
    QPushButton* exit = make_button("cmd_exit", "E&xit", [this] { close(); });
    QPushButton* feedback = make_link("feedback", "Send us &feedback", [this] { send_feedback(); });
    for (QPushButton* button : {start, about, exit})
        button->setMinimumSize(button == start ? 140 : 88, 36);
    set_font(start, 11, Weight::bold);
    set_default_button(start);

    QWidget* bar = make_panel("button_bar", row({start, about, feedback, Stretch{}, exit}));
    bar->layout()->setContentsMargins(32, 14, 32, 14);
    bar->layout()->setSpacing(10);
    set_colours(bar, QColor(0xE8, 0xF0, 0xF7), kavlo_navy);
    return bar;
}

// Asks for an address only if the web form is chosen and none is stored. If there is still none
// after asking, nothing is opened; with the mail program, an empty address is no obstacle.
void Welcome::send_feedback()
{
    const DisplaySettings& display = session.state.display;
    QString email = load_email();
    if (needs_email(display, email))
        email = session.ask_email(this);
    if (!needs_email(display, email))
        session.shell_open(this, test_feedback_address(session.state, email));
}

void Welcome::paintEvent(QPaintEvent*)
{
    // The picture is stretched to the whole window, whatever its proportions.
    if (!background.isNull())
        QPainter(this).drawImage(rect(), background);
}

// Waits for the loading thread before it reads the state, since start_up writes to it there. Once
// a test is found, the usage dates are noted and the user's folder is tried, except in study saver
// mode. A folder that cannot be written brings a warning but still returns true, so quizzes can be
// taken.
bool run_start_up(const Session& session)
{
    // The test loads on another thread while this window is made and shown, and the window stays until it is loaded.
    std::future<bool> loading = std::async(std::launch::async, start_up, std::ref(session.state));
    QLabel please_wait("Please Wait,\nLoading ......", nullptr, Qt::ToolTip);
    please_wait.setMargin(18);
    center_form(please_wait);
    please_wait.show();
    // One pass of the event loop gets the small window painted. User input is held back, as
    // nothing is ready to handle it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // This blocks until start_up ends and would rethrow an exception from it. Events are not
    // processed meanwhile.
    const bool found = loading.get();
    please_wait.hide();

    if (!found) {
        session.tell(nullptr, "Please Use the Shortcuts on the Start Menu to run the Practice tests.");
    } else if (!session.state.study_saver_mode) {
        constexpr Origin origin{"Welcome form load", "Welcome"};
        // A failure here is logged without a message, since it does not affect the quiz.
        session.log(record_usage_dates(session.state.header.test_id, session.now().date()), origin);
        session.check(probe_user_folder(session.state.paths.user_dir), nullptr,
                      "The folder " + QDir::toNativeSeparators(QDir::cleanPath(session.state.paths.user_dir)) +
                          " cannot be written. You can take quizzes, but your results and your score history will "
                          "not be saved.",
                      origin);
    }
    return found;
}
