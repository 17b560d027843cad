/*
 * Shows the questions as shuffled flash cards, with one button that alternates between revealing
 * the answer and going on. Each press moves the deck forward, and show_card then redraws both the
 * text and the button from the deck's state. When the deck runs out, the window says so and emits
 * completed; it does not close itself.
 */
#include "setup/windows/sec_form.h"

#include "platform/windows/controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

Security::Security(const Session& session)
    : Form("Security"), session(session), deck(shuffled_deck(session.state.header.question_count, session.random)),
      card(named<QPlainTextEdit>("Text1")), cmd_main(make_button("cmd_main", {}, [this] { cmd_main_Click(); }))
{
    setWindowTitle("Flash Cards");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    set_colours(this, kavlo_blue, Qt::white);

    QLabel* title = make_label("Label2", "Flash Cards", Qt::AlignCenter);
    set_font(title, 20.25, Weight::bold, "Arial");
    set_colours(card, Qt::white, Qt::black); // Its scroll bar draws its arrows in the text colour of the blue window.
    card->setReadOnly(true);
    // Must follow setReadOnly, which sets these flags itself and would leave the text selectable
    // with the mouse.
    card->setTextInteractionFlags(Qt::NoTextInteraction);
    card->setContextMenuPolicy(Qt::NoContextMenu);
    card->setFocusPolicy(Qt::NoFocus);
    card->document()->setDocumentMargin(10);
    QPushButton* exit = make_button("Command3", "Exit", [this] { emit exit_requested(); });
    cmd_main->setMinimumSize(twips(2655, 495));
    exit->setMinimumSize(twips(1575, 495));
    for (QWidget* control : std::initializer_list<QWidget*>{card, cmd_main, exit})
        set_font(control, 12, Weight::bold, "Arial");

    setLayout(column({title, card, row({cmd_main, Stretch{}, exit})}));
    layout()->setContentsMargins(24, 8, 24, 14);
    resize(twips(9165, 6930));
    set_default_button(cmd_main);
    focus_default_button();
    // cmd_main was made without a caption, so this call supplies it along with the first card.
    show_card();
}

void Security::cmd_main_Click()
{
    // advance returns false once nothing is left to show, which leads to the closing message.
    if (advance(deck)) {
        show_card();
        return;
    }
    session.tell(this, "All flash cards completed", "Flash Cards Completed");
    emit completed();
}

void Security::show_card()
{
    card->setPlainText(card_text(deck, session.state.question_table));
    // The caption names what the next press will do, so it is the opposite of what the card shows
    // now.
    cmd_main->setText(deck.answer_shown ? "Show Next Question" : "Show Answer");
}

/// The card never has the focus, so the keys that scroll it arrive here.
void Security::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_PageDown)
        card->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (event->key() == Qt::Key_PageUp)
        card->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    else
        Form::keyPressEvent(event);
}

void Security::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pen is centred on the window's edge, so about half of its 5 pixels is clipped. The
    // layout margins keep the controls clear of the rest.
    painter.setPen(QPen(kavlo_navy, 5));
    painter.drawRect(rect());
}
