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

/// Does so for a list that the keyboard gives the focus: by Tab, or by the tab bar or a move while the keys are in use.
/// A click chooses a line itself, so a mouse user's move takes only what was clicked, and a window that comes back to
/// the front keeps what was chosen.
class RingedLineSelected : public QObject {
public:
    using QObject::QObject;

    /// Notes whether the keys or the mouse were last used on `control`.
    void watch(QWidget* control) { control->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            by_keys = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            by_keys = false;
            break;
        case QEvent::FocusIn:
            if (auto* list = qobject_cast<QListWidget*>(watched)) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                    reason == Qt::ShortcutFocusReason || (reason == Qt::OtherFocusReason && by_keys))
                    select_ringed_line(list);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool by_keys = true; // As the window opens, before either was used here.
};

void move_selected(QListWidget* from, QListWidget* to)
{
    for (int line = 0; line < from->count();) {
        if (from->item(line)->isSelected())
            to->addItem(from->takeItem(line));
        else
            ++line;
    }
    from->setFocus(); // By the keys, a second press moves the next line.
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
    return column({make_label(heading_name, heading), list});
}

} // namespace

CategoriesTab::CategoriesTab()
    : lst_cats_to_ask(named<QListWidget>("lst_cats_to_ask")),
      lst_cats_not_to_ask(named<QListWidget>("lst_cats_not_to_ask"))
{
    auto* ringed = new RingedLineSelected(this);
    for (QListWidget* list : {lst_cats_to_ask, lst_cats_not_to_ask}) {
        ringed->watch(list);
        ringed->watch(list->viewport());
    }
    const auto mover = [ringed](const char* name, const char* caption, const Handler& on_click) {
        QPushButton* button = make_button(name, caption, on_click);
        ringed->watch(button);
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
