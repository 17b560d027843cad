/*
 * Passes a question to a companion program through files and reads its result back. A
 * CompanionTask first claims the exchange, which takes the lock, clears the old answer file and
 * writes any router task. note_start then records the state of the answer file, just before the
 * command from launch_for is run, and answer reads the file only once it has changed since. After
 * grading, consume removes the verdict.
 */
#include "quiz/exchange.h"

#include "core/asking.h"
#include "platform/files.h"
#include "quiz/question_aids.h"

#include <QFileInfo>
#include <QProcess>

namespace {

constexpr const char* sim_question_file = "sim.txt";
constexpr const char* sim_showme_file = "sim_showme.txt";
constexpr const char* sim_answers_file = "answers.txt";
constexpr const char* exchange_lock_file = "exchange.lock";

// The list is built before the call, so each step in it has already run, whatever failed before
// it. Only the first failure, in list order, is kept.
MaybeFailure first_of(std::initializer_list<MaybeFailure> outcomes)
{
    for (const MaybeFailure& outcome : outcomes) {
        if (outcome)
            return outcome;
    }
    return {};
}

QByteArray as_line(const QString& text)
{
    return text.toUtf8() + "\r\n";
}

MaybeFailure write_router_task(const question_record& question, const Paths& paths)
{
    QByteArray expected_state;
    for (const QString& line : question.answers) {
        // Blank slots are left out, so the file holds only real expected-state lines.
        if (!line.trimmed().isEmpty())
            expected_state += as_line(line.trimmed());
    }

    const QString& folder = paths.user_dir;
    // The entries run from left to right: hints of an earlier task are removed from both folders
    // before a new one is written. A question without a clue writes none.
    return first_of(
        {remove_file(paths.app_path + sim_showme_file), remove_file(folder + sim_showme_file),
         write_file(folder + sim_question_file, as_line(question.stem)),
         question.clue.isEmpty() ? MaybeFailure() : write_file(folder + sim_showme_file, as_line(question.clue)),
         write_file(folder + sim_answers_file, expected_state)});
}

std::optional<QDateTime> written_at(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? std::optional(file.lastModified()) : std::nullopt;
}

} // namespace

bool is_graded_by_answer_file(const question_record& question)
{
    const auto kind = special_kind(question);
    // A WinSim item with correct answers marked is graded from what was given on the page instead.
    return kind && (kind != AnswerKind::WinSim || correct_count(question) == 0);
}

QString answer_file(const question_record& question, const Paths& paths)
{
    return paths.app_path + (special_kind(question) == AnswerKind::MS_Sim ? "Sims/OUT.ini" : "OUT.ini");
}

CompanionTask::CompanionTask(question_record question, const Paths& paths)
    : question(std::move(question)), paths(paths), lock(paths.app_path + exchange_lock_file)
{
}

CompanionTask::Claimed CompanionTask::claim()
{
    // A second call must not clear the answer file again, as a program may have written its result
    // by then.
    if (prepared)
        return {Claim::ours, {}};
    if (const MaybeFailure failure = lock.take())
        return {failure->number == ProcessLock::held_elsewhere ? Claim::busy : Claim::broken, failure};

    const MaybeFailure removal = remove_file(answer_path());
    const MaybeFailure writing =
        special_kind(question) == AnswerKind::Sim ? write_router_task(question, paths) : MaybeFailure();
    prepared = !removal && !writing; // A task half written would show an earlier one.
    return {prepared ? Claim::ours : Claim::broken, first_of({removal, writing})};
}

void CompanionTask::note_start()
{
    // Only the first start records the time. If the program is started again, an answer from its
    // first run still counts.
    if (!std::exchange(started, true))
        left_before_start = written_at(answer_path());
}

IniFile CompanionTask::answer() const
{
    const auto written = written_at(answer_path());
    // If there was no file at the start, left_before_start is empty and differs from the time of
    // any file found now.
    if (!prepared || !started || !written || written == left_before_start)
        return {};
    return IniFile::read(answer_path());
}

MaybeFailure CompanionTask::consume() const
{
    if (!prepared || !is_graded_by_answer_file(question) || special_kind(question) == AnswerKind::Sim)
        return {};
    return remove_file(answer_path());
}

QString CompanionTask::answer_path() const
{
    return in_any_case(answer_file(question, paths));
}

std::optional<Launch> launch_for(const question_record& question, const QString& test_id, const Paths& paths)
{
    const auto program = [&](const QString& name) { return paths.app_path + program_file(name); };
    // A test id of "T5" and a first answer of "12 " give the key "T5Q12".
    const QString key = (test_id + 'Q' + question.answers[0]).trimmed();
    const QString task = question.exhibits[1].trimmed();
    const auto kind = special_kind(question);

    if (kind == AnswerKind::Drag_Drop)
        return Launch{program("Sortane"), {key}, paths.user_dir, "launch_dnd"};
    if (kind == AnswerKind::MS_Sim)
        return Launch{program("Sims/Velmira"), {key}, paths.user_dir, "launch_MSsim"};
    if (kind == AnswerKind::MS_Sim2)
        return Launch{program("Orbesk"), {key + ".dnd"}, paths.user_dir, "launch_MSsim"};
    if (kind == AnswerKind::WinSim) {
        // Quotes hold words together: a task of lab /t "part 3" runs lab with the arguments /t and
        // part 3. An empty task gives an empty name here, not an index out of range.
        const QStringList words = QProcess::splitCommand(task);
        return Launch{program(words.value(0)), words.mid(1), paths.user_dir, "launch_MSsim"};
    }
    // Here the whole task is one argument, blanks included, and an empty task passes none.
    if (kind == AnswerKind::Sim && !is_text_exhibit(task))
        return Launch{program("Calvent"), task.isEmpty() ? QStringList() : QStringList(task), paths.user_dir,
                      "launch_simulation"};
    return {};
}
