/*
 * Builds the page of the question on screen as one HTML string. build_question_html settles the
 * question's kind once, then joins style, tab picture, numbered stem, inputs, instructions and the
 * optional exhibit, diagram and tutor sections. Ticks and typed text come from the question
 * record, which quest::read_inputs fills from the page; the two sides agree through radio_input,
 * text_input and check_input(), so both must keep using them.
 */
#include "quiz/html_question.h"

#include "core/asking.h"
#include "core/text.h"
#include "quiz/answer_kind.h"
#include "quiz/page_parts.h"

namespace {

QString build_tab_strip(const Paths& paths)
{
    return "<div><img src=\"" + in_data_dir(paths, "Question_active.gif") + "\"></div>";
}

// Radio buttons share one name, so choosing one clears the others; check boxes have a name each,
// so several can be ticked.
QString choice_inputs(const question_record& question, bool radio, const Paths& paths)
{
    QString html;
    for (int slot = 0; slot < answer_count(question); ++slot) {
        const QString number = QString::number(slot + 1);
        // Slot 2 gives name radio1 with value V3, or name ans3 with value 3.
        const QString attributes = radio ? QString("type=radio name=%1 value=V%2").arg(radio_input, number)
                                         : QString("type=checkbox name=%1 value=%2").arg(check_input(slot), number);
        html += "<input " + attributes + " accesskey=" + answer_letter(slot).toLower() +
                (question.selected[slot] ? " checked>" : ">") + answer_letter(slot) + ".\t" +
                with_picture_path(question.answers[slot], paths) + "</option><br>";
    }
    return html;
}

QString inputs(const question_record& question, AnswerKind kind, const Paths& paths)
{
    // A WinSim item gets radio buttons too, as only Check_Box makes the second argument false.
    if (kind == AnswerKind::Radio_Button || kind == AnswerKind::WinSim || kind == AnswerKind::Check_Box)
        return choice_inputs(question, kind != AnswerKind::Check_Box, paths);
    if (kind != AnswerKind::Fill_In)
        return {};
    // One arg() call fills both places, so a %1 typed by the student is not taken for a place
    // marker. Escaping keeps a typed quote from ending the value early.
    return QString("<p align=center><input type=text name=%1 size=40 value=\"%2\"></p>"
                   "<p align=center><b>Please Type Answer In Box Above</b></p>")
        .arg(text_input, question.typed_answer.toHtmlEscaped());
}

QString instruction_line(const question_record& question, AnswerKind kind, bool show_answer_count)
{
    const char* select_one = show_answer_count ? "Select the 1 Best Answer." : "Select the correct answer.";
    const char* simulate = "Complete the Task Using the Simulator";
    switch (kind) {
    case AnswerKind::Radio_Button:
        return select_one;
    case AnswerKind::Check_Box:
        return show_answer_count ? QString("Select the %1 best answers.").arg(correct_count(question))
                                 : "Select the correct answers.";
    case AnswerKind::Fill_In:
        return "Type the answer into the box";
    case AnswerKind::Drag_Drop:
        return "Click the Next button when finished";
    case AnswerKind::WinSim:
        return QString(simulate) + "<br>" + select_one;
    default:
        return simulate;
    }
}

} // namespace

QString check_input(int slot)
{
    return "ans" + QString::number(slot + 1);
}

FileContents read_q_bottom(const Paths& paths)
{
    return read_file(paths.app_path + "q_bottom.ini");
}

QString build_question_html(const EngineState& state)
{
    const question_record& question = current_record(state);
    const AnswerKind kind = answer_kind(question, state.options);

    // Only the first exhibit slot gets a link on the page; quest::show_buttons_for offers the text
    // files of all slots as buttons.
    const QString exhibit = question.exhibits[0].trimmed().isEmpty() ? QString() : exhibit_link(0);
    const QString attachments = exhibit + diagram_section(question, state.paths);
    const QString tutor = tutor_section(question, state);
    QString notice;
    // The sections are built before the line that announces them, because their being empty
    // decides whether the notice appears.
    if (!attachments.isEmpty())
        notice += "<br><b>Please Scroll Down to See Exhibits and/or Diagrams</b>";
    if (!tutor.isEmpty())
        notice += "<br><b>Please Scroll Down to See Online Tutor</b>";

    return style_block(state.display) + build_tab_strip(state.paths) + "<p>" + with_blank(state.quiz.quiz_position) +
           ".) " + with_picture_path(question.stem, state.paths) + "</p>" + inputs(question, kind, state.paths) +
           "<p align=center style='margin-top:24px'>" +
           instruction_line(question, kind, state.options.show_answer_count) + notice + "</p>" + attachments + tutor;
}
