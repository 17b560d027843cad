#include "platform/windows/companion_start.h"

#include "platform/companion.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

QString start_companion(const QString& name, const QString& icon_folder)
{
    QApplication::setApplicationName(name);
    QApplication::setWindowIcon(QIcon(icon_folder + "kavlo.png"));
    return QApplication::arguments().mid(1).join(' ').trimmed();
}

int refuse_task(Desktop& desktop, const Failure& failure)
{
    desktop.tell(nullptr, "This question cannot be shown.\n\n" + failure.description, {});
    return EXIT_FAILURE;
}

void hand_in(QWidget* window, Desktop& desktop, const QString& folder, bool success)
{
    if (const MaybeFailure failure = write_result_ini(folder, success))
        desktop.tell(window, "Your answer could not be saved.\n\n" + failure->description, {});
    else
        window->close();
}
