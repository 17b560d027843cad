/*
 * Declares the options tab, which holds its values in shown and reports its buttons as signals.
 */
#pragma once

#include "setup/saved_options.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

/// The set-up window's tab "Advanced Options".
class OptionsTab : public QWidget {
    Q_OBJECT

public:
    OptionsTab();

    const SetupOptions& options() const { return shown; }
    void set_options(const SetupOptions& options);

signals:
    void learning_mode_requested();
    void simulator_mode_requested();
    void flash_cards_requested();
    void save_requested();

private:
    QLayout* make_buttons();
    QWidget* make_timer_frame();
    QCheckBox* make_check(const char* name, const char* caption, bool& option);

    SetupOptions shown; ///< Follows the controls.
    // Pairs a box with the address of the bool in shown that it edits. The pointers tie the list
    // to this very object.
    std::vector<std::pair<QCheckBox*, const bool*>> checks;
    QLineEdit* timeamount = nullptr;
};
