#pragma once

#include "platform/page_markup.h"

#include <QTextBrowser>

/// Shows an HTML page with a native control wherever it has an <input> or a media player. It runs no script, fetches
/// nothing from the network, and offers neither selection nor a context menu.
class PageView : public QTextBrowser {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);

    /// Replaces the page and gives the focus to its first input. For a screen reader the page is named by its text
    /// before the first input, the stem of a question, and described by its text after the last one.
    void show_page(const QString& html);

    /// Whether the input of that name is ticked; `index` counts inputs that share a name. A missing one is not ticked.
    bool is_ticked(const QString& name, int index = 0) const;
    std::optional<QString> typed_text(const QString& name) const;

    /// The width at which the widest picture that a page may hold needs no scrolling sideways.
    int width_for_pictures() const;

signals:
    /// A link with an id was clicked.
    void element_clicked(const QString& id);
    /// Any other link was clicked, or the player was asked for its clip.
    void address_clicked(const QUrl& address);

protected:
    QVariant loadResource(int type, const QUrl& address) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct PlacedControl {
        QWidget* widget;
        int position; ///< Of the character that reserves its room in the document.
        int wanted_width; ///< The width of its own choice, which a narrow page may cut down.
    };

    QWidget* make_control(const PageControl& control, const QFont& text_font);
    QWidget* make_choice(const PageControl& control);
    void place_controls();
    void fit_controls();
    void name_for_readers();
    void follow_link(const QUrl& link);
    void focus_control(QWidget* control);
    void tick(QWidget* control);
    QWidget* find_control(const QString& name, int index) const;

    /// A link that Tab stops at: the characters it covers and where it leads.
    struct Link {
        int start;
        int end;
        QUrl address;
    };
    /// A stop for Tab after the stem, in the page's order: a control, or else the link of that index.
    struct Stop {
        int position;
        QWidget* control;
        int link;
    };

    void find_links();
    std::vector<Stop> tab_stops() const;
    int stop_in_focus(const std::vector<Stop>& stops) const;
    void go_to_stop(const Stop& stop, Qt::FocusReason reason);
    bool leave(bool forward);
    QRectF link_area(const Link& link) const;

    std::vector<PlacedControl> controls;
    std::vector<Link> links;
    int link_in_focus = -1; ///< While the page itself has the focus; -1 for the stem.
    bool moving_focus = false; ///< While Tab moves it within the page.
};
