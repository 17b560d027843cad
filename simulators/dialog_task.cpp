#include "simulators/dialog_task.h"

#include "platform/companion.h"

#include <algorithm>

LoadedDialog load_dialog_task(const QString& folder, const QString& name)
{
    const TaskFile file = read_task_file(folder, name);
    if (file.failure)
        return {{}, file.failure};

    DialogTask task{.title = file.ini.value("Dialog", "Title").value_or(""), .fields = {}};
    const auto section = [&] { return "Field" + QString::number(task.fields.size() + 1); };
    const auto value = [&](const char* key) { return file.ini.value(section(), key).value_or(""); };
    while (file.ini.has_section(section()))
        task.fields.append({value("Label"), value("Choices").split('|'), value("Start"), value("Expected")});

    const auto is_solvable = [](const DialogTask::Field& field) { return field.choices.contains(field.expected); };
    if (task.fields.isEmpty() || !std::ranges::all_of(task.fields, is_solvable))
        return {{}, Failure{EINVAL, folder + name + ": it has no fields, or one that cannot be set as expected"}};
    return {task, {}};
}

bool is_solved(const DialogTask& task, const QStringList& chosen)
{
    return std::ranges::equal(task.fields, chosen, {}, &DialogTask::Field::expected);
}
