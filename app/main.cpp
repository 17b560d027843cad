/*
 * Builds the session from the command line, the program's folder, the clock and a random source,
 * then enters the event loop only if the road's start succeeds.
 */
#include "app/road.h"
#include "core/start_up.h"
#include "platform/files.h"
#include "platform/windows/controls.h"
#include "platform/windows/focus_style.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const std::future<void> fonts_and_icon = read_fonts_and_icon_soon(program_folder());
    QApplication::setApplicationName("Kavlo");
    mark_focus_plainly();

    EngineState state;
    state.command_line = QApplication::arguments().mid(1).join(' ');
    state.paths = paths_in(program_folder());
    Desktop desktop;
    Random random(std::random_device{}());
    const Session session{state, desktop, [] { return QDateTime::currentDateTime(); }, random};

    // The road keeps a reference to the session, so the session has to be declared first in order
    // to be destroyed after it.
    Road road(session);
    return road.start() ? QApplication::exec() : EXIT_FAILURE;
}
