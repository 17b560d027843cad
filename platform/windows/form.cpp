#include "platform/windows/form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

/// What a title bar and borders may take around a window, as the common desktops draw them.
constexpr QSize frame_allowance(8, 40);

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
        screen = QGuiApplication::primaryScreen();
    return (screen->availableGeometry().size() - frame_allowance).expandedTo({1, 1});
}

void center_form(QWidget& window)
{
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    if (window.minimumSize() != window.maximumSize()) {
        const QSize room = room_on_screen(window.screen());
        window.setMinimumSize(window.minimumSize().boundedTo(room));
        window.resize(window.size().boundedTo(room));
    }
    const QRect screen = window.screen()->availableGeometry();
    const QPoint corner = screen.center() - QRect({}, window.size() + frame_allowance).center();
    window.move(std::max(corner.x(), screen.left()), std::max(corner.y(), screen.top()));
}
