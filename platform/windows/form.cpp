#include "platform/windows/form.h"

#include <QKeyEvent>
#include <QScreen>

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

void center_form(QWidget& window)
{
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QRect screen = window.screen()->availableGeometry();
    const QPoint corner = screen.center() - window.rect().center();
    window.move(std::max(corner.x(), screen.left()), std::max(corner.y(), screen.top()));
}
