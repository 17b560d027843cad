#pragma once

#include "platform/failure.h"

#include <QStringList>

/// What the test window hands Calvent in the current folder, and the commands that Calvent left in the answer file the
/// last time, so that a console opened again for the same task goes on where the last one stopped.
struct RouterTask {
    QString text; ///< "sim.txt": the task, as a page's HTML.
    QString expected_lines; ///< "answers.txt", which the task is graded by.
    QString solution; ///< "sim_showme.txt"; empty when the task has none.
    QStringList earlier_commands;
    MaybeFailure failure; ///< Of the three task files: without them there is no task.
    MaybeFailure earlier_failure; ///< Of the answer file: the console then starts afresh.
};

/// Between the commands in the answer file. A simplified line has none.
constexpr QChar command_separator = u'\t';

/// A file that is missing is empty. One that cannot be read, or is larger than a task, is a failure.
RouterTask read_router_task(const QString& answer_folder);
