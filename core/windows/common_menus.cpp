/*
 * Builds the menu parts shared by several windows. add_menu_bar comes first, as the other menus
 * are hung on the bar it returns. The items keep the window pointer and a reference to the
 * session, so both must live as long as the menu.
 */
#include "core/windows/common_menus.h"

#include "core/help_file.h"
#include "core/windows/About1.h"

QMenuBar* add_menu_bar(QWidget* window)
{
    auto* bar = new QMenuBar;
    set_colours(bar, QColor(0xEF, 0xEF, 0xEF), Qt::black);
    // The bar is attached through the layout, so a window without one cannot be given a menu bar.
    window->layout()->setMenuBar(bar);
    return bar;
}

QMenu* add_menu(QMenuBar* bar, const QString& name, const QString& title)
{
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(name);
    return menu;
}

void add_exit_item(QMenu* menu, QWidget* window, const Session& session)
{
    add_item(menu, "menu_exit", "E&xit Program", [window, &session] {
        // Closing is still a request: the window's own close handling has the last word.
        if (confirm_exit(window, session))
            window->close();
    });
}

bool confirm_exit(QWidget* window, const Session& session)
{
    return session.desktop.confirm(window, "Are you sure you want to exit the program?", "Exit Program?",
                                   Desktop::Choice::yes_no);
}

void add_help_menu(QMenuBar* bar, QWidget* window, const Session& session)
{
    QMenu* menu = add_menu(bar, "menu_help", "&Help");
    // The file is looked up at each click and not when the menu is built.
    add_item(menu, "menu_contents", "&Contents",
             [window, &session] { session.open_file(window, help_file(session.state.paths)); });
    add_item(menu, "menu_about", "&About", [window, &session] { (new About1(session, window))->open(); });
}
