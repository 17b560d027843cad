// The readers of the practice-test program.

#include "core/catalogue.h"
#include "core/start_up.h"
#include "core/user_settings.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "quiz/exchange.h"
#include "quiz/grading.h"
#include "setup/score_history.h"
#include "setup/test_start.h"
#include "setup/update_check.h"
#include "simulators/dialog_task.h"
#include "simulators/router.h"
#include "sortane/dnd_question.h"
#include "sortane/windows/question_picture.h"
#include "tests/fuzz/readers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <set>

using fuzz::require;

namespace {

struct PlainEntry {
    QString section, key, value;
};

/// The lines "key=value" of lower-case names and plain values, under a section and a key that occur nowhere else in the
/// file. Whatever else the file holds, each of them must be read as it stands. At most the last `most`.
std::vector<PlainEntry> plain_entries(const QString& text, std::size_t most)
{
    static const QRegularExpression header(R"(^\[([a-z]+)\]$)");
    static const QRegularExpression entry(R"(^([a-z]+)=([A-Za-z0-9.][A-Za-z0-9.@]*)?$)");
    const auto once = [&](const QString& part) { return text.count(part, Qt::CaseInsensitive) == 1; };
    std::vector<PlainEntry> entries;
    QString section;
    static const QRegularExpression line_end("[\r\n]");
    for (const QString& line : text.split(line_end)) {
        if (line.startsWith('[')) {
            const QString name = header.match(line).captured(1);
            section = once('[' + name + ']') && name != "general" ? name : QString();
        } else if (const QRegularExpressionMatch match = entry.match(line); match.hasMatch() && !section.isEmpty()) {
            if (once(match.captured(1)))
                entries.push_back({section, match.captured(1), match.captured(2)});
        }
    }
    if (entries.size() > most)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(most));
    return entries;
}

/// A student's quiz whose question in row 1 is the item.
EngineState one_item_quiz(const QString& marker, const QStringList& answers)
{
    EngineState state;
    state.paths = paths_in(fuzz::program_folder());
    state.header.test_id = state.header.part_number = "70246";
    state.quiz.quiz_size = 1;
    state.quiz.ask_order = {1};
    state.quiz.record_step = 1;
    state.quiz.quiz_position = 1;
    question_record& item = state.question_table[1];
    item.diagrams[0] = marker;
    std::ranges::copy(answers, item.answers.begin());
    return state;
}

/// What the program started for the item on screen leaves in its answer file after it was started, graded.
Grade grade_left_answer(EngineState& state, const QByteArray& bytes, bool consumed)
{
    CompanionTask task(state.question_table[1], state.paths);
    require(task.claim().claim == CompanionTask::Claim::ours, "a task of one copy alone is its own");
    task.note_start();
    fuzz::put_file(answer_file(state.question_table[1], state.paths), bytes);
    const Grade grade = check_answer(state, task.answer());
    require(!task.consume() && QFile::exists(answer_file(state.question_table[1], state.paths)) != consumed,
            "a verdict is graded once, and a router's report stays");
    return grade;
}

} // namespace

/// Settings are read before a quiz and saved after it; a damaged line may cost only itself.
void feed_settings(const QByteArray& bytes)
{
    static int inputs = 0;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kavlo/";
    QDir().mkpath(folder);
    {
        QFile file(folder + "rarodaraz.ini");
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush(),
                "the settings can be put");
        // QSettings keeps the files that it has read, and takes one for new only if its time or size differs.
        require(file.setFileTime(QDateTime::fromSecsSinceEpoch(++inputs * 60), QFileDevice::FileModificationTime),
                "the settings are dated");
    }

    // These keys are saved below.
    std::vector<PlainEntry> entries = plain_entries(QString::fromUtf8(bytes), 12);
    std::erase_if(entries, [](const PlainEntry& entry) {
        return QStringList{"savedfont", "savedfontname", "email"}.contains(entry.key);
    });
    const auto all_read = [&] {
        return std::ranges::all_of(entries, [](const PlainEntry& entry) {
            return SettingsSection("rarodaraz", entry.section).read(entry.key, "missing") == entry.value;
        });
    };
    require(all_read(), "every plain setting is read as it stands");

    DisplaySettings display = load_display_settings();
    display.saved_font = 14;
    std::ignore = save_font(display);
    std::ignore = save_email("ann@kavlo.example");
    require(load_display_settings().saved_font == 14 && load_email() == "ann@kavlo.example",
            "the settings that were saved are read back");
    require(all_read(), "saving settings keeps every plain one");
}

/// The history page gets the new entry after its first line, and its earlier page is kept in "temp.hist".
void feed_history(const QByteArray& bytes)
{
    EngineState state;
    state.paths = paths_in(fuzz::program_folder());
    state.header.test_id = "70116";
    state.header.product_name = "A+ Practice";
    state.quiz.student_name = "ANN";
    state.quiz.quiz_choice = QuizChoice::B;
    const QuizResults results{.right_count = 1,
                              .quiz_size = 2,
                              .percent = 50,
                              .module_results = {{" 50% (1/2)", "Modems"}},
                              .wrong_list = {}};
    fuzz::put_file(history_file(state), bytes);

    require(!save_history(state, results, QDateTime(QDate(2026, 12, 29), QTime(20, 15))), "a history can be added to");
    const QByteArray page = read_file(history_file(state)).bytes;
    const QByteArray ended = bytes.endsWith('\n') ? bytes : bytes + "\r\n";
    const QByteArray head = ended.left(ended.indexOf('\n') + 1);
    const QByteArray tail = ended.mid(head.size());
    require(page.startsWith(head) && page.endsWith(tail) &&
                page.mid(head.size(), page.size() - head.size() - tail.size()).contains("Quiz B - Results"),
            "the new entry follows the first line, and all else stays but for a line break at the end");
    require(read_file(state.paths.user_dir + "temp.hist").bytes == bytes, "the earlier page is kept");
}

/// "oem.oem", then the install log.
void feed_branding(const QByteArray& bytes)
{
    const QList<QByteArray> files = fuzz::parts(bytes, 2);
    const QString folder = fuzz::program_folder();
    fuzz::put_file(folder + "oem.oem", files[0]);
    fuzz::put_file(folder + "standard.log", files[1]);

    EngineState state;
    state.command_line = "70116";
    state.paths = paths_in(folder);
    require(start_up(state), "the test starts whatever the edition");
    require(state.branding.comment_address.contains('@'), "feedback mail has an address");
    require(!is_rvk_edition(state.branding) || files[1].toLower().contains("rvk"), "only the log makes the partner");
}

/// What the maker's site says of its latest release, as "Version.txt" keeps it.
void feed_version(const QByteArray& bytes)
{
    for (const char* release : {"5.12", "0", ""}) {
        if (compare_releases(bytes, release) == UpdateOutcome::update_available)
            require(!bytes.contains('<'), "an error page announces no release");
    }
}

/// A drag-and-drop item's and a dialog task's verdict in "Answer", "Result"; only "Success" is right.
void feed_answer_file(const QByteArray& bytes)
{
    for (const char* marker : {"xxxdnd", "xxxmssim"}) {
        EngineState state = one_item_quiz(marker, {"1"});
        if (grade_left_answer(state, bytes, true) == Grade::right)
            require(bytes.contains("Success"), "only a success is right");
    }
}

/// The router simulator's report, section "general" of its answer file, graded by the expected lines.
void feed_router_report(const QByteArray& bytes)
{
    EngineState state = one_item_quiz(
        "xxsim", {"[hostname]Oslo", "vty_login=true", "[e0_ip_address_and_subnet_mask]10.0.0.1 255.0.0.0"});
    if (grade_left_answer(state, bytes, false) == Grade::right)
        require(bytes.toLower().contains("oslo"), "a router that is not named as the task says is wrong");
}

/// The practice test's command line, and those of the companion programs, which name their task file.
void feed_command_line(const QByteArray& bytes)
{
    const QString command_line = QString::fromUtf8(bytes);
    EngineState state;
    state.command_line = command_line;
    if (select_test_bank(state))
        require(state.header.test_id == test_id_of(command_line) && state.header.question_count > 0,
                "the test loaded is the one named");

    const QString folder = fuzz::program_folder();
    const QString name = command_line.trimmed();
    const auto inside = [&](const QString& file, const QString& wanted) {
        return QFileInfo(QDir::cleanPath(file)).absolutePath() == QDir::cleanPath(wanted);
    };
    if (!load_question(folder, name, picture_fault).failure)
        require(inside(folder + name + ".ini", folder), "a drag-and-drop task comes from the program folder");
    if (!load_dialog_task(folder + "Sims/", name).failure)
        require(inside(folder + "Sims/" + name, folder + "Sims"), "a dialog task comes from its folder");
    std::ignore = router_for_lab(name);
}

/// The typed name as it goes into file names.
void feed_student_name(const QByteArray& bytes)
{
    const QString typed = QString::fromUtf8(bytes);
    const QString name = normalised_name(typed);
    require(!name.trimmed().isEmpty() && normalised_name(name) == name, "a name is normal once");
    require(name.toUtf8().size() <= most_name_bytes, "a name fits into a file's name");
    const QList<uint> codes = name.toUcs4();
    require(std::ranges::all_of(
                codes, [](uint code) { return code == ' ' || QChar::isLetterOrNumber(code) || QChar::isMark(code); }),
            "a name has letters, their marks, digits and blanks only, so it stays in its folder");
    if (typed.toUtf8().size() > most_name_bytes)
        return; // It is cut short.

    static const QRegularExpression plain(QRegularExpression::anchoredPattern("[A-Za-z0-9 ]*[A-Za-z0-9][A-Za-z0-9 ]*"));
    if (typed.contains(plain))
        require(name == typed.toUpper(), "a plain name keeps the files that it has");
    const std::set<uint> kept(codes.begin(), codes.end());
    for (const uint code : typed.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (QChar::isLetter(code) || QChar::isDigit(code))
            require(kept.contains(QChar::toUpper(code)), "a name keeps its letters and digits");
    }
}
