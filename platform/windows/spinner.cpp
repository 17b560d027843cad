/*
 * Keeps no number of its own: each step goes to the callback, and the edit field is hidden.
 */
#include "platform/windows/spinner.h"

#include <QLineEdit>

Spinner::Spinner(const QString& description, std::function<void(int)> on_step) : on_step(std::move(on_step))
{
    setAccessibleName(description);
    lineEdit()->setMaxLength(0);
    lineEdit()->hide();
    setFixedSize(19, 26);
}

void Spinner::stepBy(int steps)
{
    // Page Down asks for -10, which becomes ten calls with -1.
    for (int step = 0; step < std::abs(steps); ++step)
        on_step(steps > 0 ? 1 : -1);
}
