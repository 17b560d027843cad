// Calvent is the router simulator. Its argument, if it has one, names the lab to start from.

#include "platform/files.h"
#include "platform/windows/companion_start.h"
#include "simulators/windows/router_console.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QString lab = start_companion("Calvent", program_folder());
    Desktop desktop;
    const std::optional<Router> router = router_for_lab(lab);
    if (!router)
        return refuse_task(desktop, {ENOENT, "There is no lab named " + lab + '.'});

    RouterConsole window(*router, program_folder(), desktop);
    center_form(window);
    window.show();
    return QApplication::exec();
}
