/*
 * Reads and rewrites a student's record of missed questions. Both loading and saving go through
 * parse_results, and saving lays the quiz's outcomes over the lines just read before writing the
 * whole file again.
 */
#include "quiz/results_file.h"

#include "core/asking.h"
#include "core/catalogue.h"
#include "core/text.h"
#include "core/user_settings.h"
#include "platform/files.h"

#include <QFile>

namespace {

/// Nothing, if there is no file yet.
FileContents read_results(const EngineState& state)
{
    const QString path = results_file(state);
    return QFile::exists(path) ? read_file(path) : FileContents();
}

} // namespace

QString results_file(const EngineState& state)
{
    return state.paths.user_dir + state.header.part_number + '.' + state.quiz.student_name + ".results";
}

QString results_lock(const Paths& paths)
{
    return paths.user_dir + "results.lock";
}

std::vector<bool> parse_results(const QByteArray& text)
{
    // One entry more than there are lines, so that the index is the line number; entry 0 stays
    // unused. A short file leaves the remaining entries false.
    std::vector<bool> missed(last_row + 1);
    const QByteArrayList lines = text.split('\n');
    for (int line = 1; line <= last_row && line <= lines.size(); ++line)
        missed[line] = leading_number(QString::fromLatin1(lines[line - 1])) == 1;
    return missed;
}

MaybeFailure load_results(EngineState& state)
{
    const FileContents file = read_results(state);
    // Filled even when the read fails, so saved_results has its full length either way.
    state.quiz.saved_results = parse_results(file.bytes);
    return file.failure;
}

std::vector<bool> with_outcomes(std::vector<bool> missed, const EngineState& state)
{
    for (const int row : asked_rows(state.quiz))
        missed.at(results_line(state, row)) = state.question_table[row].answer_state != AnswerState::right;
    return missed;
}

MaybeFailure save_results(const EngineState& state)
{
    // The file is read afresh instead of using saved_results, so lines changed since the quiz was
    // loaded are kept.
    const FileContents now = read_results(state);
    // Going on after a failed read would write the lines of all other questions as not missed.
    if (now.failure)
        return now.failure;
    const std::vector<bool> missed = with_outcomes(parse_results(now.bytes), state);
    QString text;
    for (int line = 1; line <= last_row; ++line)
        text += (missed[line] ? " 1," : " 0,") + with_blank(line) + "\r\n";
    return write_file(results_file(state), text.toLatin1());
}

MaybeFailure count_run(const QString& test_id)
{
    const SettingsSection settings = test_settings(test_id);
    // Widened to 64 bits before adding, so the largest int does not overflow.
    return settings.write({{"num_times", QString::number(qint64{whole_number(settings.read("num_times"))} + 1)}});
}
