/*
 * Prepares the shared state before any window uses it: the bank is loaded, then branding and
 * display settings are read and the rows are dealt into quizzes. Separate functions test the
 * user's folder and note the dates of use in the settings store. They are not part of start_up, so
 * its caller decides whether to run them.
 */
#include "core/start_up.h"

#include "core/asking.h"
#include "core/catalogue.h"
#include "core/user_settings.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr const char* partner_tag = "rvk";

/// "oem.oem" holds the OEM's code, then either a word or the address that gets a copy of feedback mail.
Branding read_branding(const QString& app_path)
{
    Branding branding;
    if (const FileContents oem = read_file(app_path + "oem.oem"); !oem.failure) {
        // Splitting gives at least one entry even for an empty file, so lines[0] exists. The
        // second line may be missing, and value(1) then gives an empty word.
        const QStringList lines = QString::fromUtf8(oem.bytes).split('\n');
        const QString word = lines.value(1).trimmed();
        branding.partner_code = lines[0].trimmed();
        // A file without a second line also sets the flag, since an empty word differs from the
        // one compared.
        branding.oem_flag = word.toUpper() != "KAVLO";
        if (word.contains('@'))
            branding.comment_address = word;
    }

    const QString install_log = QString::fromUtf8(read_file(app_path + "standard.log").bytes);
    // The tag must begin a word but need not end it. This comes after "oem.oem" is read, so a
    // match replaces the code found there.
    if (!install_log.isEmpty() && install_log.toLower().contains(QRegularExpression(QString("\\b") + partner_tag))) {
        branding.partner_edition = true;
        branding.partner_code = partner_tag;
    }
    return branding;
}

} // namespace

Paths paths_in(const QString& program_folder)
{
    // The folder must come with its trailing separator, because names are appended to it directly.
    return {.app_path = program_folder,
            .data_dir = program_folder + "standard.dat/",
            .user_dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/kavlo/",
            .site = KAVLO_SITE};
}

bool start_up(EngineState& state)
{
    // This has to come first: the quiz size below is worked out from the header that it fills.
    if (!select_test_bank(state))
        return false;

    state.study_saver_mode = state.command_line.startsWith("aaaa");
    state.branding = read_branding(state.paths.app_path);
    state.display = load_display_settings();
    // With four quizzes, rows 1 to 5 get the groups 1, 2, 3, 4 and 1.
    for (int row = 1; row <= max_questions; ++row) {
        state.question_table[row].question_no = row;
        state.question_table[row].quiz_group = (row - 1) % quiz_count + 1;
    }
    // The division drops a remainder so that all quizzes are equally long. With four quizzes, 103
    // questions give a size of 25 and a count of 100.
    state.quiz.quiz_size = state.header.question_count / quiz_count;
    state.header.question_count = state.quiz.quiz_size * quiz_count;
    return true;
}

bool is_rvk_edition(const Branding& branding)
{
    return branding.partner_edition && branding.partner_code == partner_tag;
}

QString logo_file(const EngineState& state)
{
    return state.paths.app_path + (is_rvk_edition(state.branding) ? "rvkwebpick.jpg" : "oemsplash.gif");
}

MaybeFailure probe_user_folder(const QString& user_dir)
{
    // The mark is left once. Each later start only tries a file, since one that reached the disk would slow it.
    constexpr const char* mark = "This folder can be written.\r\n";
    // The result is not needed: if the folder could not be made, trying a file in it fails next.
    QDir().mkpath(user_dir);
    if (MaybeFailure failure = try_new_file_in(user_dir, mark))
        return failure;
    const QString probe = user_dir + "file.wrt";
    return QFile::exists(probe) ? MaybeFailure{} : write_file(probe, mark);
}

MaybeFailure record_usage_dates(const QString& test_id, QDate today)
{
    const SettingsSection settings = test_settings(test_id);
    const QString date = today.toString(Qt::ISODate);
    if (settings.read("last_used") == date)
        return {};
    // The stored first date is written back unchanged; today's date stands in when there is none
    // yet.
    return settings.write({{"first_used", settings.read("first_used", date)}, {"last_used", date}});
}
