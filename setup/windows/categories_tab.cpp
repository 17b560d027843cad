#include "setup/windows/categories_tab.h"

#include "platform/windows/controls.h"

#include <QFocusEvent>
#include <QListWidget>

namespace {

/// A list that is given the focus rings its current line. With no line selected, that line is selected too, so that
/// what looks taken is what ">" and "<" move.
void select_ringed_line(QListWidget* list)
{
    if (list->count() == 0 || !list->selectedItems().isEmpty())
        return;
    if (!list->currentItem())
        list->setCurrentRow(0);
    list->currentItem()->setSelected(true);
}

/// Does so for a list that Tab, the tab bar or a move gives the focus. A click chooses a line itself, and a window
/// that comes back to the front keeps what was chosen.
class RingedLineSelected : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* list = qobject_cast<QListWidget*>(watched);
        if (list && event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason)
                select_ringed_line(list);
        }
        return false;
    }
};

void move_selected(QListWidget* from, QListWidget* to)
{
    for (int line = 0; line < from->count();) {
        if (from->item(line)->isSelected())
            to->addItem(from->takeItem(line));
        else
            ++line;
    }
    from->setFocus();
    select_ringed_line(from); // A second press moves the next line.
}

void move_all(QListWidget* from, QListWidget* to)
{
    while (from->count() > 0)
        to->addItem(from->takeItem(0));
    to->setFocus();
}

QLayout* headed(QListWidget* list, const char* heading_name, const char* heading)
{
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setAccessibleName(heading);
    list->setWordWrap(true);
    list->setSpacing(3);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->installEventFilter(new RingedLineSelected(list));
    return column({make_label(heading_name, heading), list});
}

} // namespace

CategoriesTab::CategoriesTab()
    : lst_cats_to_ask(named<QListWidget>("lst_cats_to_ask")),
      lst_cats_not_to_ask(named<QListWidget>("lst_cats_not_to_ask"))
{
    const auto mover = [](const char* name, const char* caption, const Handler& on_click) {
        QPushButton* button = make_button(name, caption, on_click);
        button->setFixedWidth(44);
        return button;
    };
    QLayout* movers =
        column({Stretch{}, mover("cmd_remove_cat", ">", [this] { remove_the_cats(); }),
                mover("cmd_remove_all_cat", ">>", [this] { move_all(lst_cats_to_ask, lst_cats_not_to_ask); }),
                mover("cmd_add_cat", "<", [this] { add_the_cats(); }),
                mover("cmd_add_all_cat", "<<", [this] { move_all(lst_cats_not_to_ask, lst_cats_to_ask); }), Stretch{}});
    connect(lst_cats_to_ask, &QListWidget::doubleClicked, this, &CategoriesTab::remove_the_cats);
    connect(lst_cats_not_to_ask, &QListWidget::doubleClicked, this, &CategoriesTab::add_the_cats);

    QPushButton* start = make_button("cmd_start_cat_quiz", "Start Quiz, Asking Only Questions in Selected Categories",
                                     [this] { emit start_requested(); });
    start->setMinimumHeight(36);
    setLayout(
        column({row({headed(lst_cats_to_ask, "lbl_cats_to_ask", "Categories to Ask:"), movers,
                     headed(lst_cats_not_to_ask, "lbl_Cats_not_ask", "Categories NOT to Ask:")}),
                start, make_label("Label4", "Note:  Questions will be asked from all quizzes.", Qt::AlignCenter)}));
    layout()->setContentsMargins(14, 14, 14, 14);
    layout()->setSpacing(8);
}

void CategoriesTab::refill_category_lists(const QStringList& names)
{
    lst_cats_not_to_ask->clear();
    lst_cats_to_ask->clear();
    lst_cats_to_ask->addItems(names);
}

QStringList CategoriesTab::categories_to_ask() const
{
    QStringList names;
    for (int line = 0; line < lst_cats_to_ask->count(); ++line)
        names << lst_cats_to_ask->item(line)->text();
    return names;
}

void CategoriesTab::add_the_cats()
{
    move_selected(lst_cats_not_to_ask, lst_cats_to_ask);
}

void CategoriesTab::remove_the_cats()
{
    move_selected(lst_cats_to_ask, lst_cats_not_to_ask);
}
