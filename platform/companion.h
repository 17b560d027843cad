#pragma once

// What the programs that the test window starts have in common.

#include "platform/ini_file.h"

/// A companion program's description of its task.
struct TaskFile {
    IniFile ini;
    MaybeFailure failure;
};

/// Reads the file that a command line names. A name that would lead out of `folder` is refused.
TaskFile read_task_file(const QString& folder, const QString& name);

/// Leaves the verdict in "OUT.ini" of `folder`, for the test window to grade. The rest of that file stays.
[[nodiscard]] MaybeFailure write_result_ini(const QString& folder, bool success);
