/*
 * Runs a full-screen slide show of questions while a logo panel drifts along the bottom. FadeTimer
 * ticks once a second and asks cycle for the next step: fade in the question, show the answers,
 * mark the right ones, fade out, next card. Texts and positions are set while the card is black on
 * black, and the later steps only recolour labels. One animation, fading, serves both fades
 * through the shared list fading_labels. A key press or a real pointer movement ends it.
 */
#include "setup/windows/study_saver.h"

#include "core/asking.h"
#include "core/start_up.h"
#include "core/text.h"
#include "platform/windows/controls.h"

#include <QMouseEvent>
#include <QScreen>

using namespace std::chrono_literals;

namespace {

constexpr QColor marking_green(0, 204, 0);

// Changes one colour of the label's palette and keeps the others, so text and background can be
// recoloured independently.
void set_role(QLabel* label, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(role, colour);
    label->setPalette(palette);
}

/// Gives a label the height that its text needs, and returns its lower edge.
int place(QLabel* label, int left, int top, int width)
{
    // The height depends on the font and the text, so both must be set before this call.
    label->setGeometry(left, top, width, label->heightForWidth(width));
    return label->geometry().bottom();
}

} // namespace

StudySaver::StudySaver(const Session& session)
    : state(session.state), cycle(start_cycle(load_saver_settings(), state.header.question_count, session.random)),
      lblQuestnum(make_card_label("lblQuestnum")), lblQuestion(make_card_label("lblQuestion")),
      logo_panel(make_logo_panel())
{
    setObjectName("Security");
    setWindowTitle("Kavlo Study Saver");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowState(Qt::WindowFullScreen);
    set_colours(this, Qt::black, Qt::black);
    setCursor(Qt::BlankCursor);
    // Without tracking, move events arrive only while a mouse button is held down.
    setMouseTracking(true);
    lblQuestnum->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // One label for each possible answer is made here and reused for all cards; those a question
    // does not need are hidden.
    for (int slot = 0; slot < max_answers; ++slot)
        lblAnswer << make_card_label(numbered("lblAnswer", slot + 1));
    // The first card is laid out from the window's width and height, so the size has to be set
    // before it.
    resize(screen()->size());
    show_saver_question();

    fading.setDuration(900);
    connect(&fading, &QVariantAnimation::valueChanged, this, [this](const QVariant& colour) {
        for (QLabel* label : std::as_const(fading_labels))
            set_role(label, QPalette::WindowText, colour.value<QColor>());
    });
    connect(&FadeTimer, &QTimer::timeout, this, &StudySaver::FadeTimer_Timer);
    connect(&scrolllogo, &QTimer::timeout, this, &StudySaver::scrolllogo_Timer);
    FadeTimer.start(1s);
    scrolllogo.start(20ms);
}

QLabel* StudySaver::make_card_label(const QString& name)
{
    QLabel* label = make_wrapped_label(name);
    label->setParent(this);
    label->setAttribute(Qt::WA_NoMousePropagation); // Only a move over the black area ends the saver.
    set_colours(label, Qt::black, Qt::black);
    label->setIndent(8); // Keeps a marked answer's letter off the edge of its green.
    return label;
}

QWidget* StudySaver::make_logo_panel()
{
    const bool partner = is_rvk_edition(state.branding);
    QLabel* caption = make_label("Label1", partner ? "" : "Showing Questions From:", Qt::AlignCenter);
    set_font(caption, 8.25, Weight::normal, "Arial");
    set_colours(caption, Qt::white, Qt::red);
    QLabel* lblTestinfo = make_label("lblTestinfo", state.header.test_title, Qt::AlignCenter);
    set_font(lblTestinfo, 9.75, Weight::bold);
    QLabel* notice = make_label("Label3", "Kavlo Practice Tests", Qt::AlignCenter);
    set_font(notice, 7, Weight::bold);
    QLabel* logo = make_picture("Image1", logo_file(state), {182, 63});

    QWidget* panel = make_panel("Picture1", column({logo, caption, lblTestinfo, notice}));
    panel->layout()->setContentsMargins(8, 4, 8, 4);
    panel->layout()->setSpacing(0);
    panel->setParent(this);
    panel->setAttribute(Qt::WA_NoMousePropagation);
    panel->resize(twips(4815, 1815).expandedTo(panel->sizeHint()));
    set_colours(panel, Qt::white, Qt::black);
    return panel;
}

const question_record& StudySaver::question() const
{
    // Looked up afresh on each call, so it follows cycle to the next card without any copy to
    // update.
    return state.question_table[saver_question(cycle)];
}

void StudySaver::FadeTimer_Timer()
{
    switch (next_second(cycle)) {
    case SaverStep::wait:
        break;
    case SaverStep::fade_in_question:
        return fade_in_question();
    case SaverStep::show_answers:
        return show_saver_answers();
    case SaverStep::mark_correct_answers:
        return mark_correct_answers();
    case SaverStep::fade_out_card:
        return fade_out_card();
    case SaverStep::next_card:
        return show_saver_question();
    }
}

/// Sets the whole card, black on black. The later steps only change its colours.
void StudySaver::show_saver_question()
{
    // Jumps a fade that is still running to its last colour, which is black after a fade-out.
    // Otherwise the new text could appear in a half-faded colour.
    fading.setCurrentTime(fading.duration());
    lblQuestnum->setText(with_blank(saver_question(cycle)) + ". ");
    lblQuestion->setText(html_to_text(question().stem));
    for (int slot = 0; slot < max_answers; ++slot) {
        lblAnswer[slot]->setText(answer_letter(slot) + QString(".  ") + html_to_text(question().answers[slot]));
        lblAnswer[slot]->setVisible(slot < answer_count(question()));
    }
    lay_out_card();
}

/// A card that would run into the logo panel is set in smaller type until it fits.
void StudySaver::lay_out_card()
{
    constexpr double smallest = 8;
    SaverFonts fonts = saver_fonts(question(), size());
    // stack_labels both places the labels and returns the lowest edge, so the last pass is the
    // layout that stays. The limit leaves room for the logo panel and 8 pixels.
    while (stack_labels(fonts) > height() - logo_panel->height() - 8) {
        // Only the larger type shrinks until the two meet, then both do: 20 and 14 become 19 and
        // 14, while 14 and 14 become 13 and 13. The loop gives up when the next size would be
        // below 8, and the card stays as last placed.
        const double largest = std::max(fonts.question, fonts.answers) - 1;
        if (largest < smallest)
            break;
        fonts = {std::min(fonts.question, largest), std::min(fonts.answers, largest)};
    }
}

int StudySaver::stack_labels(const SaverFonts& fonts)
{
    set_font(lblQuestnum, fonts.question, Weight::bold, "Arial");
    set_font(lblQuestion, fonts.question, Weight::bold, "Arial");
    // Measured after set_font, because the advance depends on the font. A long number widens this
    // column and moves the question text to the right by the same amount.
    const int number_width =
        std::max(twips(1305), lblQuestnum->fontMetrics().horizontalAdvance(lblQuestnum->text()) + 2);
    place(lblQuestnum, twips(300), twips(175), number_width);
    const int text_left = twips(330) + number_width;
    int bottom = place(lblQuestion, text_left, twips(175), width() - text_left - twips(100));

    // On a window 1920 pixels wide the margin is 174, which leaves 1572 for each answer.
    const int margin = width() / 11;
    // Hidden answers are skipped, so they add nothing to the height that lay_out_card tests. The
    // gap above the first answer is wider than those between answers.
    for (int slot = 0; slot < answer_count(question()); ++slot) {
        set_font(lblAnswer[slot], fonts.answers, Weight::normal, "Arial");
        bottom = place(lblAnswer[slot], margin, bottom + twips(slot == 0 ? 500 : 300), width() - 2 * margin);
    }
    return bottom;
}

void StudySaver::fade_in_question()
{
    // Over the 900 ms of the fade, the text is red at about 300 ms, yellow at about 600 ms and
    // white at the end.
    fade({{0, QColor(Qt::black)}, {0.33, QColor(Qt::red)}, {0.67, QColor(Qt::yellow)}, {1, QColor(Qt::white)}},
         {lblQuestnum, lblQuestion});
}

void StudySaver::show_saver_answers()
{
    for (QLabel* label : std::as_const(lblAnswer))
        set_role(label, QPalette::WindowText, Qt::white);
}

void StudySaver::mark_correct_answers()
{
    // White on this green is hard to read across a room, so the marked answers turn black.
    for (const int slot : accepted_slots(question())) {
        set_role(lblAnswer[slot], QPalette::Window, marking_green);
        set_role(lblAnswer[slot], QPalette::WindowText, Qt::black);
    }
}

void StudySaver::fade_out_card()
{
    // fade changes only the text colour, so the green backgrounds must be cleared here first.
    // Marked answers, whose text is black by now, start from white like the others.
    for (QLabel* label : std::as_const(lblAnswer))
        set_role(label, QPalette::Window, Qt::black);
    fade({{0, QColor(Qt::white)}, {1, QColor(Qt::black)}}, lblAnswer + QList{lblQuestnum, lblQuestion});
}

void StudySaver::fade(const QVariantAnimation::KeyValues& colours, const QList<QLabel*>& labels)
{
    // Emptied first because setKeyValues can emit valueChanged at once, for the point where the
    // last fade stopped. With no labels listed, nothing flashes in that colour; the new ones are
    // entered just before the start.
    fading_labels.clear();
    fading.stop();
    fading.setKeyValues(colours);
    fading_labels = labels;
    fading.start();
}

void StudySaver::scrolllogo_Timer()
{
    // The position is kept in twips and converted only for the move, so rounding does not add up.
    // At one step every 20 ms the panel covers 250 twips a second.
    logo_left -= 5;
    // Once the panel is wholly past the left edge, it comes in again from the right edge.
    if (twips(logo_left) <= -logo_panel->width())
        logo_left = width() * twips_per_pixel;
    logo_panel->move(twips(logo_left), logo_panel->y());
}

void StudySaver::end_the_saver()
{
    close_windows_titled("kavlo_study_saver");
    close();
}

void StudySaver::keyPressEvent(QKeyEvent*)
{
    end_the_saver();
}

void StudySaver::mouseMoveEvent(QMouseEvent* event)
{
    // The first event only says where the pointer lies.
    const QPoint pointer = event->globalPosition().toPoint();
    // exchange stores the new position and returns the old one. The first event finds none and is
    // compared with itself, so nothing happens. If it lay at (500, 300), another event there is
    // ignored too, and one at (501, 300) ends the saver.
    if (std::exchange(last_pointer, pointer).value_or(pointer) != pointer)
        end_the_saver();
}

void StudySaver::resizeEvent(QResizeEvent*)
{
    logo_panel->move(width() - logo_panel->width() - twips(30), height() - logo_panel->height() - twips(30));
    // Takes over the panel's new place in twips, so that the next scroll step goes on from there
    // instead of jumping back.
    logo_left = logo_panel->x() * twips_per_pixel;
    // Fonts, widths and the height limit all come from the window's size, so the card is laid out
    // again.
    lay_out_card();
}
