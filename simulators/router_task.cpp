/*
 * Reads the task's three files from the current folder and the earlier commands from "OUT.ini" of
 * the answer folder, and keeps the failures of the two sources apart.
 */
#include "simulators/router_task.h"

#include "platform/companion.h"
#include "platform/files.h"

#include <QFile>

RouterTask read_router_task(const QString& answer_folder)
{
    RouterTask task;
    const auto read = [](const QString& path, MaybeFailure& failure) {
        const FileContents file = QFile::exists(path) ? read_file(path, most_task_bytes) : FileContents();
        // Three reads share `task.failure`, so the first failure stays and a later read cannot
        // clear it.
        if (!failure)
            failure = file.failure;
        return QString::fromUtf8(file.bytes).trimmed();
    };
    task.text = read("sim.txt", task.failure);
    task.expected_lines = read("answers.txt", task.failure);
    task.solution = read("sim_showme.txt", task.failure);
    const QString answer_file = in_any_case(answer_folder + "OUT.ini");
    const auto commands = IniFile(read(answer_file, task.earlier_failure).toUtf8()).value("console", "commands");
    // Without the skip, an absent value would come back as one empty command to replay.
    task.earlier_commands = commands.value_or("").split(command_separator, Qt::SkipEmptyParts);
    return task;
}
