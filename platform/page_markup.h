#pragma once

#include <QString>

#include <vector>

/// Something on a page that a native control stands for.
struct PageControl {
    enum class Kind { radio, checkbox, text, player };

    Kind kind = Kind::text;
    QString name;
    QString value; ///< For the player, the address of its clip.
    QString label; ///< The markup between a radio button or check box and its "</option>".
    QString access_key;
    bool checked = false;
    int size = 0; ///< A text box's width in characters.
};

/// A page reduced to what a rich-text document can show.
struct PageMarkup {
    /// Holds one `control_mark` for each control, in order. The label of control n links to "control:n", and a link
    /// with an id to "element:id".
    QString html;
    std::vector<PageControl> controls;
};

constexpr QChar control_mark(0xE000);

/// The room that a radio button or check box takes in front of its label, in pixels.
constexpr int choice_indent = 26;

PageMarkup prepare_page(const QString& page);
