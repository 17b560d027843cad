#pragma once

#include "platform/windows/desktop.h"

/// Names a companion program and gives it the icon that lies in `icon_folder`. Returns its command line, trimmed.
QString start_companion(const QString& name, const QString& icon_folder);

/// Tells the user that there is no task to show, and returns the exit code for that.
int refuse_task(Desktop& desktop, const Failure& failure);

/// Writes the verdict and closes the window. If that fails it says so, and the window stays open for another try.
void hand_in(QWidget* window, Desktop& desktop, const QString& folder, bool success);
