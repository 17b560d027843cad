/*
 * Builds one row with a list of choices for each field of the task, and on OK hands in whether the
 * chosen texts solve it. The constructor does all the work; the button's handler carries what it
 * needs later.
 */
#include "simulators/windows/task_dialog.h"

#include "platform/windows/companion_start.h"
#include "platform/windows/controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QShortcut>

TaskDialog::TaskDialog(const DialogTask& task, const QString& folder, Desktop& desktop) : Form("Velmira")
{
    setWindowTitle(task.title);
    auto* fields = new QFormLayout;
    fields->setContentsMargins(16, 16, 16, 16);
    fields->setSpacing(12);
    QList<QComboBox*> boxes;
    for (const DialogTask::Field& field : task.fields) {
        // Each `addRow` below raises the row count, so the names count from 1: "field" and "label"
        // share a number.
        const int number = fields->rowCount() + 1;
        auto* box = named<QComboBox>(numbered("field", number));
        box->addItems(field.choices);
        // Needs the choices in place: a start that is not among them leaves the first one
        // selected.
        box->setCurrentText(field.start);
        box->setMinimumWidth(170);
        fields->addRow(make_label(numbered("label", number), field.label), box);
        boxes << box;
    }

    // The task and the folder are copied, as the handler outlives the constructor's references.
    // `desktop` is held by reference and must outlive the window. `boxes` keeps the order of
    // `task.fields`.
    QPushButton* ok = make_button("cmd_ok", "OK", [this, task, folder, &desktop, boxes] {
        QStringList chosen;
        for (const QComboBox* box : boxes)
            chosen << box->currentText();
        hand_in(this, desktop, folder, is_solved(task, chosen));
    });
    QPushButton* cancel = make_button("cmd_cancel", "Cancel", [this] { close(); });
    // As in any dialog, Escape cancels; an open list of choices takes it first and only closes.
    new QShortcut(Qt::Key_Escape, this, cancel, &QPushButton::click);
    setLayout(column({make_frame("fields", {}, fields), row({Stretch{}, ok, cancel})}));
    // Needs the layout set above; the window then keeps the size that its contents ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    set_default_button(ok);
}
