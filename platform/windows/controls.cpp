#include "platform/windows/controls.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>

#include <algorithm>

namespace {

QBoxLayout* lined_up(QBoxLayout::Direction direction, std::initializer_list<LayoutPart> parts)
{
    auto* layout = new QBoxLayout(direction);
    for (const LayoutPart& part : parts) {
        if (const auto* control = std::get_if<QWidget*>(&part))
            layout->addWidget(*control);
        else if (const auto* inner = std::get_if<QLayout*>(&part))
            layout->addLayout(*inner);
        else
            layout->addStretch(1);
    }
    return layout;
}

/// Asks the screen on the calling thread, which owns it, and leaves only the reading to the function it returns.
std::function<QImage()> picture_reader(const QString& file)
{
    const QString twin = QString(file).insert(file.lastIndexOf('.'), "@2x");
    const bool doubled = qApp->devicePixelRatio() > 1 && QFile::exists(twin);
    return [path = doubled ? twin : file, format = QFileInfo(file).suffix().toLatin1(), doubled] {
        // Left to guess the format, Qt loads every image plug-in on the machine.
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        QImage picture = reader.read();
        picture.setDevicePixelRatio(doubled ? 2 : 1);
        return picture;
    };
}

} // namespace

QString numbered(const char* name, int index)
{
    return name + QString::number(index);
}

QLabel* make_label(const QString& name, const QString& text, Qt::Alignment alignment)
{
    auto* label = named<QLabel>(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAlignment(alignment);
    return label;
}

QLabel* make_wrapped_label(const QString& name, const QString& text, Qt::Alignment alignment)
{
    QLabel* label = make_label(name, text, alignment);
    label->setWordWrap(true);
    return label;
}

QLabel* make_number_box(const QString& name, int number)
{
    QLabel* box = make_label(name, QString::number(number), Qt::AlignCenter);
    box->setFrameShape(QFrame::StyledPanel);
    box->setMinimumSize(52, 26);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    set_colours(box, Qt::white, Qt::black);
    return box;
}

QImage load_picture(const QString& file)
{
    return picture_reader(file)();
}

std::future<QImage> load_picture_soon(const QString& file)
{
    return std::async(std::launch::async, picture_reader(file));
}

namespace {

/// The sizes that frames, task bars and switchers ask for, at scales 1 and 2. Every window hands all of them to the
/// window manager, so they are few and small.
QList<QImage> read_icon_pictures(const QString& folder)
{
    QImageReader reader(folder + "kavlo@2x.png", "png");
    const QImage largest = reader.read();
    QList<QImage> pictures;
    if (!largest.isNull()) {
        for (const int side : {16, 24, 32, 48, 64, 128})
            pictures << largest.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return pictures;
}

void set_program_icon(const QList<QImage>& pictures)
{
    // Each size as it is, for the frame to take the one that fits: a doubled picture got lost on its way there.
    QIcon icon;
    for (const QImage& picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    QApplication::setWindowIcon(icon);
}

} // namespace

void set_program_icon(const QString& folder)
{
    set_program_icon(read_icon_pictures(folder));
}

std::future<void> read_fonts_and_icon_soon(const QString& icon_folder)
{
    return std::async(std::launch::async, [icon_folder] {
        // Measuring a line also finds, once for all threads, the fonts that stand in for missing letters.
        std::ignore = QFontMetrics(QGuiApplication::font()).height();
        // Windows that are already shown take the icon when it comes.
        QMetaObject::invokeMethod(
            qApp, [pictures = read_icon_pictures(icon_folder)] { set_program_icon(pictures); }, Qt::QueuedConnection);
    });
}

QLabel* make_picture(const QString& name, const QString& file, QSize size)
{
    return make_picture(name, load_picture(file), size);
}

QLabel* make_picture(const QString& name, QImage picture, QSize size)
{
    QLabel* label = make_label(name, {}, Qt::AlignCenter);
    const qreal scale = qApp->devicePixelRatio();
    if (!picture.isNull()) {
        // Qt draws a palette picture that has a ratio other than 1 without its palette, and crashes on another
        // thread, when it shrinks it by less than half: the high-resolution twin at every fractional scale.
        if (picture.format() < QImage::Format_RGB32)
            picture.convertTo(QImage::Format_ARGB32_Premultiplied);
        picture = picture.scaled(size * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(scale);
        label->setPixmap(QPixmap::fromImage(picture));
    }
    return label;
}

QPushButton* make_link(const QString& name, const QString& text, const Handler& on_click)
{
    QPushButton* link = make_button(name, text, on_click);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

QPushButton* make_button(const QString& name, const QString& text, const Handler& on_click)
{
    auto* button = named<QPushButton>(name, text);
    QObject::connect(button, &QPushButton::clicked, button, [button, on_click] {
        // An access key's click comes with a delay, in which the window may have given way to the next.
        if (button->window()->isVisible())
            on_click();
    });
    return button;
}

QAction* add_item(QMenu* menu, const QString& name, const QString& text, const Handler& on_click)
{
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, item, on_click);
    return item;
}

void set_font(QWidget* control, double points, Weight weight, const QString& family)
{
    QFont font = control->font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(points);
    font.setBold(weight == Weight::bold);
    control->setFont(font);
}

QColor focus_colour(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 160 ? QColor(0xF2, 0xB6, 0x32) : QColor(0x0B, 0x4F, 0x9E);
}

void set_colours(QWidget* control, const QColor& background, const QColor& text)
{
    const QColor face(0xEF, 0xEF, 0xEF);
    QPalette palette(Qt::black, face, Qt::white, face.darker(150), face.darker(130), Qt::black, Qt::white, Qt::white,
                     background);
    palette.setColor(QPalette::WindowText, text);
    // A focused button is outlined in the highlight colour, which must stand out from a blue or dark window.
    const bool dark = background.lightness() < 160;
    palette.setColor(QPalette::Highlight, dark ? QColor(0xF2, 0xB6, 0x32) : QColor(0x2E, 0x76, 0xAB));
    palette.setColor(QPalette::HighlightedText, dark ? Qt::black : Qt::white);
    palette.setColor(QPalette::Link, QColor(0x0B, 0x4F, 0x9E));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QBoxLayout* row(std::initializer_list<LayoutPart> parts)
{
    return lined_up(QBoxLayout::LeftToRight, parts);
}

QBoxLayout* column(std::initializer_list<LayoutPart> parts)
{
    return lined_up(QBoxLayout::TopToBottom, parts);
}

QWidget* make_panel(const QString& name, QLayout* layout)
{
    auto* panel = named<QWidget>(name);
    layout->setContentsMargins({});
    panel->setLayout(layout);
    return panel;
}

QGroupBox* make_frame(const QString& name, const QString& title, QLayout* layout)
{
    auto* frame = named<QGroupBox>(name, title);
    frame->setLayout(layout);
    return frame;
}

QWidget* choice_after(const QList<QWidget*>& choices, const QObject* from, int key)
{
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                                 : 0;
    const auto start = std::ranges::find(choices, from);
    if (step == 0 || start == choices.end())
        return nullptr;
    const qsizetype count = choices.size();
    const qsizetype at = start - choices.begin();
    for (qsizetype moved = 1; moved < count; ++moved) {
        QWidget* choice = choices[(at + moved * step + count) % count];
        if (choice->isEnabled() && !choice->isHidden())
            return choice;
    }
    return nullptr;
}

namespace {

/// Takes the choice that an arrow key leads to.
class ArrowChoice : public QObject {
public:
    explicit ArrowChoice(QButtonGroup& group) : QObject(&group), group(group) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QList<QAbstractButton*> buttons = group.buttons();
        auto* choice = qobject_cast<QAbstractButton*>(choice_after(QList<QWidget*>(buttons.begin(), buttons.end()),
                                                                   watched, static_cast<QKeyEvent*>(event)->key()));
        if (!choice)
            return false;
        choice->setFocus(Qt::OtherFocusReason);
        choice->click();
        return true;
    }

private:
    QButtonGroup& group;
};

} // namespace

void choose_with_arrows(QButtonGroup& group)
{
    auto* arrows = new ArrowChoice(group);
    for (QAbstractButton* choice : group.buttons())
        choice->installEventFilter(arrows);

    // Only the chosen one is a stop for Tab; with none chosen yet, each is.
    const auto keep_tab_stop = [&group] {
        const QAbstractButton* chosen = group.checkedButton();
        for (QAbstractButton* choice : group.buttons())
            choice->setFocusPolicy(!chosen || choice == chosen ? Qt::StrongFocus : Qt::ClickFocus);
    };
    keep_tab_stop();
    QObject::connect(&group, &QButtonGroup::buttonToggled, arrows, keep_tab_stop);
}
