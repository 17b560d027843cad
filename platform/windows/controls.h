#pragma once

// Short ways to make the controls of a window. Every control has an object name, by which tests find it.

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <future>
#include <variant>

using Handler = std::function<void()>;

/// The windows are measured in twips.
constexpr int twips_per_pixel = 15;

constexpr int twips(int length)
{
    return length / twips_per_pixel;
}

constexpr QSize twips(int width, int height)
{
    return {twips(width), twips(height)};
}

constexpr QRect twips(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

template <class Control, class... Arguments>
Control* named(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// The object name of one control out of a numbered set: `which_quiz3`.
QString numbered(const char* name, int index);

/// A label that shows its text as it is, never as markup.
QLabel* make_label(const QString& name, const QString& text = {}, Qt::Alignment alignment = Qt::AlignVCenter);
QLabel* make_wrapped_label(const QString& name, const QString& text = {}, Qt::Alignment alignment = Qt::AlignTop);

/// A bordered label that shows a number.
QLabel* make_number_box(const QString& name, int number);

/// Null if the file is missing, or is not of the format that its name says. A high-resolution screen gets the
/// picture's twin, "name@2x.ending", if it has one.
QImage load_picture(const QString& file);
/// The same, read on another thread, so that a window's picture is ready by the time slower work lets it be built.
std::future<QImage> load_picture_soon(const QString& file);
void set_program_icon(const QString& folder);
/// Makes the machine's list of fonts on another thread, while the first window is being made; the first text that
/// needs a font waits for it. Then reads the program's icon there, and sets it once the event loop runs.
std::future<void> read_fonts_and_icon_soon(const QString& icon_folder);

/// A picture file at the given size.
QLabel* make_picture(const QString& name, const QString& file, QSize size);
QLabel* make_picture(const QString& name, QImage picture, QSize size);

/// An underlined caption that acts like a button.
QPushButton* make_link(const QString& name, const QString& text, const Handler& on_click);
QPushButton* make_button(const QString& name, const QString& text, const Handler& on_click);
QAction* add_item(QMenu* menu, const QString& name, const QString& text, const Handler& on_click);

enum class Weight { normal, bold };
void set_font(QWidget* control, double points, Weight weight, const QString& family = {});

/// What marks the control in focus: dark blue, or the logo's yellow where the window is dark.
QColor focus_colour(const QPalette& palette);

/// Sets every colour role, so that nothing of a dark desktop theme is mixed into a coloured window.
void set_colours(QWidget* control, const QColor& background, const QColor& text);

/// Spare room in a row or column.
struct Stretch {};
using LayoutPart = std::variant<QWidget*, QLayout*, Stretch>;
QBoxLayout* row(std::initializer_list<LayoutPart> parts);
QBoxLayout* column(std::initializer_list<LayoutPart> parts);

/// A plain container that holds `layout` without margins.
QWidget* make_panel(const QString& name, QLayout* layout);

/// A titled frame around `layout`.
QGroupBox* make_frame(const QString& name, const QString& title, QLayout* layout);

/// Where an arrow key leads from `from`: to the next of `choices` in its direction that can be taken, round from the
/// last to the first and back, as in a group of choices on every desktop. The set-up window's choices and the answers
/// on a question page both go by it. Null for any other key, or if `from` is none of the choices.
QWidget* choice_after(const QList<QWidget*>& choices, const QObject* from, int key);

/// Tab enters `group` at its chosen choice, and the arrow keys move on through its choices and take each one they come
/// to, as a click would.
void choose_with_arrows(QButtonGroup& group);
