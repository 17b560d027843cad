#pragma once

#include "platform/windows/desktop.h"
#include "platform/windows/form.h"
#include "sortane/dnd_question.h"

class QLabel;

/// Shows one drag-and-drop question. Its slots have fixed places, so it has no layout; on a screen too small for it
/// the whole scene is drawn smaller. Items are moved by the mouse or, from the keyboard, picked up and put down.
class VlxForm : public Form {
public:
    VlxForm(item_record question, const QString& folder, Desktop& desktop, QSize room = room_on_screen());
    ~VlxForm() override;

    /// The box drawn for a target in use: its text or its picture, and the items placed on it.
    QRect target_box(int target) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Drag {
        int item;
        QPoint grab; ///< Where inside the item it was pressed.
        QPoint origin;
    };

    QRect at(const QRect& design) const;
    int at(int design) const;
    QLabel* add(QLabel* label, const QRect& place);
    void make_targets();
    void make_items();
    void make_side_panel(const QString& folder, Desktop& desktop);
    void make_tab_order();

    std::optional<int> item_at(QPoint point) const;
    std::optional<int> target_at(QPoint point) const;
    std::optional<int> target_for(const Drag& held, QPoint pointer) const;
    bool refuses_drop(QPoint point) const;
    QPoint within_window(QPoint place, QSize item) const;
    QPoint home(int item) const;
    void put(int item, std::optional<int> target, QPoint place);
    void pick_up(int item);
    void let_go(std::optional<int> target);
    void highlight(std::optional<int> target);
    void show_as_placed(int item, bool placed);
    void arrange_on(int target);
    static void lay_picture(QLabel* placed, QPoint corner, const QRect& room);
    void lay_in_cells(const QList<int>& on_it, const QRect& room);
    void show_whole(int item);
    void bring_to_front(QLabel* item);
    void paint_focus_rings();

    const item_record question;
    const double zoom;
    Placements placements;
    QList<QLabel*> items;
    QList<QLabel*> targets; ///< By target in use: its text or its picture, which takes the focus.
    QWidget* side_panel = nullptr;
    QLabel* hint = nullptr;
    QWidget* focus_rings = nullptr; ///< Above every control, so that no target hides a ring that lies over it.
    QMetaObject::Connection follows_focus;
    QPixmap background;
    std::optional<Drag> drag;
    std::optional<int> held; ///< The item picked up by the keyboard.
    std::optional<int> highlighted;
};
