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

    std::vector<PlacedControl> controls;
};
