/*
 * Tests the sorting question from its file to the graded answer. load_question reads an ini file
 * and either refuses it or gives the items and targets from which VlxForm builds its window; the
 * tests then place items by mouse or keyboard and hand the answer in. The fixture's verdict()
 * reads the grade back from OUT.ini. Where the look matters, the tests compare control geometry or
 * search a picture of the window for the colour of the focus ring.
 */
#include "sortane/windows/VlxForm.h"
#include "sortane/windows/question_picture.h"
#include "tests/support/running_app.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>

namespace {

// SanswerN is the index of the target on which item N belongs: "Text" goes on target 1, the hub
// picture on target 0. In the window Label5_N is a text item and Image1_N a picture item, while
// Label1_N and Image2_N are the targets in the same way.
const QByteArray two_items = "[Question]\nQuesnum=1\nDtext0=Use .gif files here\nDtext1=hub.gif\n"
                             "Stext0=Text\nSanswer0=1\nStext1=hub.gif\nSanswer1=0\n";

struct Sortane : testing::Test {
    Sortane()
    {
        put("1Q1.ini", two_items);
        QImage hub(40, 40, QImage::Format_RGB32);
        hub.fill(Qt::gray);
        // Qt reads GIF files but cannot write them, so the data is BMP under a .gif name. The
        // loader therefore has to go by the content and not by the ending.
        hub.save("hub.gif", "BMP");
    }

    void drag(const char* item, QPoint to)
    {
        // Press and release go to the window and not to the label, in window coordinates, as
        // geometry() gives them for a direct child. The item is taken by its centre, and no move
        // event is sent in between.
        QTest::mousePress(&*form, Qt::LeftButton, {}, form->findChild<QLabel*>(item)->geometry().center());
        QTest::mouseRelease(&*form, Qt::LeftButton, {}, to);
    }

    /// Keys as the user types them, into the control that has the focus.
    void type(const std::vector<Qt::Key>& keys)
    {
        form->activateWindow(); // There is no window manager to do it.
        QApplication::processEvents();
        for (const Qt::Key key : keys)
            QTest::keyClick(form->windowHandle(), key);
    }

    /// The window as its last paint left it, which a fresh picture of it would not show.
    QImage shown()
    {
        settle();
        return form->screen()->grabWindow(form->winId()).toImage();
    }

    QString focused() const { return form->focusWidget() ? form->focusWidget()->objectName() : "nothing"; }

    QString verdict()
    {
        // Hands the answer in and shows the window again, so that a test can go on moving items
        // and ask for a verdict more than once. What follows the first "=" in OUT.ini is the
        // grade.
        form->findChild<QPushButton*>("cmdnext")->click();
        form->show();
        return contents("OUT.ini").section('=', 1).trimmed();
    }

    Sandbox sandbox;
    FakeDesktop desktop;
    // Declared last and so destroyed first, while the desktop it was given and the sandbox still
    // exist.
    std::unique_ptr<VlxForm> form;
};

} // namespace

TEST_F(Sortane, AMissingKeyEndsAListAndAnUnusableFileIsRefused)
{
    const auto [question, failure] = load_question("./", "1Q1", picture_fault);
    EXPECT_FALSE(failure);
    // There is no Stext2, and that ends the list at two items. "Use .gif files here" contains
    // ".gif" but stays a text, so just one of the two targets has a picture.
    EXPECT_EQ(question.items.size(), 2);
    EXPECT_EQ(question.targets.at(0).picture + question.targets.at(1).picture, "./hub.gif");

    // A key has to be a plain name: one with a path in it is refused with either kind of slash,
    // like an empty key or one without a file.
    for (const char* key : {"", "2Q2", "../user/1Q1", "..\\1Q1"})
        EXPECT_TRUE(load_question("./", key, picture_fault).failure) << key;
    // Each pair breaks one rule: a question number that is too large, a list without its first
    // item, an answer that points to a third target where there are two, and pictures that do not
    // exist. replace() changes every match, so "lost" hits the item and the target alike.
    for (const auto& [good, bad] :
         {std::pair{"Quesnum=1", "Quesnum=1000"}, {"Stext0=Text", ""}, {"Sanswer0=1", "Sanswer0=2"}, {"hub", "lost"}}) {
        put("1Q1.ini", QByteArray(two_items).replace(good, bad));
        EXPECT_TRUE(load_question("./", "1Q1", picture_fault).failure) << bad;
    }
}

TEST_F(Sortane, OnlyWhereAnItemLiesAtTheEndCounts)
{
    constexpr QPoint first_target(300, 60);
    constexpr QPoint second_target(440, 200);
    constexpr QPoint background(100, 450);
    constexpr QPoint side_panel(600, 300);
    form = std::make_unique<VlxForm>(load_question("./", "1Q1", picture_fault).question, "./", desktop);
    form->show();

    // Both items now lie on the first target. That is right for the picture but wrong for the
    // text, which belongs on the second.
    drag("Label5_0", first_target);
    drag("Image1_1", first_target);
    EXPECT_EQ(verdict(), "Failure");
    drag("Label5_0", second_target);
    // A drop on the side panel does not count as a move, so the item stays on the second target
    // and the answer is right.
    drag("Label5_0", side_panel);
    EXPECT_EQ(verdict(), "Success");
    QTest::mouseClick(&*form, Qt::LeftButton, {}, form->findChild<QLabel*>("Label5_0")->geometry().bottomLeft());
    EXPECT_EQ(verdict(), "Success") << "a click is no drag";
    // A drop on the free background does take the item off its target.
    drag("Label5_0", background);
    EXPECT_EQ(verdict(), "Failure");

    const FullDisk full;
    // The grade cannot be written now, so the window has to stay open with the work in it and say
    // why.
    form->findChild<QPushButton*>("cmdnext")->click();
    EXPECT_THAT(desktop.messages, testing::ElementsAre(Has("could not be saved")));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Sortane, AnItemDroppedAtAnEdgeStaysWholeInSight)
{
    form = std::make_unique<VlxForm>(load_question("./", "1Q1", picture_fault).question, "./", desktop);
    form->show();
    // The item is held by its centre, so at x = 1 or in the bottom row part of it would lie
    // outside the window if it simply followed the pointer.
    for (const QPoint edge : {QPoint(1, 300), QPoint(100, form->height() - 1)}) {
        drag("Label5_0", edge);
        EXPECT_TRUE(form->rect().contains(form->findChild<QLabel*>("Label5_0")->geometry())) << edge.x();
    }
}

TEST_F(Sortane, AFileCutOffAnywhereButBetweenItemsIsRefused)
{
    // Where one item is whole, or the list ends with an empty text as it may, the file is a question of its own.
    const QStringList whole_ends{"Sanswer0=1", "Stext1=", "Sanswer1=0"};
    for (qsizetype length = 0; length < two_items.size(); ++length) {
        const QByteArray cut = two_items.first(length);
        put("1Q1.ini", cut);
        if (!load_question("./", "1Q1", picture_fault).failure) {
            EXPECT_TRUE(whole_ends.contains(cut.trimmed().split('\n').last())) << cut.toStdString();
        }
    }
}

TEST_F(Sortane, APictureComesFromTheProgramFolderOnly)
{
    // The picture exists and can be read, so a refusal can come just from where it lies.
    QImage(40, 40, QImage::Format_RGB32).save("../outside.gif", "BMP");
    const QString outside = QFileInfo("../outside.gif").absoluteFilePath();
    for (const QString& name : {QString("../outside.gif"), outside}) {
        put("1Q1.ini", QByteArray(two_items).replace("Stext1=hub.gif", "Stext1=" + name.toUtf8()));
        EXPECT_TRUE(load_question("./", "1Q1", picture_fault).failure) << name.toStdString();
        // As a background, too, a path out of the folder refuses the whole question, whereas an
        // unreadable picture inside the folder merely leaves the background out.
        put("1Q1.ini", two_items + "PictureName=" + name.toUtf8() + '\n');
        EXPECT_TRUE(load_question("./", "1Q1", picture_fault).failure) << name.toStdString();
    }
    put("1Q1.ini", two_items + "PictureName=hub.gif\n");
    const item_record question = load_question("./", "1Q1", picture_fault).question;
    // The name stays as the file gives it, for display; background holds the path to load.
    EXPECT_EQ(question.picture_name, "hub.gif");
    EXPECT_EQ(question.background, "./hub.gif");
}

/// A picture's header that claims far more pixels than any screen has.
QByteArray png_header(quint32 width, quint32 height)
{
    // The CRC-32 that PNG uses, worked out bit by bit. A wrong sum could get the picture refused
    // as damaged, and its size would then go untested.
    const auto crc = [](const QByteArray& bytes) {
        quint32 sum = 0xFFFFFFFF;
        for (const char byte : bytes) {
            sum ^= static_cast<quint8>(byte);
            for (int bit = 0; bit < 8; ++bit)
                sum = (sum >> 1) ^ (0xEDB88320 & (0 - (sum & 1)));
        }
        return ~sum;
    };
    QByteArray chunk("IHDR");
    // QDataStream writes big-endian by default, as PNG wants. The quint16 covers two one-byte
    // fields that are both zero.
    QDataStream(&chunk, QIODevice::Append) << width << height << quint8(8) << quint8(2) << quint16(0) << quint8(0);
    QByteArray header("\x89PNG\r\n\x1a\n");
    QDataStream out(&header, QIODevice::Append);
    // The length leaves out the four letters of the chunk's type: 17 bytes in the chunk give 13.
    // The checksum below does cover them.
    out << quint32(chunk.size() - 4);
    // Written raw, because streaming a QByteArray would put its length in front.
    out.writeRawData(chunk.constData(), static_cast<int>(chunk.size()));
    out << crc(chunk);
    return header;
}

TEST_F(Sortane, APictureThatCannotBeShownRefusesTheQuestionAndABackgroundIsLeftOut)
{
    QByteArray cut_off;
    QBuffer buffer(&cut_off);
    buffer.open(QIODevice::WriteOnly);
    QImage(40, 40, QImage::Format_RGB32).save(&buffer, "PNG");
    // One picture of each kind: a text, an empty file, a valid header for 900 million pixels
    // without data, and a PNG that breaks off halfway. The last two start like real pictures, so a
    // look at the first bytes is not enough to refuse them.
    const std::pair<const char*, QByteArray> bad_pictures[] = {{"notes.gif", "Draw a hub here.\n"},
                                                               {"empty.gif", ""},
                                                               {"huge.gif", png_header(30000, 30000)},
                                                               {"cut.gif", cut_off.first(cut_off.size() / 2)}};
    for (const auto& [name, bytes] : bad_pictures) {
        put(name, bytes);
        // Tried as an item and as a target, since the question cannot be answered without either.
        // The failure has to name the file.
        for (const char* entry : {"Stext1=", "Dtext1="}) {
            put("1Q1.ini", QByteArray(two_items).replace(QByteArray(entry) + "hub.gif", entry + QByteArray(name)));
            const MaybeFailure failure = load_question("./", "1Q1", picture_fault).failure;
            EXPECT_THAT(failure ? failure->description : "", Has(name)) << entry;
        }
        put("1Q1.ini", two_items + "PictureName=" + name + '\n');
        const auto [question, failure] = load_question("./", "1Q1", picture_fault);
        EXPECT_FALSE(failure) << name;
        EXPECT_TRUE(question.background.isEmpty()) << name;
        EXPECT_EQ(question.picture_name, name) << "the box that names the picture still shows";
    }
    put("1Q1.ini", two_items + "PictureName=missing.gif\n");
    EXPECT_TRUE(load_question("./", "1Q1", picture_fault).question.background.isEmpty()) << "a missing one too";
}

TEST_F(Sortane, AWindowTooLargeForTheScreenShrinksAndStillGradesExactly)
{
    // Smaller than the window's usual size in both directions, so the layout has to be scaled
    // down.
    const QSize room(420, 330);
    form = std::make_unique<VlxForm>(load_question("./", "1Q1", picture_fault).question, "./", desktop, room);
    form->show();
    EXPECT_LE(form->width(), room.width());
    EXPECT_LE(form->height(), room.height());
    for (const QWidget* control : form->findChildren<QWidget*>())
        EXPECT_TRUE(form->rect().contains(control->geometry())) << control->objectName().toStdString();

    // Asks for the position at the moment of the drag. The fixed points of the unscaled window
    // would miss their targets here.
    const auto middle = [&](const char* name) { return form->findChild<QLabel*>(name)->geometry().center(); };
    drag("Label5_0", middle("Image2_1"));
    drag("Image1_1", middle("Label1_0"));
    EXPECT_EQ(verdict(), "Success");
    drag("Label5_0", middle("Label1_0"));
    EXPECT_EQ(verdict(), "Failure");
}

TEST_F(Sortane, ItemsArePlacedAndTakenBackByKeyboardAlone)
{
    form = std::make_unique<VlxForm>(load_question("./", "1Q1", picture_fault).question, "./", desktop);
    form->show();
    QLabel* hint = form->findChild<QLabel*>("hint");
    const QString idle_hint = hint->text();
    EXPECT_EQ(focused(), "cmdnext") << "Enter still hands the answer in";
    type({Qt::Key_Tab});
    EXPECT_EQ(focused(), "Label5_0");
    // Space picks the item up and the focus jumps to the first target. Down goes to the second,
    // and the next Space puts the item there and brings the focus back to it.
    type({Qt::Key_Space});
    EXPECT_EQ(focused(), "Label1_0") << "a held item goes to the targets";
    EXPECT_NE(hint->text(), idle_hint);
    type({Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(focused(), "Label5_0");
    EXPECT_EQ(hint->text(), idle_hint);
    // Return works like Space. The picture belongs on the first target, so of two targets the two
    // Ups have to end on the first again.
    type({Qt::Key_Tab, Qt::Key_Return, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return});
    EXPECT_EQ(focused(), "Image1_1");
    EXPECT_EQ(verdict(), "Success");

    form->show();
    type({Qt::Key_Space, Qt::Key_Up, Qt::Key_Escape}); // Escape keeps the item where it was.
    EXPECT_EQ(focused(), "Image1_1");
    EXPECT_EQ(verdict(), "Success");
    form->show();
    // The focus is still on the picture item, and Delete takes it off its target, which spoils the
    // right answer.
    type({Qt::Key_Delete});
    EXPECT_EQ(verdict(), "Failure");

    // Targets are numbered from 1 in their accessible names, and a picture goes by its file name
    // without the ending.
    const struct {
        const char *control, *name;
    } names[] = {
        {"Label5_0", "Text"}, {"Image1_1", "hub"}, {"Label1_0", "1. Use .gif files here"}, {"Image2_1", "2. hub"}};
    for (const auto& [control, name] : names)
        EXPECT_EQ(form->findChild<QLabel*>(control)->accessibleName(), name);
}

TEST_F(Sortane, APlacedItemLiesInItsTargetsBoxClearOfEveryOther)
{
    // Five targets and four items, with the hard cases mixed in: a target text of four lines, an
    // item text of three, and a picture as item. All items belong on target 0.
    put("1Q2.ini", "[Question]\nQuesnum=2\nDtext0=How events move an object from one status to another, "
                   "and which event moves it back to where it was before\n"
                   "Dtext1=hub.gif\nDtext2=Where servers and routers are placed and connected\n"
                   "Dtext3=How information moves among processes and stores\nDtext4=Kinds of records\n"
                   "Stext0=Data flow diagram\nSanswer0=0\n"
                   "Stext1=A much longer item text that takes three whole lines of its label\nSanswer1=0\n"
                   "Stext2=wide.gif\nSanswer2=0\nStext3=State diagram\nSanswer3=0\n");
    QImage(250, 120, QImage::Format_RGB32).save("wide.gif", "BMP"); // Larger than a target.
    const char* const item_names[] = {"Label5_0", "Label5_1", "Image1_2", "Label5_3"};
    const char* const target_names[] = {"Label1_0", "Image2_1", "Label1_2", "Label1_3", "Label1_4"};
    // Entry i is the target for item i: {0, 0, 2, 3} puts the first two items together on target 0
    // and the others on 2 and 3. The scenes range from one item on a target to all four on one,
    // which leaves the least room.
    const std::array<int, max_items> scenes[] = {{0, 0, 2, 3}, {4, 3, 3, 4}, {1, 1, 1, 1}, {0, 0, 0, 0},
                                                 {2, 4, 4, 4}, {0, 2, 1, 4}, {0, 4, 1, 0}};
    // Looks the control up through form at each call, because the loops below replace the window
    // for every scene.
    const auto control = [&](const char* name) { return form->findChild<QLabel*>(name); };
    // Scales a length by the window's width over 659: in a window 330 wide, 60 becomes 30.
    const auto at = [&](double design) { return int(design * form->width() / 659.0); }; // At the window's zoom.
    // Each text item shows at least its first line whole, in a font that can be read, under no other item.
    const auto expect_first_lines_shown = [&] {
        for (const char* name : {"Label5_0", "Label5_1", "Label5_3"}) {
            const QLabel* label = control(name);
            const int inset = label->margin() + label->frameWidth();
            // The area for text inside the label's margin and frame; its top line must be left
            // free by the other items.
            const QRect line = label->geometry().adjusted(inset, inset, -inset, 0);
            EXPECT_GE(label->height() - 2 * inset, label->fontMetrics().lineSpacing()) << name;
            EXPECT_GE(label->fontInfo().pixelSize(), at(8)) << name;
            EXPECT_TRUE(label->alignment() & Qt::AlignTop) << name;
            for (const char* other : item_names) {
                // The height of one text line across the label. An item may cover the lines below
                // it, but not this one.
                const QRect first(line.topLeft(), QSize(line.width(), label->fontMetrics().lineSpacing()));
                if (other != name) {
                    EXPECT_FALSE(control(other)->geometry().intersects(first)) << name << " under " << other;
                }
            }
        }
    };

    for (const QSize room : {room_on_screen(), QSize(420, 330)}) {
        // Mouse and keys place an item by different routes, and both have to end in the same kind
        // of layout.
        for (const bool by_keys : {false, true}) {
            for (const auto& scene : scenes) {
                SCOPED_TRACE(testing::Message() << room.width() << (by_keys ? " keys " : " mouse ") << scene[0]
                                                << scene[1] << scene[2] << scene[3]);
                form =
                    std::make_unique<VlxForm>(load_question("./", "1Q2", picture_fault).question, "./", desktop, room);
                form->show();
                for (int item = 0; item < max_items; ++item) {
                    if (!by_keys) {
                        drag(item_names[item], control(target_names[scene[item]])->geometry().center());
                        continue;
                    }
                    control(item_names[item])->setFocus();
                    type({Qt::Key_Space});
                    // A newly picked up item starts at the first target, so the index of the
                    // wanted target is also the number of Downs: three for target 3.
                    for (int step = 0; step < scene[item]; ++step)
                        type({Qt::Key_Down});
                    type({Qt::Key_Space});
                }
                for (int item = 0; item < max_items; ++item) {
                    const QRect placed = control(item_names[item])->geometry();
                    for (int target = 0; target < max_targets; ++target) {
                        if (target == scene[item])
                            EXPECT_TRUE(form->target_box(target).contains(placed)) << item << " on " << target;
                        else
                            EXPECT_FALSE(form->target_box(target).intersects(placed)) << item << " on " << target;
                    }
                    // Nor does it cover its target's own text, which may take four lines.
                    if (const QLabel* text = control(target_names[scene[item]]); !text->text().isEmpty()) {
                        EXPECT_FALSE(text->geometry().intersects(placed))
                            << item << " over the text of " << scene[item];
                    }
                }
                expect_first_lines_shown();
                // Scene 3 is the one with all four items on target 0, which is the right answer
                // for each of them.
                EXPECT_EQ(verdict(), scene == scenes[3] ? "Success" : "Failure");
                // Taking one back leaves the others on its target readable.
                if (by_keys) {
                    control(item_names[0])->setFocus();
                    type({Qt::Key_Delete});
                } else {
                    // A point on the free background at the window's scale, so that the item
                    // leaves its target.
                    drag(item_names[0], QPoint(at(60), at(300)));
                }
                expect_first_lines_shown();
            }
        }
    }
    // Makes sure that the text was long enough for the test: if it fitted in fewer lines, the
    // check that no item covers it would say little. The form here is the last one built, in the
    // small room.
    const QLabel* long_text = control("Label1_0");
    EXPECT_GE(long_text->heightForWidth(long_text->width()), 4 * long_text->fontMetrics().lineSpacing()) << "4 lines";
    // The boxes hold what they stand for and lie apart.
    for (int target = 0; target < max_targets; ++target) {
        EXPECT_TRUE(form->target_box(target).contains(control(target_names[target])->geometry()));
        for (int other = target + 1; other < max_targets; ++other)
            EXPECT_FALSE(form->target_box(target).intersects(form->target_box(other))) << target << other;
    }
}

/// Where the window shows the yellow of its focus ring, which the default button's outline only comes near.
std::vector<QPoint> ring_coloured(const QImage& shown)
{
    const QColor ring(0xFF, 0xD8, 0x3D);
    std::vector<QPoint> points;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor colour = shown.pixelColor(x, y);
            // The differences of the three channels are added up: (250, 210, 70) is 5 + 6 + 9 = 20
            // away and counts as ring. The small allowance takes in slight blending but has to
            // keep the outline of the default button out.
            if (std::abs(colour.red() - ring.red()) + std::abs(colour.green() - ring.green()) +
                    std::abs(colour.blue() - ring.blue()) <
                30)
                points.emplace_back(x, y);
        }
    }
    return points;
}

TEST_F(Sortane, TheFocusRingGoesWithAnItemWhereverItIsMovedAndNothingStaysWhereItLay)
{
    const struct {
        const char* move;
        std::vector<Qt::Key> keys;
        bool dragged;
    } moves[] = {{"taken back", {Qt::Key_Delete}, false},
                 {"picked up and kept by Escape", {Qt::Key_Space, Qt::Key_Down, Qt::Key_Escape}, false},
                 {"put on another target", {Qt::Key_Space, Qt::Key_Down, Qt::Key_Space}, false},
                 {"dragged by the mouse to another target", {}, true}};
    for (const auto& [move, keys, dragged] : moves) {
        form = std::make_unique<VlxForm>(load_question("./", "1Q1", picture_fault).question, "./", desktop);
        form->show();
        // Tab reaches the text item, the first Space picks it up and the second puts it down on
        // the first target.
        type({Qt::Key_Tab, Qt::Key_Space, Qt::Key_Space}); // The text item on the first target.
        // Has the ring painted at the old place before the move. Without this there would be
        // nothing that could be left behind.
        shown();
        type(keys);
        if (dragged)
            drag("Label5_0", form->findChild<QLabel*>("Image2_1")->geometry().center());
        EXPECT_EQ(focused(), "Label5_0") << move;

        // The line on which the ring is drawn, just outside the item: an item from x = 100 to 139
        // gives the columns 97 and 141.
        const QRect ring = form->findChild<QLabel*>("Label5_0")->geometry().adjusted(-3, -3, 2, 2);
        // Pixels of this picture are compared with widget coordinates below, which needs a screen
        // with a device pixel ratio of 1.
        const QImage now = shown();
        const std::vector<QPoint> yellow = ring_coloured(now);
        // Accepts a narrow band around that line. For a left column of 97 it takes x = 95 to 98,
        // so yellow inside the item or farther out does not count.
        const auto on_ring = [&](QPoint point) {
            return ring.adjusted(-2, -2, 2, 2).contains(point) && !ring.adjusted(2, 2, -2, -2).contains(point);
        };
        // This alone would pass if there were no yellow at all, so the count below also asks that
        // the ring is there.
        EXPECT_EQ(std::ranges::count_if(yellow, on_ring), std::ssize(yellow)) << move << ": a ring is left elsewhere";
        int ring_length = 0;
        int drawn = 0;
        for (int x = ring.left(); x <= ring.right(); ++x) {
            // Top and bottom rows first, then the two side columns. Corners are counted in both
            // loops, but in ring_length as well as in drawn, so the share is not distorted.
            for (const int y : {ring.top(), ring.bottom()}) {
                ++ring_length;
                drawn += std::ranges::count(yellow, QPoint(x, y));
            }
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            for (const int x : {ring.left(), ring.right()}) {
                ++ring_length;
                drawn += std::ranges::count(yellow, QPoint(x, y));
            }
        }
        // More than nine tenths of the outline has to be yellow: of 130 points, at least 118. The
        // rest allows for corners that are rounded or blended.
        EXPECT_GT(drawn, ring_length * 9 / 10) << move << ": the ring is not where the item lies";
    }
}
