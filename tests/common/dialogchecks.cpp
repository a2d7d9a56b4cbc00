/*
 * Inspects windows that are already on screen and returns what it finds as text, so that a test
 * can compare against an empty list and a failure names the control. Placement is judged from
 * widget geometry and size hints, keyboard access by sending real Tab keys and noting where the
 * focus lands, and frames and status help by reading painted pixels. For frames, each one is drawn
 * alone as a reference, its lines are sampled from that, and the same lines are then searched for
 * in the window's own image. No state is kept between calls, but the tab walk changes the current
 * page and the focus.
 */
#include "dialogchecks.h"

#include "shell/tabdialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace DialogChecks {

namespace {

// Follows nested layouts to any depth, but does not enter the layouts of child widgets, whose
// controls have another parent. An item holds a widget, a layout or a spacer, so both pointers can
// be null.
bool placedBy(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return true;
        if (item->layout() && placedBy(item->layout(), w))
            return true;
    }
    return false;
}

// Leaves out the inner parts of compound controls, such as a list's viewport, whose parent has no
// layout.
bool placed(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && placedBy(parent->layout(), w);
}

// Gives, for example, QLabel "title": the class first, then the object name.
QString describe(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className()) + " \"" + w->objectName() + "\"";
}

QString sizeText(const QSize& s)
{
    return QString("%1 x %2").arg(s.width()).arg(s.height());
}

// The lines a list or text area shows.
int shownLines(const QAbstractScrollArea* area)
{
    // In an item view a row can be taller than a text line, and the larger of the two counts.
    // Without rows sizeHintForRow(0) is -1, so the font decides. The division drops partial lines:
    // 84 pixels at 17 each give 4.
    int line = area->fontMetrics().lineSpacing();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(area))
        line = qMax(line, view->sizeHintForRow(0));
    return area->viewport()->height() / qMax(1, line);
}

void checkSize(const QWidget* w, QStringList& problems)
{
    const QSize size = w->size();
    const QSize maximum = w->maximumSize();
    // A widget without a minimum size hint reports -1 x -1. Raising that to zero means it demands
    // nothing.
    QSize need = w->minimumSizeHint().expandedTo(QSize(0, 0));
    const auto* label = qobject_cast<const QLabel*>(w);
    // The order of the cases matters, as a wrapped label must be caught before the general label
    // case. List and text areas are judged by lines and then also by their minimum size hint
    // below.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
        if (shownLines(area) < 5)
            problems << describe(w) + QString(" shows %1 lines").arg(shownLines(area));
    } else if (label && label->wordWrap()) {
        // Wrapped text trades width for height, so the height is taken for the width the label
        // really has.
        need.setHeight(label->heightForWidth(size.width()));
    } else if (qobject_cast<const QLineEdit*>(w)) {
        // A field may be narrower than its hint because its text scrolls, so just the height is
        // raised.
        need.setHeight(w->sizeHint().height());
    } else if (label || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)) {
        need = w->sizeHint();
    }
    // A control is not asked to exceed its own maximum: a hint of 120 x 30 with a maximum width of
    // 80 needs 80 x 30.
    need = need.boundedTo(maximum);
    if (size.width() < need.width() || size.height() < need.height())
        problems << describe(w) + " is " + sizeText(size) + ", needs " + sizeText(need);
}

// The largest difference in one channel, with alpha ignored: (200, 100, 50) and (190, 130, 50) are
// 30 apart.
int colourDistance(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// The values index sideNames in FrameProblems(), so the two have to keep the same order.
enum Side { Left, Right, Top, Bottom };

// The colour of the frame's line `depth` pixels in from side in the frame as
// drawn one device pixel per pixel, along the middle of the side; false when
// no line of one colour is drawn there.
bool referenceLine(const QImage& reference, Side side, int depth, QRgb& colour)
{
    const bool vertical = side == Left || side == Right;
    const int length = vertical ? reference.height() : reference.width();
    // Counts depth inwards from the chosen side: on the right of an image 100 wide, depth 1 is
    // column 98.
    const int across =
        side == Left || side == Top ? depth : (vertical ? reference.width() : reference.height()) - 1 - depth;
    QList<QRgb> samples;
    // Takes the middle three fifths, 10 to 39 of a length of 50, to stay clear of the corners
    // where other sides' lines meet.
    for (int along = length / 5; along < length - length / 5; ++along)
        samples << (vertical ? reference.pixel(across, along) : reference.pixel(along, across));
    if (samples.isEmpty())
        return false;
    colour = samples.at(samples.size() / 2);
    // The reference starts out transparent, so a low alpha means the frame drew nothing solid
    // here.
    if (qAlpha(colour) < 200)
        return false;
    int same = 0;
    for (QRgb sample : samples)
        same += colourDistance(sample, colour) <= 16 ? 1 : 0;
    // Nine tenths in whole numbers: of 30 samples at least 27 have to match the middle one.
    return same * 10 >= int(samples.size()) * 9;
}

// Whether the painted window shows that line: some device column (row) where
// the logical pixel lies holds its colour along the middle of the side.
bool lineShown(const QImage& painted, qreal ratio, const QRect& frame, Side side, int depth, QRgb colour)
{
    const bool vertical = side == Left || side == Right;
    // QRect's right() and bottom() are the last pixel inside, so depth 0 is the outermost line on
    // those sides too.
    const int logical = side == Left    ? frame.left() + depth
                        : side == Right ? frame.right() - depth
                        : side == Top   ? frame.top() + depth
                                        : frame.bottom() - depth;
    const int start = vertical ? frame.top() : frame.left();
    const int length = vertical ? frame.height() : frame.width();
    const int alongFrom = int(std::ceil((start + length / 5) * ratio));
    const int alongTo = int(std::floor((start + length - length / 5) * ratio));
    // Tries the device lines the logical pixel may cover, with one extra before it for rounding.
    // Logical 10 at ratio 1.25 gives 11 to 14.
    for (int across = int(std::floor(logical * ratio)) - 1; across <= int(std::ceil((logical + 1) * ratio));
         ++across) {
        int hits = 0;
        int total = 0;
        for (int along = alongFrom; along < alongTo; ++along) {
            const QPoint at = vertical ? QPoint(across, along) : QPoint(along, across);
            if (!painted.rect().contains(at))
                continue;
            ++total;
            // The tolerance is wider than referenceLine()'s 16, which leaves room for colours
            // blended at a fractional ratio.
            hits += colourDistance(painted.pixel(at), colour) <= 48 ? 1 : 0;
        }
        // Points outside the image are not counted, and a line wholly outside leaves total at
        // zero, which must not pass as a match.
        if (total > 0 && hits * 10 >= total * 9)
            return true;
    }
    return false;
}

} // namespace

QStringList PlacementProblems(QWidget* page)
{
    QStringList problems;
    QList<QWidget*> shown;
    // Searches all levels below the page, so controls inside group boxes are checked as well, each
    // against its own parent.
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible() && placed(w))
            shown << w;
    for (QWidget* w : shown) {
        checkSize(w, problems);
        if (!w->parentWidget()->rect().contains(w->geometry()))
            problems << describe(w) + " sticks out of " + describe(w->parentWidget());
        // Geometry is relative to the parent, so only siblings can be compared. The pointer
        // comparison reports each pair once.
        for (QWidget* other : shown)
            if (other != w && other->parentWidget() == w->parentWidget() && w < other &&
                w->geometry().intersects(other->geometry()))
                problems << describe(w) + " overlaps " + describe(other);
    }
    return problems;
}

QStringList TabWalk(TabDialog* dialog, int page)
{
    QTabWidget* tabs = dialog->GetTabWidget();
    tabs->setCurrentIndex(page);
    QWidget* current = tabs->widget(page);
    // The walk starts from the tab bar and ends there. The dialog has to be the active window, or
    // focusWidget() would not follow it.
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QStringList reached;
    // The bound ends the walk when the focus never returns to the tab bar.
    for (int step = 0; step < 80; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus == tabs->tabBar())
            break;
        if (current->isAncestorOf(focus))
            reached << focus->objectName();
        else if (auto* button = qobject_cast<QPushButton*>(focus))
            reached << button->text();
        else
            reached << "elsewhere: " + describe(focus);
    }
    return reached;
}

QStringList TakingTab(QWidget* page, const QStringList& names)
{
    QStringList taking;
    for (const QString& name : names) {
        const QWidget* w = page->findChild<QWidget*>(name);
        // A misspelt or removed name is put in the result, so it shows in a comparison with
        // TabWalk() and is not silently dropped.
        if (!w)
            taking << "missing: " + name;
        else if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            taking << name;
    }
    return taking;
}

QStringList FrameProblems(QWidget* window)
{
    // Paints at once, so the backing store read next shows the window's present state.
    window->repaint();
    QBackingStore* store = window->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    // This test is also what makes the cast to QImage below valid.
    if (!device || device->devType() != QInternal::Image)
        return {QStringLiteral("the window's painted image cannot be read")};
    const QImage painted = static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    const qreal ratio = window->devicePixelRatioF();
    static const char* const sideNames[] = {"left", "right", "top", "bottom"};
    QStringList problems;
    for (QFrame* frame : window->findChildren<QFrame*>()) {
        const QFrame::Shape shape = frame->frameShape();
        if (!frame->isVisible() || frame->frameWidth() <= 0 || frame->width() < 10 || frame->height() < 10 ||
            (shape != QFrame::Box && shape != QFrame::Panel && shape != QFrame::WinPanel &&
             shape != QFrame::StyledPanel))
            continue;
        // The frame alone, one device pixel per pixel, as at 96 dpi.
        QImage reference(frame->size(), QImage::Format_ARGB32_Premultiplied);
        reference.fill(Qt::transparent);
        // Empty render flags leave out the children and the window background, so the reference
        // holds the frame's own drawing alone.
        frame->render(&reference, QPoint(), QRegion(), QWidget::RenderFlags());
        const QRect placed(frame->mapTo(window, QPoint(0, 0)), frame->size());
        QStringList lost;
        for (Side side : {Left, Right, Top, Bottom}) {
            for (int depth = 0; depth < frame->frameWidth(); ++depth) {
                QRgb colour;
                if (referenceLine(reference, side, depth, colour) &&
                    !lineShown(painted, ratio, placed, side, depth, colour)) {
                    // One missing line is enough to name the side, and the break keeps it from
                    // being named twice. A frame may end up with "left/top".
                    lost << QString::fromLatin1(sideNames[side]);
                    break;
                }
            }
        }
        if (!lost.isEmpty())
            problems << describe(frame) + " loses its " + lost.join('/') + " edge";
    }
    return problems;
}

QToolButton* ToolButtonWithTip(QWidget* window, const QString& tip)
{
    for (QToolButton* candidate : window->findChildren<QToolButton*>())
        if (candidate->toolTip() == tip)
            return candidate;
    return nullptr;
}

QString StatusHelpProblem(QStatusBar* bar, const QString& help, const QWidget* rightOfIt)
{
    // The status bar lays its items out again as the item the help replaces hides.
    QCoreApplication::sendPostedEvents();
    const int textWidth = bar->fontMetrics().horizontalAdvance(help);
    // For a help 200 px wide the neighbour has to start at 209 or later. Its x is compared in the
    // bar's coordinates, so it has to be a child of the bar.
    if (rightOfIt->x() <= textWidth + 8)
        return QStringLiteral("%1 px of room for a help %2 px wide").arg(rightOfIt->x()).arg(textWidth);
    const QImage shown = bar->grab().toImage();
    const QRgb background = shown.pixel(1, shown.height() / 2);
    // Looks at the second half of the text, 106 to 205 for a width of 200, so a help cut off early
    // does not pass. One pixel unlike the background is enough.
    for (int x = 6 + textWidth / 2; x < 6 + textWidth; ++x)
        for (int y = 0; y < shown.height(); ++y)
            if (shown.pixel(x, y) != background)
                return QString();
    return QStringLiteral("nothing drawn where the help stands");
}

} // namespace DialogChecks
