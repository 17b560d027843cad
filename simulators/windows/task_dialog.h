#pragma once

#include "platform/windows/desktop.h"
#include "platform/windows/form.h"
#include "simulators/dialog_task.h"

/// Velmira's window. OK leaves the verdict in `folder`; Cancel leaves nothing.
class TaskDialog : public Form {
public:
    TaskDialog(const DialogTask& task, const QString& folder, Desktop& desktop);
};
