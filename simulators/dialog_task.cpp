/*
 * Reads a dialog task from an ini file and checks the student's choices against it. Text in memory
 * and a file on disk take the same path: both become a TaskFile, whose failure is passed on, and
 * otherwise its sections are turned into fields. One faulty field rejects the whole task, so a
 * caller gets either a complete task or a failure.
 */
#include "simulators/dialog_task.h"

#include "platform/companion.h"

#include <algorithm>

namespace {

/// Empty if the field can be shown and set as expected. A file cut off in the field lacks a key or a whole choice.
QString fault_of(const DialogTask::Field& field)
{
    // Splitting an empty text still gives one empty string, so this catches missing choices as
    // well as a gap such as "a||b". It also makes the next test refuse a missing Start or
    // Expected, which arrives here as an empty text.
    if (field.choices.contains(QString()))
        return "has no choices, or an empty one";
    if (!field.choices.contains(field.start) || !field.choices.contains(field.expected))
        return "cannot start or end as it says";
    return {};
}

LoadedDialog task_of(const IniFile& ini, const QString& name)
{
    DialogTask task{.title = ini.value("Dialog", "Title").value_or(""), .fields = {}};
    // The name follows from the number of fields read so far, so it moves on with each append.
    // Reading stops at the first gap: after [Field1], a [Field3] without a [Field2] is not looked
    // at.
    const auto section = [&] { return "Field" + QString::number(task.fields.size() + 1); };
    while (ini.has_section(section())) {
        const auto value = [&](const char* key) { return ini.value(section(), key); };
        if (task.fields.size() == most_dialog_fields) {
            return {{},
                    Failure{EFBIG, QString("%1: it has more than the %2 fields that a dialog can show")
                                       .arg(name)
                                       .arg(most_dialog_fields)}};
        }
        const DialogTask::Field field{value("Label").value_or(""), value("Choices").value_or("").split('|'),
                                      value("Start").value_or(""), value("Expected").value_or("")};
        if (const QString fault = value("Label") ? fault_of(field) : "has no label"; !fault.isEmpty())
            return {{}, Failure{EINVAL, QString("%1: [%2] %3").arg(name, section(), fault)}};
        task.fields.append(field);
    }
    if (task.fields.isEmpty())
        return {{}, Failure{EINVAL, name + ": it has no fields"}};
    return {task, {}};
}

LoadedDialog task_of(const TaskFile& file, const QString& name)
{
    return file.failure ? LoadedDialog{{}, file.failure} : task_of(file.ini, name);
}

} // namespace

LoadedDialog dialog_task_of(const QByteArray& text, const QString& name)
{
    return task_of(task_file_of(text, name), name);
}

LoadedDialog load_dialog_task(const QString& folder, const QString& name)
{
    return task_of(read_task_file(folder, name), folder + name);
}

bool is_solved(const DialogTask& task, const QStringList& chosen)
{
    // The comparison is by position and by exact text; a list of another length is not equal.
    return std::ranges::equal(task.fields, chosen, {}, &DialogTask::Field::expected);
}
