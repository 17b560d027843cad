// Velmira is the dialog simulator. It lies in "Sims", beside the simulation file that its argument names.

#include "platform/files.h"
#include "platform/windows/companion_start.h"
#include "platform/windows/focus_style.h"
#include "simulators/windows/task_dialog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    mark_focus_plainly();
    const QString name = start_companion("Velmira", program_folder() + "../");
    Desktop desktop;
    const auto [task, failure] = load_dialog_task(program_folder(), name);
    if (failure)
        return refuse_task(desktop, *failure);

    TaskDialog window(task, program_folder(), desktop);
    center_form(window);
    window.show();
    return QApplication::exec();
}
