/*
 * Checks that help_file names the help.htm in app_path until user_dir holds one, even an empty
 * one, which then takes precedence.
 */
#include "core/help_file.h"
#include "tests/support/sandbox.h"

#include <QFile>

TEST(HelpFile, TheUsersOwnCopyComesBeforeTheProgramsOwn)
{
    const Sandbox sandbox;
    const Paths paths = sandbox.loaded("70116").paths;
    EXPECT_EQ(help_file(paths), paths.app_path + "help.htm");
    QFile own(paths.user_dir + "help.htm");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    EXPECT_EQ(help_file(paths), paths.user_dir + "help.htm");
}
