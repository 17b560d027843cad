/*
 * Builds the page shown once a question is answered, as a chain of HTML pieces. The explanation
 * and reference form the core; the question with its answers goes before them, and the grade above
 * or below, unless the item belongs to a companion program that keeps its exchange data in the
 * answers. The footer follows with the question's number, exhibit links, diagrams and tutor
 * section. The page also carries one web address, picked from the body.
 */
#include "quiz/html_answer.h"

#include "core/asking.h"
#include "core/text.h"
#include "quiz/answer_kind.h"
#include "quiz/page_parts.h"
#include "quiz/question_aids.h"

#include <QRegularExpression>

namespace {

QString verdict(const question_record& question, const QString& given_answer)
{
    switch (question.answer_state) {
    case AnswerState::right:
        return "<span style='color:#17692f'>Correct.</span><br>The answer(s): ";
    case AnswerState::wrong:
        // A typed answer goes into HTML, so it is escaped: a typed "<b>" is shown as text and does
        // not change the page.
        return "<span style='color:#b3261e'>Incorrect.  Your answer was: " + given_answer.toHtmlEscaped() +
               "</span><br>The correct answer(s): ";
    default:
        return "The correct answer(s): ";
    }
}

QString grade_lines(const question_record& question, const QString& given_answer, const Paths& paths)
{
    // For a fill-in question only the first accepted answer is shown, even if others count as
    // right too. There must be at least one.
    const QString key = is_fill_in(question)
                            ? with_picture_path(question.answers[accepted_slots(question).at(0)], paths)
                            : answer_letters(question.correct);
    return "<b>" + verdict(question, given_answer) + key + "</b>";
}

QString question_with_answers(const question_record& question, const Paths& paths)
{
    QString html = with_picture_path(question.stem, paths);
    // The answers of a fill-in question are its key, not options to choose from, so they are not
    // listed here.
    for (int slot = 0; !is_fill_in(question) && slot < answer_count(question); ++slot)
        html += QString("<br>") + answer_letter(slot) + ".)  " + with_picture_path(question.answers[slot], paths);
    return html;
}

QString last_web_address(const QString& html)
{
    static const QRegularExpression address(R"(https?://[^\s<>"]+)", QRegularExpression::CaseInsensitiveOption);
    QString last;
    // Each match replaces the one before, so the last address wins. As the reference is appended
    // after the explanation, an address in it goes first.
    for (const auto& match : address.globalMatch(html_to_text(html)))
        last = match.captured();
    return last;
}

QString footer(const question_record& question, const EngineState& state)
{
    QString html = "<p style='color:#555555'> QID: " + QString::number(question.question_no) + ' ' +
                   state.header.product_name + " v" + state.header.release + "</p>";
    for (int slot = 0; slot < max_attachments; ++slot) {
        if (is_text_exhibit(question.exhibits[slot]))
            html += exhibit_link(slot);
    }
    return html + diagram_section(question, state.paths) + tutor_section(question, state);
}

} // namespace

AnswerPage build_answer_page(const EngineState& state, int row)
{
    const question_record& question = state.question_table[row];
    QString body = with_picture_path(question.explanation, state.paths);
    if (!question.reference.isEmpty())
        body += "<br><br>" + question.reference;

    // The "answers" of a companion program's item are its exchange data, not something to show.
    const bool shows_question = special_kind(question).value_or(AnswerKind::WinSim) == AnswerKind::WinSim;
    if (shows_question)
        body = question_with_answers(question, state.paths) + "<br><br>" + body;
    // Taken before the grade is added, so that an address typed as an answer cannot become the
    // page's link.
    const QString web_link = last_web_address(body);

    if (shows_question) {
        const QString grade = grade_lines(question, state.quiz.given_answers[row], state.paths);
        body = state.display.answer_position == AnswerPosition::top ? grade + "<br><br>" + body
                                                                    : body + "<br><br>" + grade;
    }
    return {style_block(state.display) + "<p>" + body + "</p>" + footer(question, state), web_link};
}
