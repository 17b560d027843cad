#pragma once

// The menu items that the set-up window and the test window both have.

#include "core/windows/session.h"
#include "platform/windows/controls.h"

#include <QMenuBar>

/// A menu bar at the top of a window that has its layout.
QMenuBar* add_menu_bar(QWidget* window);
QMenu* add_menu(QMenuBar* bar, const QString& name, const QString& title);

/// "E&xit Program": asks, then closes the window, which ends the program.
void add_exit_item(QMenu* menu, QWidget* window, const Session& session);
/// The question that "E&xit Program" asks. True unless the answer is No.
bool confirm_exit(QWidget* window, const Session& session);
void add_help_menu(QMenuBar* bar, QWidget* window, const Session& session);
