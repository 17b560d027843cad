/*
 * Lays real widgets over an HTML page: show_page swaps each mark in the text for one object
 * character that reserves room, and place_controls moves the widget there after a layout, a resize
 * or a scroll. Positions in the document tie everything together, so links are collected and
 * controls placed only once the marks are gone. Keyboard focus runs through one list of stops,
 * made anew from controls and links for each move. A link is no widget, so the view holds the
 * focus for it and link_in_focus tells which one is meant, with -1 for the page itself.
 */
#include "platform/windows/page_view.h"

#include "platform/windows/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextDocumentFragment>

namespace {

// Both numbers lie in the ranges that Qt leaves to applications, so they do not clash with its own
// object types and properties.
constexpr int room_object = QTextFormat::UserObject;
constexpr int room_size = QTextFormat::UserProperty;

/// Keeps the text out of the place where a control stands.
class Room : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        // The size travels in the character's own format, so one handler serves controls of any
        // size, and fit_controls resizes a gap by writing a new format.
        return format.property(room_size).toSize();
    }
    // Nothing to paint: the widget is a child of the viewport and covers the gap itself.
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

// Null counts as no choice, which stop_in_focus needs when no widget of the program has the focus.
bool is_choice(const QObject* control)
{
    return qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control);
}

} // namespace

PageView::PageView(QWidget* parent) : QTextBrowser(parent)
{
    set_colours(this, Qt::white, Qt::black);
    setFrameShape(QFrame::NoFrame);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setFocusPolicy(Qt::TabFocus);
    // The browser still reports a clicked link but does not go there itself; follow_link decides
    // what becomes of it.
    setOpenLinks(false);
    document()->setDocumentMargin(12);

    QAbstractTextDocumentLayout* text_layout = document()->documentLayout();
    // The view owns the handler. setHtml keeps the document and its layout, so registering once
    // serves every page.
    text_layout->registerHandler(room_object, new Room(this));
    // Queued, so that controls are moved after the layout has finished, not from within it, while
    // place_controls asks it for positions.
    connect(text_layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, &PageView::place_controls,
            Qt::QueuedConnection);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::follow_link);
}

void PageView::show_page(const QString& html)
{
    // The key that asked for this page may still be on its way up from one of the old controls.
    for (const PlacedControl& old : std::exchange(controls, {})) {
        // The list is already empty here, so focus events set off by the move find no old control
        // in it. Hanging from the view instead of the viewport, the widget is hidden but a key can
        // still travel up, and deleteLater keeps it alive until that key is dealt with.
        old.widget->setParent(this);
        old.widget->setObjectName({});
        old.widget->deleteLater();
    }

    const PageMarkup markup = prepare_page(html);
    setHtml(markup.html);

    QTextCursor edit(document());
    edit.beginEditBlock();
    QTextCursor mark(document());
    for (const PageControl& control : markup.controls) {
        // The search goes on behind the character inserted last, so marks and controls pair up in
        // order. If a mark is missing, the remaining controls are left out.
        mark = document()->find(control_mark, mark);
        if (mark.isNull())
            break;
        QWidget* widget = make_control(control, mark.charFormat().font());
        setTabOrder(controls.empty() ? this : controls.back().widget, widget);
        // The position is final, because later replacements happen further on in the text. Were
        // the mark three characters long, with marks at 10 and 30, the first control would stay at
        // 10 and the second be found at 28. The width is kept as the wanted one for fit_controls.
        controls.push_back({widget, mark.selectionStart(), widget->width()});

        QTextCharFormat room = mark.charFormat();
        room.setObjectType(room_object);
        // A choice reserves less height than its widget's 18, so that the box does not push the
        // lines apart, and 4 more in width, as a gap before the caption.
        room.setProperty(room_size, is_choice(widget) ? QSize(choice_indent, 14) : widget->size());
        mark.insertText(QString(QChar::ObjectReplacementCharacter), room);
    }
    edit.endEditBlock();

    // The index belongs to the old page's links and must go before they are replaced. The steps
    // below need the edit block closed and the marks replaced, since they work with final
    // positions. The controls are shown last, already in place.
    link_in_focus = -1;
    find_links();
    fit_controls();
    place_controls();
    name_for_readers();
    for (const PlacedControl& control : controls)
        control.widget->show();
    // A page that starts with a player does not put the focus on its button. The test for an empty
    // list comes first, as it also covers markup without controls.
    if (!controls.empty() && markup.controls.front().kind != PageControl::Kind::player)
        controls.front().widget->setFocus(Qt::TabFocusReason);
}

bool PageView::is_ticked(const QString& name, int index) const
{
    // The index counts from 0 among the controls of that name, in page order. A choice that does
    // not exist reads as not ticked.
    const auto* choice = qobject_cast<QAbstractButton*>(find_control(name, index));
    return choice && choice->isChecked();
}

std::optional<QString> PageView::typed_text(const QString& name) const
{
    // No value means that there is no such box, while an empty string means that nothing was
    // typed.
    const auto* box = qobject_cast<QLineEdit*>(find_control(name, 0));
    return box ? std::optional(box->text()) : std::nullopt;
}

int PageView::width_for_pictures() const
{
    constexpr int widest_picture = 600;
    // With the margin of 12 this is 600 + 2 * 14 = 628, plus the scroll bar, which is counted even
    // while it is hidden.
    return widest_picture + 2 * (static_cast<int>(document()->documentMargin()) + 2) +
           verticalScrollBar()->sizeHint().width();
}

QWidget* PageView::find_control(const QString& name, int index) const
{
    for (const PlacedControl& control : controls) {
        // The index drops only when the name matches, since the right side is not evaluated
        // otherwise. With index 1 the first namesake lowers it to 0 and the second is returned.
        if (control.widget->objectName() == name && index-- == 0)
            return control.widget;
    }
    return nullptr;
}

QWidget* PageView::make_control(const PageControl& control, const QFont& text_font)
{
    if (control.kind == PageControl::Kind::radio || control.kind == PageControl::Kind::checkbox)
        return make_choice(control);

    if (control.kind == PageControl::Kind::player) {
        // The clip's address is copied into the callback, because the markup is gone once
        // show_page returns.
        QWidget* play = make_button(control.name, "Play", [this, clip = control.value] { follow_link(QUrl(clip)); });
        play->setParent(viewport());
        // The size must be settled now: show_page reads it to reserve the room.
        play->adjustSize();
        return play;
    }

    auto* box = named<QLineEdit>(control.name, control.value, viewport());
    box->setAccessibleName("Your answer");
    box->setFont(text_font); // What is typed is as large as the text around it.
    // The font has to be set before this, as both measures depend on it. At an average of 8 pixels
    // a letter, a size of 10 gives a box 80 wide.
    box->resize(box->fontMetrics().averageCharWidth() * control.size, box->sizeHint().height());
    return box;
}

QWidget* PageView::make_choice(const PageControl& control)
{
    QAbstractButton* choice = nullptr;
    if (control.kind == PageControl::Kind::radio)
        choice = named<QRadioButton>(control.name, viewport());
    else
        choice = named<QCheckBox>(control.name, viewport());
    choice->setChecked(control.checked);
    // The caption is page text, not the button's own, so a screen reader gets it from here,
    // without markup and with runs of spaces reduced to one.
    choice->setAccessibleName(QTextDocumentFragment::fromHtml(control.label).toPlainText().simplified());
    choice->resize(choice_indent - 4, 18);
    QPalette outlined = palette(); // Styles derive the outline from the window colour, and white gives a faint one.
    outlined.setColor(QPalette::Window, QColor(0x90, 0x90, 0x90));
    choice->setPalette(outlined);
    // The keys and focus changes of a choice reach the view through eventFilter.
    choice->installEventFilter(this);
    // The choice owns its shortcut, so the shortcut goes when the page is replaced.
    if (!control.access_key.isEmpty())
        new QShortcut(QKeySequence("Alt+" + control.access_key), choice, choice, [this, choice] { tick(choice); });
    return choice;
}

void PageView::place_controls()
{
    // The layout counts from the top of the document and widgets from the top of the viewport; the
    // scrolled distance lies between them.
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const PlacedControl& control : controls) {
        QWidget* widget = control.widget;
        const int position = control.position;
        const QTextBlock block = document()->findBlock(position);
        const QPointF corner = document()->documentLayout()->blockBoundingRect(block).topLeft() - scrolled;
        const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
        // A block without lines is not laid out yet, so the control stays where it is until the
        // next call.
        if (!line.isValid())
            continue;
        const QPointF inside(line.cursorToX(position - block.position()),
                             line.y() + (line.height() - widget->height()) / 2);
        widget->move((corner + inside).toPoint());
    }
}

void PageView::name_for_readers()
{
    // Paragraph ends count as one character here as in the document, so document positions can
    // index this text.
    const QString text = toPlainText();
    const auto plain = [](const QString& part) {
        return QString(part).remove(QChar::ObjectReplacementCharacter).simplified();
    };
    // Without controls the whole text is the name, and the description of the page before must be
    // cleared.
    if (controls.empty()) {
        setAccessibleName(plain(text));
        setAccessibleDescription({});
        return;
    }
    setAccessibleName(plain(text.left(controls.front().position)));
    // After a choice comes its own text, to the end of its line.
    const int after_last = controls.back().position + 1;
    // Falls back to the end of the text, which leaves the description empty. With the last choice
    // at 40 and a line end at 52, the description starts at 52; after a text box at 40 it would
    // start at 41.
    qsizetype end = text.size();
    for (const QChar line_end : {QChar('\n'), QChar(QChar::LineSeparator)}) {
        if (const qsizetype found = text.indexOf(line_end, after_last); found >= 0)
            end = std::min(end, found);
    }
    setAccessibleDescription(plain(is_choice(controls.back().widget) ? text.mid(end) : text.mid(after_last)));
}

/// A text box as wide as its letters would be wider than the page at a large type size.
void PageView::fit_controls()
{
    const int room = viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 4;
    for (const auto& [widget, position, wanted_width] : controls) {
        // Starts from the wanted width, not the present one, so a box grows back when the page
        // does. In a viewport 400 wide the room is 400 - 24 - 4 = 372, so a box wanting 500 gets
        // 372. The style's least width wins over a narrower page.
        const int width = std::max(std::min(wanted_width, room), widget->minimumSizeHint().width());
        // An unchanged box is passed over, because each new format makes the text be laid out
        // again.
        if (!qobject_cast<QLineEdit*>(widget) || width == widget->width())
            continue;
        widget->resize(width, widget->height());
        QTextCursor character(document());
        character.setPosition(position);
        // Selects just the object character, so that the format read and written is its own and
        // not its neighbour's.
        character.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format = character.charFormat();
        format.setProperty(room_size, widget->size());
        character.setCharFormat(format);
    }
}

void PageView::follow_link(const QUrl& link)
{
    if (link.scheme() == "control") {
        // The path is an index into the page's controls, so "control:2" ticks the third. An index
        // past the end is ignored.
        if (const std::size_t index = link.path().toUInt(); index < controls.size())
            tick(controls[index].widget);
    } else if (link.scheme() == "element") {
        emit element_clicked(link.path());
    } else {
        emit address_clicked(link);
    }
}

/// Every link but a caption's, which ticks its choice, is a stop for Tab.
void PageView::find_links()
{
    links.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QUrl address(format.anchorHref());
            if (!fragment.isValid() || !format.isAnchor() || format.anchorHref().isEmpty() ||
                address.scheme() == "control")
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            // Mixed formatting splits a link into several fragments; those that touch and share an
            // address become one stop. Plain text at 10 to 14 and bold at 14 to 20 give one link
            // from 10 to 20. A paragraph end between them leaves two.
            if (!links.empty() && links.back().end == start && links.back().address == address)
                links.back().end = end;
            else
                links.push_back({start, end, address});
        }
    }
}

/// The choices of one name are one stop, at the ticked one if any, as a group of choices is everywhere.
std::vector<PageView::Stop> PageView::tab_stops() const
{
    std::vector<Stop> stops;
    for (const PlacedControl& control : controls) {
        QWidget* widget = control.widget;
        if (widget->isHidden() || !widget->isEnabled())
            continue;
        if (qobject_cast<QRadioButton*>(widget)) {
            const auto same = std::ranges::find_if(stops, [widget](const Stop& stop) {
                return qobject_cast<QRadioButton*>(stop.control) && stop.control->objectName() == widget->objectName();
            });
            if (same != stops.end()) {
                // The ticked button takes over the stop but not its position. With buttons at 10,
                // 30 and 50 and the second ticked, the stop stays at 10 and leads to the second.
                if (qobject_cast<QRadioButton*>(widget)->isChecked())
                    same->control = widget;
                continue;
            }
        }
        stops.push_back({control.position, widget, -1});
    }
    for (int link = 0; link < static_cast<int>(links.size()); ++link)
        stops.push_back({links[link].start, nullptr, link});
    // Merges links and controls into reading order.
    std::ranges::stable_sort(stops, {}, &Stop::position);
    return stops;
}

/// The index of the stop in focus, -1 for the stem, or the number of stops when the focus is elsewhere.
int PageView::stop_in_focus(const std::vector<Stop>& stops) const
{
    const int count = static_cast<int>(stops.size());
    // The view itself has the focus for a link as well as for the stem, so link_in_focus decides.
    // Link stops are numbered from 0, so -1 matches none of them.
    if (hasFocus()) {
        for (int at = 0; at < count; ++at) {
            if (!stops[at].control && stops[at].link == link_in_focus)
                return at;
        }
        return -1;
    }
    const QWidget* focused = QApplication::focusWidget();
    for (int at = 0; at < count; ++at) {
        const QWidget* control = stops[at].control;
        // A group's stop holds just one of its buttons, so focus on any button of that name counts
        // as being there.
        if (control && (control == focused ||
                        (qobject_cast<const QRadioButton*>(control) && is_choice(focused) &&
                         qobject_cast<const QRadioButton*>(focused) && focused->objectName() == control->objectName())))
            return at;
    }
    return count;
}

void PageView::go_to_stop(const Stop& stop, Qt::FocusReason reason)
{
    // Tells focusInEvent and eventFilter that this move comes from within; otherwise they would
    // forget the link or jump to the last stop. Restored on each way out.
    const QScopedValueRollback moving(moving_focus, true);
    if (stop.control) {
        link_in_focus = -1;
        stop.control->setFocus(reason);
        // The focus is there already; this call is for its scrolling.
        focus_control(stop.control);
        return;
    }
    // Set before the focus moves, so that the focus event finds the new link.
    link_in_focus = stop.link;
    setFocus(reason);
    if (stop.link >= 0) {
        const QRectF area = link_area(links[stop.link]);
        QScrollBar* bar = verticalScrollBar();
        // Scrolls just far enough, with 4 pixels to spare: a top at -30 moves the bar back by 34.
        // For a link taller than the viewport its top comes first.
        if (area.top() < 0)
            bar->setValue(bar->value() + static_cast<int>(area.top()) - 4);
        else if (area.bottom() > viewport()->height())
            bar->setValue(bar->value() + static_cast<int>(area.bottom()) - viewport()->height() + 4);
    }
    // From one link to the next the view keeps the focus, so no focus event would repaint the
    // frame.
    viewport()->update();
}

/// Tab goes from the stem through the page's stops in their order, and then on to the window's next control.
bool PageView::focusNextPrevChild(bool next)
{
    const std::vector<Stop> stops = tab_stops();
    const int count = static_cast<int>(stops.size());
    const int at = stop_in_focus(stops);
    // Tab pressed in a control gets here too, as widgets pass the request up to their parent.
    if (at == count)
        return QTextBrowser::focusNextPrevChild(next);
    // With three stops, Tab goes from the stem at -1 to 0, 1 and 2, and then 3 leaves the page.
    // Shift+Tab goes from 0 to the stem, and from there -2 leaves.
    const int to = next ? at + 1 : at - 1;
    if (to >= count || to < -1)
        return leave(next);
    go_to_stop(to == -1 ? Stop{0, nullptr, -1} : stops[to], next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

/// To the window's control after the page and its stops, or before them.
bool PageView::leave(bool forward)
{
    QWidget* candidate = this;
    do {
        // The chain is a ring, so the walk ends at the page at the latest. The page's own controls
        // are skipped, having had their turn as stops.
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    } while (candidate != this &&
             (isAncestorOf(candidate) || candidate->window() != window() || !candidate->isVisible() ||
              !candidate->isEnabled() || !(candidate->focusPolicy() & Qt::TabFocus) || candidate->focusProxy()));
    link_in_focus = -1;
    viewport()->update();
    if (candidate != this)
        candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Also when no other control takes Tab: the key is used up and the focus stays where it is.
    return true;
}

/// The link's place in the viewport, round all its lines.
QRectF PageView::link_area(const Link& link) const
{
    QRectF area;
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (QTextBlock block = document()->findBlock(link.start); block.isValid() && block.position() < link.end;
         block = block.next()) {
        const QPointF corner = document()->documentLayout()->blockBoundingRect(block).topLeft() - scrolled;
        QTextLayout* text_layout = block.layout();
        for (int index = 0; index < text_layout->lineCount(); ++index) {
            const QTextLine line = text_layout->lineAt(index);
            const int from = std::max(link.start - block.position(), line.textStart());
            const int to = std::min(link.end - block.position(), line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const qreal left = line.cursorToX(from);
            const qreal right = line.cursorToX(to);
            // In text that runs from right to left the end lies left of the start.
            area |= QRectF(corner.x() + std::min(left, right), corner.y() + line.y(), std::abs(right - left),
                           line.height());
        }
    }
    return area;
}

void PageView::focus_control(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    // Leaves the control's own height free below it. In a viewport 300 high, a control 20 high at
    // 280 has its bottom at 299, which gives 300 - 299 - 20 = -19, so the page scrolls by 19.
    const int room_below = viewport()->height() - control->geometry().bottom() - control->height();
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (control->y() < 0 ? control->y() : std::max(0, -room_below)));
}

void PageView::tick(QWidget* control)
{
    if (is_choice(control)) {
        focus_control(control);
        // A click and not a plain setting, so a check box is toggled and the button sends its
        // usual signals.
        qobject_cast<QAbstractButton*>(control)->click();
    }
}

QVariant PageView::loadResource(int type, const QUrl& address)
{
    // Pictures in local files are all that a page can load; for anything else the browser's own
    // loading is not tried either.
    if (type != QTextDocument::ImageResource || !address.isLocalFile())
        return {};
    const QImage picture = load_picture(address.toLocalFile());
    return picture.isNull() ? QVariant() : QPixmap::fromImage(picture);
}

/// The arrow keys go round the answers; a radio button that they reach is ticked, and a check box only focused.
bool PageView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        viewport()->update(); // For the frame round the choice in focus and its text.
    if (event->type() == QEvent::FocusIn && !moving_focus &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason) {
        // Shift+Tab from the window's next control comes back in at the page's last stop, which may be a link.
        link_in_focus = -1;
        // The focus chain ends at a widget, but the last stop may be a link or a ticked button
        // further up. In that case the focus moves on and this event is dropped.
        if (const std::vector<Stop> stops = tab_stops(); !stops.empty() && stops.back().control != watched) {
            go_to_stop(stops.back(), Qt::BacktabFocusReason);
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress || !is_choice(watched))
        return QTextBrowser::eventFilter(watched, event);

    // Radio buttons and check boxes form one list in page order, whatever their names.
    QList<QWidget*> choices;
    for (const PlacedControl& control : controls) {
        if (is_choice(control.widget))
            choices << control.widget;
    }
    QWidget* next = choice_after(choices, watched, static_cast<QKeyEvent*>(event)->key());
    // The key does not move between choices, so the choice handles it itself.
    if (!next)
        return false;
    if (qobject_cast<QRadioButton*>(next))
        tick(next);
    else
        focus_control(next);
    // Used up here, or the button would move the focus a second time.
    return true;
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (link_in_focus >= 0 && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        follow_link(links[link_in_focus].address);
        return;
    }

    // With the stem in focus, what is typed is the answer.
    const auto box = std::ranges::find_if(
        controls, [](const PlacedControl& control) { return qobject_cast<QLineEdit*>(control.widget) != nullptr; });
    // Keys without printable text, such as the arrows, do not go to the box.
    if (box != controls.end() && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        // With this reason a line edit does not select its text, as it would for Tab, so the key
        // adds to the answer instead of replacing it. The key is then sent on, or the first letter
        // would be lost.
        box->widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box->widget, event);
        return;
    }

    // Only scrolling is wanted here. Every other key, Enter above all, is left to the window.
    QAbstractScrollArea::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

/// The page in focus is framed, and so is a choice in focus together with its text, as a control with a caption is.
void PageView::paintEvent(QPaintEvent* event)
{
    QTextBrowser::paintEvent(event);
    QPainter painter(viewport());
    painter.setPen(QPen(focus_colour(palette()), 2));
    if (hasFocus() && link_in_focus >= 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(link_area(links[link_in_focus]).adjusted(-3, -1, 3, 1), 3, 3);
        return;
    }
    if (hasFocus()) {
        painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
        return;
    }
    const auto focused = std::ranges::find_if(
        controls, [](const PlacedControl& control) { return is_choice(control.widget) && control.widget->hasFocus(); });
    if (focused == controls.end())
        return;
    const QTextBlock block = document()->findBlock(focused->position);
    const QTextLine line = block.layout()->lineForTextPosition(focused->position - block.position());
    if (!line.isValid())
        return;
    const QRect box = focused->widget->geometry();
    const QPointF corner = document()->documentLayout()->blockBoundingRect(block).topLeft() -
                           QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const qreal text_end = corner.x() + line.x() + line.naturalTextWidth();
    painter.setRenderHint(QPainter::Antialiasing);
    // Reaches 3 to the left of the box and 6 past the text: with the box at 20 and the text ending
    // at 200, it starts at 17 and is 189 wide, ending at 206.
    painter.drawRoundedRect(
        QRectF(box.left() - 3, corner.y() + line.y(), text_end - box.left() + 9, line.height()).adjusted(0, -1, 0, 1),
        3, 3);
}

void PageView::focusInEvent(QFocusEvent* event)
{
    QTextBrowser::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // A link keeps the focus while a message or another window is in front.
    if (!moving_focus && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        link_in_focus = -1; // Tab from before the page comes in at the stem, and a click is on the page.
        if (reason == Qt::BacktabFocusReason) {
            // go_to_stop sets moving_focus, so a focus event that it causes does not come back
            // here. Without stops the page itself keeps the focus.
            if (const std::vector<Stop> stops = tab_stops(); !stops.empty())
                go_to_stop(stops.back(), Qt::BacktabFocusReason);
        }
    }
    viewport()->update();
}

void PageView::focusOutEvent(QFocusEvent* event)
{
    QTextBrowser::focusOutEvent(event);
    // The same two reasons as in focusInEvent, so the link is still known when the window comes
    // back.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        link_in_focus = -1;
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    // Widths first, since a changed box makes the lines break elsewhere and moves what follows.
    fit_controls();
    place_controls();
}

void PageView::scrollContentsBy(int dx, int dy)
{
    QTextBrowser::scrollContentsBy(dx, dy);
    // Worked out anew from the scroll bars and not shifted by the distance, so no error can add
    // up.
    place_controls();
}

#include "page_view.moc"
