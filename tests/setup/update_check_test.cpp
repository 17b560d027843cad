/*
 * Runs the upgrade check against a small web server on loopback, first by a direct call and then
 * by clicks on the menu item. Site serves one prepared reply on a port of its own, and
 * state.paths.site has to be pointed at its address before the check starts. The direct call is
 * judged by its UpdateOutcome, the clicks by what the desktop recorded: the messages shown and the
 * addresses opened.
 */
#include "setup/update_check.h"
#include "tests/support/running_app.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace std::chrono_literals;
using enum UpdateOutcome;

namespace {

/// A web site on loopback that has one reply. With no status it accepts connections and stays silent.
struct Site : QTcpServer {
    Site(const QByteArray& status, const QByteArray& body)
    {
        // No port is given, so the system picks a free one and address() has to ask serverPort()
        // for it.
        EXPECT_TRUE(listen(QHostAddress::LocalHost));
        if (status.isEmpty())
            return;
        connect(this, &QTcpServer::newConnection, this, [this, status, body] {
            QTcpSocket* client = nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [=] {
                if (client->readAll().startsWith("GET /Version.txt "))
                    client->write("HTTP/1.0 " + status + "\r\n\r\n" + body);
                // The reply carries no Content-Length, so closing the connection marks the end of
                // the body. Bytes still waiting are sent first.
                client->disconnectFromHost();
            });
        });
    }

    QString address() const { return "http://127.0.0.1:" + QString::number(serverPort()); }
};

} // namespace

TEST(UpdateCheck, TellsAVersionFromAFailedFetch)
{
    const Sandbox sandbox;
    EngineState state = sandbox.loaded("70116"); // release 5.12
    // 5.2 counts as newer than 5.12, so versions compare as decimal numbers and not part by part.
    // 3.9 is older than the installed release and is expected to count as a failed fetch, not as
    // up_to_date.
    const struct {
        QByteArray status, body;
        UpdateOutcome outcome;
    } cases[] = {{"200 OK", "5.13", update_available},
                 {"200 OK", "Kavlo\r\n\"5.2\"\r\n\r\n", update_available},
                 {"200 OK", "5.12\n", up_to_date},
                 {"200 OK", "3.9", no_connection},
                 {"200 OK", "<html>Please log in</html>", no_connection},
                 {"200 OK", QByteArray(1'000'000, '\n') + "9.9", no_connection},
                 {"404 Not Found", "404.1", no_connection},
                 {"", "", no_connection}};
    for (const auto& [status, body, outcome] : cases) {
        const Site site(status, body);
        state.paths.site = site.address();
        // The silent site has to run into the 100 ms limit. The others answer, so 60 s is just a
        // ceiling for a slow machine.
        EXPECT_EQ(check_for_upgrade(state, status.isEmpty() ? 100ms : 60s), outcome) << body.left(30).toStdString();
    }
    EXPECT_EQ(check_for_upgrade(state), no_connection) << "the last site has gone, and the connection is refused";
}

TEST_F(AppTest, AnUpdateIsOfferedEvenIfTheProgramFolderCannotBeWritten)
{
    const Site site("200 OK", "6.0");
    open_set_up();
    state.paths.site = site.address();
    click("mnu_check_for_upgrade123");
    EXPECT_EQ(contents(sandbox.app_path() + "Version.txt"), "\"6.0\"\r\n");
    // The first click could write Version.txt; the second cannot, and still has to open the same
    // page.
    state.paths.app_path = "/no/such/folder/";
    click("mnu_check_for_upgrade123");
    EXPECT_EQ(desktop.opened, QStringList(2, site.address() + "/eula.htm"));
}

TEST_F(AppTest, TheUpdateCheckSaysWhatItFoundAndCancelOpensNothing)
{
    open_set_up();
    desktop.agrees = false;
    const struct {
        QByteArray status, body;
        const char* message;
    } cases[] = {
        {"200 OK", "5.12", "You have the latest version.  Thank you for using Kavlo Software."},
        {"404 Not Found", "", "You will need to have an active connection to the Internet to check for updates."},
        {"200 OK", "5.13", "There is a update available.  Click OK to download"}};
    for (const auto& [status, body, message] : cases) {
        const Site site(status, body);
        state.paths.site = site.address();
        click("mnu_check_for_upgrade123");
        EXPECT_EQ(desktop.messages.last(), message);
    }
    EXPECT_TRUE(desktop.opened.isEmpty());
}
