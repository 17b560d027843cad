// Calvent is the router simulator. Its argument, if it has one, names the lab to start from.

#include "platform/files.h"
#include "platform/windows/companion_start.h"
#include "platform/windows/focus_style.h"
#include "simulators/windows/router_console.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt widgets can exist only after this object, so it is made before the console window.
    const QApplication application(argc, argv);
    mark_focus_plainly();
    const QString lab = start_companion("Calvent", program_folder());
    Desktop desktop;
    const std::optional<Router> router = router_for_lab(lab);
    // An empty lab name gives the untouched router, so only a name that router_for_lab does not
    // know is refused here.
    if (!router)
        return refuse_task(desktop, {ENOENT, "There is no lab named " + lab + '.'});

    const RouterTask task = read_router_task(program_folder());
    if (task.failure)
        return refuse_task(desktop, *task.failure);
    // Unlike task.failure, which ends the program, this failure costs only the earlier commands:
    // the user is told, and the console opens all the same.
    if (task.earlier_failure) {
        desktop.tell(
            nullptr,
            "The commands of the last console for this task could not be read, so this one starts afresh.\n\n" +
                task.earlier_failure->description,
            {});
    }

    RouterConsole window(*router, task, program_folder(), desktop);
    center_form(window);
    window.show();
    return QApplication::exec();
}
