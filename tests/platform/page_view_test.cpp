/*
 * Drives a PageView inside a small form with real key presses and clicks, and checks what the page
 * reports back. Each test loads HTML with show_page, sends input through the window, and reads the
 * result from is_ticked, typed_text, the signals or the widgets that the page made for its inputs.
 * The form's default button counts its presses, which shows whether Enter went to the page's own
 * controls or on to Next. Places in the text and the geometry of inputs are both relative to the
 * viewport, so they can be compared directly.
 */
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/page_view.h"
#include "tests/support/focus_mark.h"
#include "tests/support/running_app.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Builds three answers. Radio buttons share the name radio1 and are told apart by index, while
// check boxes are named a, b and c. The escaped tag must come out as plain text, so the first
// label reads "Answer a <b>".
QString choices(const QString& type)
{
    QString html;
    for (const QString& letter : QStringList{"a", "b", "c"}) {
        html += QString("<input type=%1 name=%2 accesskey=\"%3\">Answer %3 &lt;b&gt;</option><br>")
                    .arg(type, type == "radio" ? "radio1" : letter, letter);
    }
    return html;
}

struct PageViewTest : testing::Test, Form {
    PageViewTest() : Form("window")
    {
        QPushButton* next = make_button("next", "Next", [this] { ++presses; });
        setLayout(column({page, next}));
        set_default_button(next);
        resize(500, 300);
        show();
        activateWindow();
        settle();
    }

    // Sends the key to the window instead of a chosen widget, so focus and shortcuts such as Alt+B
    // decide where it goes, as they do for a user.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(windowHandle(), key, modifiers); }

    // Gives the caret's rectangle just after the first letter of the text. For a match that starts
    // at position 10 the cursor goes to 11, which puts a click inside the text and not on its
    // edge.
    QRect place_of(const QString& text) const
    {
        QTextCursor cursor = page->document()->find(text);
        cursor.setPosition(cursor.selectionStart() + 1);
        return page->cursorRect(cursor);
    }

    void click_on(const QString& text) const
    {
        QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, place_of(text).center());
    }

    // Created before the constructor body runs, because the layout built there takes it in; from
    // then on the form owns it.
    PageView* page = new PageView;
    int presses = 0;
};

} // namespace

TEST_F(PageViewTest, RadioButtonsTakeKeysAndClicks)
{
    page->show_page("<script>document.write('x')</script>Stem" + choices("radio"));
    const auto ticked = [&] {
        return std::array{page->is_ticked("radio1", 0), page->is_ticked("radio1", 1), page->is_ticked("radio1", 2)};
    };
    EXPECT_EQ(ticked(), (std::array{false, false, false}));
    EXPECT_THAT(page->toPlainText(), testing::Not(Has("document")));
    // No click or Tab comes first: showing the page has already put the focus on the first answer.
    press(Qt::Key_Space);
    EXPECT_EQ(ticked(), (std::array{true, false, false}));
    // Up from the first answer goes round to the last, and an arrow key ticks the answer it
    // reaches.
    press(Qt::Key_Up);
    EXPECT_EQ(ticked(), (std::array{false, false, true}));
    press(Qt::Key_Down);
    EXPECT_EQ(ticked(), (std::array{true, false, false})) << "from the last answer round to the first";
    press(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(ticked(), (std::array{false, true, false}));
    click_on("Answer a");
    EXPECT_EQ(ticked(), (std::array{true, false, false}));
    EXPECT_EQ(focusWidget()->accessibleName(), "Answer a <b>");
    press(Qt::Key_Return);
    EXPECT_EQ(presses, 1);
}

TEST_F(PageViewTest, CheckBoxesToggleOneByOne)
{
    // The text name=a occurs once, so only the first box starts out ticked.
    page->show_page(choices("checkbox").replace("name=a", "checked name=a"));
    EXPECT_TRUE(page->is_ticked("a"));
    // Unlike with radio buttons, an arrow key moves the focus without ticking. Space then ticks b,
    // Alt+A clears a, and the click ticks c, which turns true, false, false into false, true,
    // true.
    press(Qt::Key_Down);
    EXPECT_FALSE(page->is_ticked("b"));
    press(Qt::Key_Space);
    press(Qt::Key_A, Qt::AltModifier);
    click_on("Answer c");
    EXPECT_EQ((std::array{page->is_ticked("a"), page->is_ticked("b"), page->is_ticked("c")}),
              (std::array{false, true, true}));
    EXPECT_FALSE(page->is_ticked("no such input"));
}

TEST_F(PageViewTest, ATextBoxIsFocusedAndReadBack)
{
    page->show_page(R"(<input type=text name=box size=40 value="it's &quot;&gt;">)");
    press(Qt::Key_End);
    press(Qt::Key_X);
    press(Qt::Key_Return);
    EXPECT_EQ(page->typed_text("box").value_or(""), "it's \">x");
    EXPECT_EQ(presses, 1);
    // A new page drops the inputs of the one before, so the old name finds no text box.
    page->show_page("Nothing to fill in");
    EXPECT_EQ(page->typed_text("box"), std::nullopt);

    for (const int points : {8, 20}) {
        page->show_page(QString("<style>BODY{font-size:%1pt}</style>Fill in: <input type=text name=box>").arg(points));
        EXPECT_EQ(page->findChild<QLineEdit*>("box")->font().pointSize(), points);
    }
}

TEST_F(PageViewTest, ALargeTextBoxStaysWithinThePage)
{
    page->show_page("<style>BODY{font-size: 20 pt}</style><p align=center><input type=text name=box size=40></p>");
    // Narrower and then wider again, so a box that was cut down to fit must also grow back. The
    // check after the loop relies on 900 being last.
    for (const int width : {500, 380, 900}) {
        resize(width, 300);
        settle();
        const QRect box = page->findChild<QLineEdit*>("box")->geometry();
        EXPECT_GE(box.left(), 0) << width;
        EXPECT_LE(box.right(), page->viewport()->width()) << width;
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << width;
    }
    EXPECT_GT(page->findChild<QLineEdit*>("box")->width(), 500) << "as wide as 40 letters where there is room";
}

TEST_F(PageViewTest, AScreenReaderFindsTheStemThenTheAnswersThenTheInstruction)
{
    page->show_page("1.) Which <b>one</b>?<p>" + choices("radio") + "<p align=center>Select the correct answer.</p>");
    // Fetched once and used for both pages, so the name and description must follow the page shown
    // at the moment of asking.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(page);
    EXPECT_EQ(reader->text(QAccessible::Name), "1.) Which one?");
    EXPECT_EQ(reader->text(QAccessible::Description), "Select the correct answer.");
    QStringList answers;
    for (QAbstractButton* answer : page->viewport()->findChildren<QAbstractButton*>())
        answers << QAccessible::queryAccessibleInterface(answer)->text(QAccessible::Name);
    EXPECT_EQ(answers, (QStringList{"Answer a <b>", "Answer b <b>", "Answer c <b>"}));

    // With no inputs to divide the text, all of it becomes the name and the paragraph break turns
    // into a space.
    page->show_page("Nothing to choose here.<p>Click the Next button when finished");
    EXPECT_EQ(reader->text(QAccessible::Name), "Nothing to choose here. Click the Next button when finished");
    EXPECT_EQ(reader->text(QAccessible::Description), "");
}

TEST_F(PageViewTest, WhatIsTypedOnThePageGoesIntoItsTextBox)
{
    page->show_page("Fill in: <input type=text name=box>");
    // The focus is asked for on the page, not on the box, so the keys have to be passed on.
    page->setFocus();
    press(Qt::Key_O);
    press(Qt::Key_K);
    EXPECT_EQ(page->typed_text("box").value_or(""), "ok");
}

TEST_F(PageViewTest, InputsStayBesideTheirText)
{
    for (const int points : {8, 20}) {
        // The 400 words push the inputs below the visible part and wrap differently at each width,
        // so the inputs must follow both the new layout and the scrolling.
        page->show_page(QString("<style>BODY{font-size: %1 pt}</style>").arg(points) + QString("word ").repeated(400) +
                        choices("checkbox"));
        EXPECT_EQ(page->document()->find("word").charFormat().fontPointSize(), points);
        for (const int width : {700, 300}) {
            resize(width, 300);
            settle();
            page->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            const QRect input = page->findChild<QWidget*>("b")->geometry();
            EXPECT_NEAR(input.center().y(), place_of("Answer b").center().y(), 3) << points << ' ' << width;
            EXPECT_LT(input.right(), place_of("Answer b").left());
        }
    }
}

TEST_F(PageViewTest, LinksAndThePlayerCallBack)
{
    // The spies record from here on, so they have to exist before the first click.
    const QSignalSpy elements(page, &PageView::element_clicked);
    const QSignalSpy addresses(page, &PageView::address_clicked);
    // A link to # reports its id as an element, any other link reports its address, and the object
    // becomes a button that reports its Filename.
    page->show_page(R"(<a href="#" id="Exhibit1">one</a><br><a href="https://kavlo.example/a">two</a>)"
                    R"(<object id="Player"><param name="Filename" value="https://kavlo.example/b.wmv"></object>)");
    click_on("one");
    click_on("two");
    page->findChild<QPushButton*>("Player")->click();
    EXPECT_EQ(QList<QVariantList>(elements), QList<QVariantList>{{"Exhibit1"}});
    EXPECT_EQ(QList<QVariantList>(addresses),
              (QList<QVariantList>{{QUrl("https://kavlo.example/a")}, {QUrl("https://kavlo.example/b.wmv")}}));
}

TEST_F(PageViewTest, EachLinkIsAStopForTabInItsPlaceAndEnterOrSpaceFollowsIt)
{
    const QSignalSpy elements(page, &PageView::element_clicked);
    const QSignalSpy addresses(page, &PageView::address_clicked);
    page->show_page("Stem" + choices("radio") + R"(<a href="#" id="Exhibit1">one</a> and )" +
                    R"(<a href="https://kavlo.example/a">two</a>)");
    page->setFocus(Qt::OtherFocusReason);
    // Taken before a link has the focus, to compare with the picture of the second link in focus.
    const QImage unmarked = page->viewport()->grab().toImage();

    press(Qt::Key_Tab);
    EXPECT_EQ(focusWidget()->objectName(), "radio1") << "the answers first, as one stop";
    press(Qt::Key_Tab);
    // Links are not widgets, so while one is the current stop it is the page that holds the focus.
    EXPECT_TRUE(page->hasFocus());
    press(Qt::Key_Return);
    EXPECT_EQ(QList<QVariantList>(elements), QList<QVariantList>{{"Exhibit1"}});
    press(Qt::Key_Tab);
    const QImage marked = page->viewport()->grab().toImage();
    press(Qt::Key_Space);
    EXPECT_EQ(QList<QVariantList>(addresses), QList<QVariantList>{{QUrl("https://kavlo.example/a")}});
    EXPECT_EQ(presses, 0) << "Enter on a link follows the link only";
    EXPECT_FALSE(page->is_ticked("radio1")) << "and Space does not tick an answer";

    // The rectangle of a caret is narrow, so it is widened to take in the whole word and the ring
    // round it.
    const QRect around = place_of("two").adjusted(-30, -6, 30, 6);
    int changed = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x)
            changed += unmarked.pixel(x, y) != marked.pixel(x, y);
    }
    EXPECT_GT(changed, 40) << "a ring round the link in focus";

    QWidget message; // In front a while, as a message that a link may bring.
    message.show();
    message.activateWindow();
    settle();
    activateWindow();
    settle();
    press(Qt::Key_Return);
    EXPECT_EQ(addresses.size(), 2) << "the link keeps the focus";

    press(Qt::Key_Tab);
    EXPECT_EQ(focusWidget()->objectName(), "next");
    press(Qt::Key_Backtab); // Back in at the last link.
    press(Qt::Key_Return);
    EXPECT_EQ(addresses.size(), 3);
    // From the last link, one step back reaches the first link and the next step the answers.
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focusWidget()->objectName(), "radio1");
    // One more step back leaves the focus on the page itself with no link chosen, so Enter goes to
    // the default button.
    press(Qt::Key_Backtab);
    EXPECT_TRUE(page->hasFocus());
    press(Qt::Key_Return);
    EXPECT_EQ(presses, 1) << "Enter on the page means Next";
    // One element and three addresses: the last Enter followed no link.
    EXPECT_EQ(elements.size() + addresses.size(), 4);
}

TEST_F(PageViewTest, WhatIsTypedKeepsClearOfTheFocusRingInEveryPageFontAndSizeAtEveryScale)
{
    resize(700, 300);
    for (const char* family : {"Times New Roman", "Arial"}) {
        for (const int points : {8, 10, 12, 14, 18, 20}) {
            page->show_page(QString("<style>BODY{font-size:%1pt; font-family:'%2'}</style>Fill in: "
                                    "<input type=text name=box size=20>")
                                .arg(points)
                                .arg(family));
            // Each show_page makes a new box, so it has to be looked up again.
            auto* box = page->findChild<QLineEdit*>("box");
            QTest::keyClicks(box, "gy");
            // Makes the window behave as if Tab had been pressed, so that the ring is drawn.
            box->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            // The clear distance asked for below is cut to whole pixels: 2 at scale 1.25, 3 at 1.5
            // and 1.75, and 4 at 2.
            for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
                box->clearFocus();
                settle();
                const QImage before = picture_of(box, scale);
                // Focus by Tab would select the whole text and change its colours, which would
                // spoil the comparison of ink.
                box->setFocus(Qt::OtherFocusReason);
                settle();
                // Two pixels at this scale between the ring and the descenders, and the letters' sides.
                EXPECT_EQ(covered_ink(before, picture_of(box, scale), Qt::black, static_cast<int>(2 * scale)), 0)
                    << family << ' ' << points << " pt at " << scale;
            }
        }
    }
}
