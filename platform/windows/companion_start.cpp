/*
 * Sets up a companion program at its start, and ends its task with either a refusal or a written
 * verdict.
 */
#include "platform/windows/companion_start.h"

#include "platform/companion.h"
#include "platform/windows/controls.h"

#include <QApplication>

QString start_companion(const QString& name, const QString& icon_folder)
{
    // Boxes given an empty title, like both below, show this name instead.
    QApplication::setApplicationName(name);
    set_program_icon(icon_folder);
    return QApplication::arguments().mid(1).join(' ').trimmed();
}

int refuse_task(Desktop& desktop, const Failure& failure)
{
    desktop.tell(nullptr, "This question cannot be shown.\n\n" + failure.description, {});
    return EXIT_FAILURE;
}

void hand_in(QWidget* window, Desktop& desktop, const QString& folder, bool success)
{
    // A value here means the write failed, so success takes the else branch.
    if (const MaybeFailure failure = write_result_ini(folder, success))
        desktop.tell(window, "Your answer could not be saved.\n\n" + failure->description, {});
    else
        window->close();
}
