#pragma once

// What the programs that the test window starts have in common.

#include "platform/ini_file.h"

/// A companion's task file and each file that the test window hands over is a few hundred bytes. Much more is no task,
/// and could keep a companion busy for minutes, so it is refused.
constexpr qint64 most_task_bytes = qint64{16} * 1024;

/// A companion program's description of its task.
struct TaskFile {
    IniFile ini;
    MaybeFailure failure;
};

/// The task in the text of a file named `name`. A line that is cut off makes it a failure.
TaskFile task_file_of(const QByteArray& text, const QString& name);

/// Reads the file that a command line names. A name that would lead out of `folder` is refused, and so is a file that
/// is larger than a task.
TaskFile read_task_file(const QString& folder, const QString& name);

/// Leaves the verdict in "OUT.ini" of `folder`, for the test window to grade. The rest of that file stays.
[[nodiscard]] MaybeFailure write_result_ini(const QString& folder, bool success);
