#include "platform/windows/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

/// What a title bar and borders may take around a window, as the common desktops draw them.
constexpr QSize frame_allowance(8, 40);

/// A window whose controls need more than the room keeps them as they are, in a pane that scrolls to the one in focus.
void scroll_within_room(QWidget& window, QSize room, QSize least)
{
    QWidget* focus = window.focusWidget();
    auto* content = new QWidget;
    content->setObjectName(window.objectName() + "_content");
    content->setLayout(window.layout()); // Takes the layout and its controls from the window, and their focus.
    content->setMinimumSize(least);
    auto* pane = new QScrollArea;
    pane->setObjectName(window.objectName() + "_pane");
    pane->setFrameShape(QFrame::NoFrame);
    pane->setFocusPolicy(Qt::NoFocus);
    pane->setWidgetResizable(true);
    pane->setWidget(content);
    // Also once the pane is laid out: a window that is shown gets the focus first, and its size after.
    const auto show_focus = [pane] {
        QWidget* focus = pane->window()->focusWidget();
        if (focus && pane->widget()->isAncestorOf(focus))
            pane->ensureWidgetVisible(focus);
    };
    QObject::connect(qApp, &QApplication::focusChanged, pane, show_focus);
    QObject::connect(pane->verticalScrollBar(), &QScrollBar::rangeChanged, pane, show_focus);
    QObject::connect(pane->horizontalScrollBar(), &QScrollBar::rangeChanged, pane, show_focus);
    auto* whole = new QVBoxLayout(&window);
    whole->setContentsMargins({});
    whole->addWidget(pane);
    if (focus)
        focus->setFocus();

    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize size =
        window.size()
            .expandedTo(least)
            .grownBy({0, 0, least.height() > room.height() ? bar : 0, least.width() > room.width() ? bar : 0})
            .boundedTo(room);
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(size);
    else
        window.resize(size);
}

} // namespace

Form::Form(const char* name)
{
    setObjectName(name);
}

void Form::set_default_button(QPushButton* button)
{
    if (default_button)
        default_button->setDefault(false);
    default_button = button;
    button->setDefault(true);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (!button)
        button = default_button;
    // A key held down a little too long must not answer the questions that follow.
    if (button && button->isVisible() && !event->isAutoRepeat())
        button->click();
}

QSize room_on_screen(const QScreen* screen)
{
    if (!screen)
        screen = QApplication::primaryScreen();
    return (screen->availableGeometry().size() - frame_allowance).expandedTo({1, 1});
}

void center_form(QWidget& window)
{
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QSize room = room_on_screen(window.screen());
    const bool fixed = window.minimumSize() == window.maximumSize();
    if (QLayout* layout = window.layout()) {
        // A window that may be resized can shrink as far as its layout can, down to its own least size; a layout
        // counts controls that are still to be hidden, so both must lack the room.
        const QSize least = fixed ? window.size() : layout->totalMinimumSize();
        const QSize below = fixed ? least : window.minimumSize();
        if ((least.width() > room.width() && below.width() > room.width()) ||
            (least.height() > room.height() && below.height() > room.height()))
            scroll_within_room(window, room, least);
    }
    if (!fixed) {
        window.setMinimumSize(window.minimumSize().boundedTo(room));
        window.resize(window.size().boundedTo(room));
    }
    const QRect screen = window.screen()->availableGeometry();
    const QPoint corner = screen.center() - QRect({}, window.size() + frame_allowance).center();
    window.move(std::max(corner.x(), screen.left()), std::max(corner.y(), screen.top()));
}
