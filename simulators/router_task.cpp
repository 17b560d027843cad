#include "simulators/router_task.h"

#include "platform/companion.h"
#include "platform/files.h"

#include <QFile>

RouterTask read_router_task(const QString& answer_folder)
{
    RouterTask task;
    const auto read = [&task](const QString& path) {
        const FileContents file = QFile::exists(path) ? read_file(path, most_task_bytes) : FileContents();
        if (!task.failure)
            task.failure = file.failure;
        return QString::fromUtf8(file.bytes).trimmed();
    };
    task.text = read("sim.txt");
    task.expected_lines = read("answers.txt");
    task.solution = read("sim_showme.txt");
    const QString answer_file = in_any_case(answer_folder + "OUT.ini");
    const auto commands = IniFile(read(answer_file).toUtf8()).value("console", "commands");
    task.earlier_commands = commands.value_or("").split(command_separator, Qt::SkipEmptyParts);
    return task;
}
