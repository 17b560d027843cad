/*
 * Runs the GoogleTest suite inside one offscreen Qt application.
 */
#include "platform/modules.h"
#include "platform/windows/focus_style.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt reads these while the application object is constructed, so they come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    set_module_folder(PROGRAM_FOLDER);
    mark_focus_plainly(); // As the programs do.
    return RUN_ALL_TESTS();
}
