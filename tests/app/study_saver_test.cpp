/*
 * Plays the study saver by calling its timer handler by hand, one call per second, and reads label
 * colours to see what is revealed. Calling after with 0 seconds only looks again.
 */
#include "setup/windows/study_saver.h"
#include "tests/support/running_app.h"

#include <QLabel>

TEST_F(AppTest, TheSaverRevealsACardStepByStep)
{
    launch("aaaa70116");
    auto* saver = dynamic_cast<StudySaver*>(window());
    ASSERT_TRUE(saver);
    const auto after = [&](int seconds, const char* label, QPalette::ColorRole role) {
        for (int second = 0; second < seconds; ++second)
            saver->FadeTimer_Timer();
        return find(label)->palette().color(role).name();
    };
    // Changes the second card before it comes up. The escaped tag must appear as text and the real
    // one as a line break, while the long text tests that the answers still end above Picture1.
    state.question_table[2].stem = "&lt;br&gt;<br>" + QString("long ").repeated(300);

    // The first question's right answer is D.
    EXPECT_EQ(after(5, "lblAnswer4", QPalette::WindowText), "#000000");
    EXPECT_EQ(after(1, "lblAnswer4", QPalette::WindowText), "#ffffff");
    EXPECT_EQ(after(6, "lblAnswer4", QPalette::Window), "#00cc00");
    EXPECT_EQ(after(0, "lblAnswer4", QPalette::WindowText), "#000000");
    EXPECT_EQ(after(0, "lblAnswer1", QPalette::WindowText), "#ffffff");
    EXPECT_EQ(after(0, "lblAnswer1", QPalette::Window), "#000000");
    EXPECT_EQ(after(4, "lblAnswer4", QPalette::WindowText), "#000000") << "the next card must not give itself away";
    EXPECT_EQ(after(0, "lblAnswer4", QPalette::Window), "#000000");
    EXPECT_TRUE(text("lblQuestion").startsWith("<br>\nlong"));
    EXPECT_LT(find("lblAnswer4")->geometry().bottom(), find("Picture1")->y());

    press(Qt::Key_Shift);
    EXPECT_FALSE(saver->isVisible());
}
