#pragma once

#include <QPointer>
#include <QPushButton>

class QScreen;

/// A main window with a default button. Unlike a dialog, it does not close on Escape.
class Form : public QWidget {
public:
    explicit Form(const char* name);

protected:
    /// Enter presses this button unless another one has the focus.
    void set_default_button(QPushButton* button);
    void focus_default_button() { default_button->setFocus(); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QPushButton> default_button;
};

/// The room for a window on a screen, by default the main one: its free area, less what a frame takes around a window.
QSize room_on_screen(const QScreen* screen = nullptr);

/// Centres a window on its screen. One larger than the room there is made smaller if it can be.
void center_form(QWidget& window);
