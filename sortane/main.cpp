// Sortane shows the drag-and-drop question whose key is its argument, and leaves its verdict in "OUT.ini".

#include "platform/files.h"
#include "platform/windows/companion_start.h"
#include "platform/windows/focus_style.h"
#include "sortane/windows/VlxForm.h"
#include "sortane/windows/question_picture.h"

#include <QApplication>
#include <QLockFile>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    mark_focus_plainly();
    const QString key = start_companion("Sortane", program_folder());

    // A lock is stale when its process is gone, however young it is, and never by age alone.
    QLockFile only_copy(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/kavlo-sortane.lock");
    only_copy.setStaleLockTime(0);
    if (!only_copy.tryLock() && only_copy.error() == QLockFile::LockFailedError)
        return EXIT_SUCCESS;

    Desktop desktop;
    const auto [question, failure] = load_question(program_folder(), key, picture_fault);
    if (failure)
        return refuse_task(desktop, *failure);
    if (question.picture_name)
        desktop.tell(nullptr, *question.picture_name, {});

    VlxForm window(question, program_folder(), desktop);
    center_form(window);
    window.show();
    return QApplication::exec();
}
