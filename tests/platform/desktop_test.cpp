#include "platform/windows/controls.h"
#include "platform/windows/desktop.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <QDir>
#include <QProcess>

#include <cmath>
#include <iostream>
#include <sys/prctl.h>
#include <sys/syscall.h>

TEST(Desktop, ABoxOfAShortTextIsWideEnoughForItsTitle)
{
    // A frame puts its icon and three buttons beside the title, and may well draw it in bold.
    const QString title = "Flash Cards Completed";
    int width = 0;
    int title_width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        QFont bold = box->font();
        bold.setBold(true);
        width = box->width();
        title_width = QFontMetrics(bold).horizontalAdvance(title);
        box->accept();
    });
    Desktop().tell(nullptr, "All flash cards completed", title);
    EXPECT_GT(width, title_width + 100);
}

TEST(Desktop, AnOpenerThatFindsNoProgramIsReportedOnceItEnds)
{
    // The desktop's opener is a stand-in on the PATH that notes what it was given and ends with the code of the row.
    const QTemporaryDir folder;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toUtf8());
    const QString file = folder.filePath("-exhibit 1.txt");
    put(file, "text");
    struct Row {
        QByteArray opener; ///< Empty: there is none.
        QUrl target;
        QString failure; ///< At once or later; empty for none.
    };
    const std::vector<Row> rows{
        {"exit 0", QUrl::fromLocalFile(file), ""},
        {"exit 4", QUrl::fromLocalFile(file), file + ": there is no program on this desktop to open it"},
        {"exit 3", QUrl("mailto:ann@example.org?subject=Question%2012&body=Dear"),
         "mailto:ann@example.org: there is no program on this desktop"},
        {"", QUrl("https://example.org/"), "the desktop's opener (xdg-open) could not be started"},
        {"exit 0", QUrl::fromLocalFile(folder.filePath("gone.txt")), "gone.txt: no such file"},
    };
    for (const Row& row : rows) {
        QFile::remove(folder.filePath("xdg-open"));
        QFile::remove(folder.filePath("given"));
        if (!row.opener.isEmpty()) {
            put(folder.filePath("xdg-open"), "#!/bin/sh\nprintf %s \"$1\" >\"${0%/*}/given\"\n" + row.opener);
            QFile(folder.filePath("xdg-open")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        QString failure;
        if (const MaybeFailure at_once =
                Desktop().shell_open(row.target, [&](const Failure& later) { failure = later.description; }))
            failure = at_once->description;
        // A later failure comes once the opener has ended; one that succeeded is given time to be reported wrongly.
        QElapsedTimer waited;
        waited.start();
        while (failure.isEmpty() && waited.elapsed() < (row.failure.isEmpty() ? 500 : 5000))
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_THAT(failure.toStdString(), testing::HasSubstr(row.failure.toStdString())) << row.opener.data();
        EXPECT_EQ(failure.isEmpty(), row.failure.isEmpty()) << row.opener.data();
        if (row.opener == "exit 0" && QFile::exists(row.target.toLocalFile())) {
            EXPECT_EQ(contents(folder.filePath("given")), file);
        }
    }
    qputenv("PATH", path);
}

TEST(Desktop, TheIconIsReadOnAnotherThreadAndReachesTheWindowsInTheSizesThatFramesAskFor)
{
    read_fonts_and_icon_soon(PROGRAM_FOLDER).wait();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::windowIcon().availableSizes(),
              QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
}

TEST(Pictures, APalettePictureShrinksToItsPlaceAtEveryRatio)
{
    // A high-resolution twin carries the ratio 2, and the shipped pictures have palettes.
    QImage picture(114, 324, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture = picture.convertToFormat(QImage::Format_Indexed8);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        picture.setDevicePixelRatio(ratio);
        const std::unique_ptr<QLabel> label(make_picture("picture", picture, {57, 162}));
        const QImage shown = label->pixmap().toImage();
        EXPECT_EQ(shown.size(), QSize(57, 162)) << ratio;
        EXPECT_EQ(shown.pixelColor(28, 81), QColor(Qt::red)) << ratio;
    }
}

/// The contrast of two colours as the accessibility guidelines measure it, from 1 (none) to 21.
double contrast(const QColor& one, const QColor& other)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST(Colours, FocusStandsOutFromEveryWindowColour)
{
    // A focused button is outlined in the highlight colour: on a window of the same blue it could not be seen.
    for (const QColor background : {QColor(Qt::white), QColor(0x2E, 0x76, 0xAB), QColor(Qt::black)}) {
        QWidget window;
        set_colours(&window, background, Qt::black);
        EXPECT_GT(contrast(window.palette().color(QPalette::Highlight), background), 2.0)
            << background.name().toStdString();
    }
}

TEST(Desktop, AProgramThatCannotBeStartedIsAFailureWithANumber)
{
    const QTemporaryDir folder;
    QObject keeper;
    const MaybeFailure failure = Desktop().start_program(folder.filePath("missing"), {}, folder.path(), keeper);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number, ENOENT) << "0 is no failure";
    EXPECT_THAT(failure->description.toStdString(), testing::StartsWith(folder.filePath("missing").toStdString()));
}

TEST(Desktop, AProgramThatCouldOutliveTheTestDoesNotRun)
{
    // Where the system will not end the program with the test, the program must not run at all.
    if (!can_refuse_system_calls())
        GTEST_SKIP() << "no system call can be refused on this architecture";
    const Sandbox sandbox;
    const QString marker = QDir::current().filePath("ran");
    const int outcome = in_child_process([&marker] {
        refuse_system_call(SYS_prctl, PR_SET_PDEATHSIG, PR_SET_PDEATHSIG, EPERM);
        QObject keeper;
        const MaybeFailure failure =
            Desktop().start_program("/bin/sh", {"-c", "echo >\"$0\"", marker}, QDir::currentPath(), keeper);
        if (auto* process = keeper.findChild<QProcess*>())
            process->waitForFinished(5000);
        if (failure)
            std::cerr << failure->number << ", " << failure->description.toStdString() << '\n';
        return !failure ? 1 : failure->number != EPERM ? 2 : 0;
    });
    EXPECT_EQ(outcome, 0) << "1: the refused start was no failure; 2: the failure did not give the system's reason";
    EXPECT_FALSE(QFile::exists(marker)) << "the program ran";

    // The same start runs the program where nothing is refused.
    QObject keeper;
    ASSERT_FALSE(Desktop().start_program("/bin/sh", {"-c", "echo >\"$0\"", marker}, QDir::currentPath(), keeper));
    keeper.findChild<QProcess*>()->waitForFinished(5000);
    EXPECT_TRUE(QFile::exists(marker));
}
