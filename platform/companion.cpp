#include "platform/companion.h"

#include "platform/files.h"

TaskFile read_task_file(const QString& folder, const QString& name)
{
    if (!is_plain_file_name(name))
        return {{}, Failure{EINVAL, '"' + name + "\" is not the name of a question file."}};
    const FileContents file = read_file(in_any_case(folder + name));
    return {IniFile(file.bytes), file.failure};
}

MaybeFailure write_result_ini(const QString& folder, bool success)
{
    const QString path = folder + "OUT.ini";
    IniFile answer = IniFile::read(path);
    answer.set_value("Answer", "Result", success ? "Success" : "Failure");
    return answer.write(path);
}
