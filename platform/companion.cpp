/*
 * Turns a companion's task file into an INI text and writes the verdict back. Reading checks the
 * name, then the size, then each line. A failed check returns an empty task with its reason, so
 * look at `failure` before using `ini`.
 */
#include "platform/companion.h"

#include "platform/files.h"

TaskFile task_file_of(const QByteArray& text, const QString& name)
{
    IniFile ini(text);
    // If the third line reads "Resu", this is 3; 0 means that no line is broken.
    if (const qsizetype line = ini.first_broken_line())
        return {{}, Failure{EINVAL, QString("%1: line %2 is cut off or damaged").arg(name).arg(line)}};
    return {ini, {}};
}

TaskFile read_task_file(const QString& folder, const QString& name)
{
    if (!is_plain_file_name(name))
        return {{}, Failure{EINVAL, '"' + name + "\" is not the name of a question file."}};
    const FileContents file = read_file(in_any_case(folder + name), most_task_bytes);
    return file.failure ? TaskFile{{}, file.failure} : task_file_of(file.bytes, folder + name);
}

MaybeFailure write_result_ini(const QString& folder, bool success)
{
    const QString path = folder + "OUT.ini";
    IniFile answer = IniFile::read(path);
    answer.set_value("Answer", "Result", success ? "Success" : "Failure");
    return answer.write(path);
}
