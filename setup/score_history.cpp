/*
 * Keeps a history page for each test and student, with the newest quiz directly below the header.
 * Header and entries each take one line of the file, and save_history relies on that to find where
 * a new entry goes. It rewrites the whole page from what it has just read and takes no lock
 * itself, so its caller must hold the results lock, as finish_quiz does. reset_user_history takes
 * that lock on its own.
 */
#include "setup/score_history.h"

#include "core/asking.h"
#include "core/text.h"
#include "platform/files.h"
#include "platform/process_lock.h"
#include "quiz/results_file.h"

#include <QFile>
#include <QLocale>

namespace {

/// The page names no character set, so all that is not ASCII is written as a character reference.
QByteArray as_page_line(const QString& html)
{
    // Going through UCS-4 joins surrogate pairs, so a character outside the basic plane becomes
    // one reference and not two. Code 233, for example, is written as an ampersand, #233 and a
    // semicolon.
    QByteArray line;
    for (const uint code : html.toUcs4())
        line += code < 128 ? QByteArray(1, static_cast<char>(code)) : "&#" + QByteArray::number(code) + ';';
    return line + "\r\n";
}

QString header_line(const EngineState& state)
{
    return "<html><center><h2> History Report for " + state.quiz.student_name + " </h2><h3> " +
           state.header.product_name +
           " </h3></center>Best Possible Result 100%<hr align=left width=100% size=15 NOSHADE COLOR=RED><hr>"
           "<p>&nbsp;</p></html>";
}

QString module_table(const std::vector<ModuleResult>& modules)
{
    if (modules.empty())
        return {};
    QString html = "<b> Module Results:</b><table border=0 cellpadding=0 cellspacing=0 "
                   "style=\"border-collapse: collapse\" bordercolor=#111111 width=50% id=AutoNumber1> <tr> "
                   "<td width=50 align=center><u>&nbsp;% </u></td>   <td><u>&nbsp;Exam Module </u></td></tr>";
    for (const auto& [result, name] : modules)
        html += "<tr><td  align=center>" + result + "</td><td>" + name + "</td></tr>";
    return html + "</table><p>&nbsp;</p>";
}

QString entry_line(QuizChoice choice, const QuizResults& results, const QDateTime& now)
{
    const QLocale locale;
    const QString label = asks_all_questions(choice) ? "Final Exam" : "Quiz " + quiz_letter(choice);
    // The percentage is also the width of the bar, so 75 draws it across 75% of the page. Day and
    // date follow the default locale at the time of saving, which makes them text to read and not
    // to parse back.
    return "<p><b> " + label + " - Results:</b><br>" + with_blank(results.percent) + "%&nbsp;&nbsp;(" +
           QString::number(results.right_count) + '/' + QString::number(results.quiz_size) +
           ")&nbsp;&nbsp;-&nbsp;&nbsp;Date: " + locale.dayName(now.date().dayOfWeek()) + ' ' +
           locale.toString(now, QLocale::ShortFormat) + "<hr align=left width=" + QString::number(results.percent) +
           "% size=15 NOSHADE COLOR=NAVY>" + module_table(results.module_results);
}

} // namespace

QString history_file(const EngineState& state)
{
    // The name is trimmed, so blanks typed around it lead to the same page.
    return state.paths.user_dir + "history." + state.header.test_id + '.' + state.quiz.student_name.trimmed() + ".htm";
}

HistoryView history_view(const EngineState& state, HistoryAsker asker)
{
    const QString file = history_file(state);
    // Just one of the two fields is filled: the file if it exists, otherwise the message.
    if (QFile::exists(file))
        return {.file = file};
    const QString& name = state.quiz.student_name;
    // A quiz that the time limit ended adds nothing to the history, so the results window says so.
    return {.none_yet = asker == HistoryAsker::set_up
                            ? "No history found for user " + name + ".  Please take a quiz first and try again."
                            : "There is no score history yet for " + name.trimmed() + "."};
}

MaybeFailure save_history(const EngineState& state, const QuizResults& results, const QDateTime& now)
{
    const QString path = history_file(state);
    // Only a page that does not exist is started afresh. One that exists but cannot be read ends
    // the call below, so that a new page does not replace the old entries.
    FileContents before = QFile::exists(path) ? read_file(path) : FileContents{as_page_line(header_line(state)), {}};
    if (before.failure)
        return before.failure;
    // The copy is a way back for the user. The new page is built in memory and does not depend on it.
    std::ignore = write_file(state.paths.user_dir + "temp.hist", before.bytes);

    // A final line break is added if needed, so the search below finds one. Without any, indexOf
    // would give -1 and the entry would land at 0, ahead of the header.
    QByteArray page = before.bytes.endsWith('\n') ? before.bytes : before.bytes + "\r\n";
    // A page of header and old entry becomes header, new entry, old entry.
    page.insert(page.indexOf('\n') + 1, as_page_line(entry_line(state.quiz.quiz_choice, results, now)));
    return write_file(path, page);
}

MaybeFailure reset_user_history(const EngineState& state)
{
    // Sharing the lock with finish_quiz keeps the removal from falling between its reading and its
    // writing of the history.
    ProcessLock lock(results_lock(state.paths));
    if (MaybeFailure busy = lock.take(results_lock_patience))
        return busy;
    // Both removals are tried even if the first one fails, but only the first failure is returned.
    const MaybeFailure results = remove_file(results_file(state));
    const MaybeFailure history = remove_file(history_file(state));
    return results ? results : history;
}
