#pragma once

#include <QPointer>
#include <QPushButton>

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

/// Centres a window on its screen.
void center_form(QWidget& window);
