#pragma once

#include "platform/windows/desktop.h"
#include "platform/windows/form.h"
#include "sortane/dnd_question.h"

class QLabel;

/// Shows one drag-and-drop question. Its slots have fixed places, so it has no layout.
class VlxForm : public Form {
public:
    VlxForm(item_record question, const QString& folder, Desktop& desktop);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Drag {
        int item;
        QPoint grab; ///< Where inside the item it was pressed.
        QPoint origin;
    };

    QLabel* add(QLabel* label, const QRect& place);
    void make_targets();
    void make_items();
    void make_side_panel(const QString& folder, Desktop& desktop);

    std::optional<int> item_at(QPoint point) const;
    std::optional<int> target_at(QPoint point) const;
    std::optional<int> target_for(const Drag& held, QPoint pointer) const;
    bool refuses_drop(QPoint point) const;
    QPoint within_window(QPoint place, QSize item) const;
    void highlight(std::optional<int> target);
    void show_as_placed(int item, bool placed);
    void arrange_on(int target);

    const item_record question;
    Placements placements;
    QList<QLabel*> items;
    QWidget* side_panel = nullptr;
    QPixmap background;
    std::optional<Drag> drag;
    std::optional<int> highlighted;
};
