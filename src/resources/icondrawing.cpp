/*
 * Paints the editor's icons in code. Draw() takes an icon number, gets the canvas size from
 * Format(), fills the canvas with the transparent key colour and passes a Pen to the painting
 * function for that number. Larger motifs are put together from shared glyphs such as the sheet,
 * folder and window. Later strokes cover earlier ones, so the order of calls is part of each
 * picture. Smoothing is switched off throughout, which keeps the number of colours small enough
 * for indexed formats.
 */
#include "resources/icondrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <iterator>

namespace {

// The shared colours. A new shade adds a palette entry to the icons that use it, which matters for
// those with a small palette.
const QColor Black(0, 0, 0);
const QColor Dark(64, 64, 64);
const QColor Grey(128, 128, 128);
const QColor Face(192, 192, 192);
const QColor White(255, 255, 255);
const QColor Blue(32, 72, 168);
const QColor LightBlue(120, 160, 224);
const QColor Yellow(255, 208, 0);
const QColor Brown(160, 112, 0);
const QColor Green(0, 128, 0);
const QColor LightGreen(64, 208, 64);
const QColor Red(200, 0, 0);
const QColor Sky(150, 200, 255);

// The order has to match the icon numbers from MoveUp onwards, because Draw() turns the distance
// from MoveUp straight into a Direction.
enum Direction { Up, Down, Left, Right };

// A thin layer over QPainter that takes sizes in whole pixels. It paints on the image from
// construction to destruction, so the image must outlive it, and a second painter cannot be opened
// on that image meanwhile.
class Pen
{
public:
    // Smoothed edges would mix in colours that are in no constant above and swell the palette.
    explicit Pen(QImage& image) : p(&image) { p.setRenderHint(QPainter::Antialiasing, false); }

    void fill(int x, int y, int w, int h, const QColor& c) { p.fillRect(x, y, w, h, c); }
    // Both end points are painted, so a line from x to x + w - 1 is w pixels long.
    void line(int x1, int y1, int x2, int y2, const QColor& c)
    {
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    }
    void dot(int x, int y, const QColor& c)
    {
        p.setPen(c);
        p.drawPoint(x, y);
    }
    // Outline only, the given size in pixels.
    void box(int x, int y, int w, int h, const QColor& c)
    {
        p.setPen(c);
        p.setBrush(Qt::NoBrush);
        // Qt draws a one-pixel outline one pixel wider and higher than the rectangle given.
        // Passing w - 1 and h - 1 makes box(0, 3, 20, 14) cover columns 0 to 19 and rows 3 to 16.
        p.drawRect(x, y, w - 1, h - 1);
    }
    void filledBox(int x, int y, int w, int h, const QColor& outline, const QColor& inside)
    {
        // The fill covers the full area including the edge, so the outline has to follow it.
        fill(x, y, w, h, inside);
        box(x, y, w, h, outline);
    }
    // A 3-D bevel: light top and left, dark bottom and right (or the other way).
    void bevel(int x, int y, int w, int h, bool raised, const QColor& face = Face)
    {
        fill(x, y, w, h, face);
        const QColor light = raised ? White : Grey;
        const QColor shade = raised ? Dark : White;
        // The shade lines come after the light ones and therefore win the top right and bottom
        // left corners.
        line(x, y, x + w - 1, y, light);
        line(x, y, x, y + h - 1, light);
        line(x, y + h - 1, x + w - 1, y + h - 1, shade);
        line(x + w - 1, y, x + w - 1, y + h - 1, shade);
    }
    // A sunken white entry field.
    void field(int x, int y, int w, int h)
    {
        // The two-pixel border is built from four pairs of lines, and each later pair takes the
        // corners it shares with an earlier one. What remains inside starts 2 pixels in: a field
        // of 20 by 10 at (0, 5) leaves columns 2 to 17 and rows 7 to 12 for content.
        fill(x, y, w, h, White);
        line(x, y, x + w - 1, y, Grey);
        line(x, y, x, y + h - 1, Grey);
        line(x + 1, y + 1, x + w - 2, y + 1, Dark);
        line(x + 1, y + 1, x + 1, y + h - 2, Dark);
        line(x, y + h - 1, x + w - 1, y + h - 1, White);
        line(x + w - 1, y, x + w - 1, y + h - 1, White);
        line(x + 1, y + h - 2, x + w - 2, y + h - 2, Face);
        line(x + w - 2, y + 1, x + w - 2, y + h - 2, Face);
    }
    void triangle(int x, int y, int size, Direction d, const QColor& c)
    {
        // Solid triangle within a size x size square at (x, y).
        p.setPen(c);
        // One line is drawn per step, growing by a pixel at both ends, and (size - half) / 2
        // centres the stack. For size 6 pointing up, half is 3 and the offset 1: rows y + 1 to y +
        // 4 get widths 1, 3, 5 and 7. The base therefore reaches column x + 6. Size 5 gives three
        // rows with widths 1, 3 and 5.
        const int half = size / 2;
        for (int i = 0; i <= half; ++i) {
            switch (d) {
            case Up:
                p.drawLine(x + half - i, y + i + (size - half) / 2, x + half + i, y + i + (size - half) / 2);
                break;
            case Down:
                p.drawLine(x + half - i, y + half - i + (size - half) / 2, x + half + i,
                           y + half - i + (size - half) / 2);
                break;
            case Left:
                p.drawLine(x + i + (size - half) / 2, y + half - i, x + i + (size - half) / 2, y + half + i);
                break;
            case Right:
                p.drawLine(x + half - i + (size - half) / 2, y + half - i, x + half - i + (size - half) / 2,
                           y + half + i);
                break;
            }
        }
    }
    void ellipse(int x, int y, int w, int h, const QColor& outline, const QColor& inside)
    {
        p.setPen(outline);
        // An invalid colour, written QColor() by callers, leaves the inside unpainted so that what
        // lies below stays visible. The brush is reset afterwards so that it does not leak into
        // later shapes.
        p.setBrush(inside.isValid() ? QBrush(inside) : QBrush(Qt::NoBrush));
        p.drawEllipse(x, y, w - 1, h - 1);
        p.setBrush(Qt::NoBrush);
    }
    void polygon(const QPolygon& points, const QColor& outline, const QColor& inside)
    {
        p.setPen(outline);
        p.setBrush(inside);
        p.drawPolygon(points);
        p.setBrush(Qt::NoBrush);
    }
    void text(int x, int y, int w, int h, const QString& s, const QColor& c, int pixelSize, bool bold = true)
    {
        // If this font is missing, Qt substitutes another and the lettering of the icons changes
        // with it.
        QFont font(QStringLiteral("DejaVu Sans"));
        // A size in pixels does not depend on the screen resolution, and smoothing is disabled so
        // that the letters use one colour.
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.setPen(c);
        p.drawText(QRect(x, y, w, h), Qt::AlignCenter, s);
    }

    QPainter p;
};

// Text stand-in: a short dark bar as a line of writing.
void writing(Pen& pen, int x, int y, int w, const QColor& c = Dark)
{
    pen.line(x, y, x + w - 1, y, c);
}

// The upper right corner is cut by 4 pixels and two lines draw the fold. The width and height need
// to exceed 5, or the cut meets the opposite edge.
void sheet(Pen& pen, int x, int y, int w, int h)
{
    QPolygon outline;
    outline << QPoint(x, y) << QPoint(x + w - 5, y) << QPoint(x + w - 1, y + 4)
            << QPoint(x + w - 1, y + h - 1) << QPoint(x, y + h - 1);
    pen.polygon(outline, Dark, White);
    pen.line(x + w - 5, y, x + w - 5, y + 4, Dark);
    pen.line(x + w - 5, y + 4, x + w - 1, y + 4, Dark);
}

// Measured from its corners, so it can be drawn in different sizes: the title bar and white strip
// hang from the top, the small button from the lower right. At (1, 6) with 15 by 12 pixels the
// button covers columns 9 to 13 and rows 13 to 15.
void windowGlyph(Pen& pen, int x, int y, int w, int h)
{
    pen.filledBox(x, y, w, h, Dark, Face);
    pen.fill(x + 1, y + 1, w - 2, 3, Blue);
    pen.fill(x + 3, y + 6, w - 6, 2, White);
    pen.box(x + w - 7, y + h - 5, 5, 3, Dark);
}

void folderGlyph(Pen& pen, int x, int y, int w, int h, bool open)
{
    pen.filledBox(x, y + 1, w / 2, 3, Brown, Yellow);
    // The body starts on the tab's last row and covers its lower edge, which joins the two shapes.
    pen.filledBox(x, y + 3, w, h - 3, Brown, Yellow);
    if (open) {
        QPolygon flap;
        // The open flap reaches column x + w + 1, two beyond the folder's body. Callers have to
        // leave that room on the right or it is cut off.
        flap << QPoint(x + 3, y + 6) << QPoint(x + w + 1, y + 6) << QPoint(x + w - 2, y + h - 1)
             << QPoint(x, y + h - 1);
        pen.polygon(flap, Brown, QColor(255, 232, 120));
    }
}

void pictureGlyph(Pen& pen, int x, int y, int w, int h)
{
    pen.filledBox(x, y, w, h, Dark, Sky);
    pen.ellipse(x + w - 6, y + 2, 4, 4, Yellow, Yellow);
    QPolygon hill;
    // The peaks are placed by integer fractions of the size. For 15 by 12 at (1, 6) the hill runs
    // from (2, 16) over (6, 12), (9, 14) and (12, 13) to (14, 16), inside the frame.
    hill << QPoint(x + 1, y + h - 2) << QPoint(x + w / 3, y + h / 2) << QPoint(x + w / 2 + 1, y + h - 4)
         << QPoint(x + w - 4, y + h / 2 + 1) << QPoint(x + w - 2, y + h - 2);
    pen.polygon(hill, Green, LightGreen);
}

// Four crossing strokes around a centre, reaching 3 pixels along the axes and 2 along the
// diagonals. The white dot comes last, or the strokes would cover it.
void star(Pen& pen, int cx, int cy)
{
    pen.line(cx - 3, cy, cx + 3, cy, Yellow);
    pen.line(cx, cy - 3, cx, cy + 3, Yellow);
    pen.line(cx - 2, cy - 2, cx + 2, cy + 2, Yellow);
    pen.line(cx - 2, cy + 2, cx + 2, cy - 2, Yellow);
    pen.dot(cx, cy, White);
}

// The "open" mark: a green arrow pointing up and out.
void openArrow(Pen& pen, int x, int y)
{
    QPolygon arrow;
    // The coordinates start from the left edge of the shaft's left side less one: the head spans x
    // - 1 to x + 7 and the shaft x + 1 to x + 5, with the tip at x + 3.
    arrow << QPoint(x + 3, y) << QPoint(x + 7, y + 4) << QPoint(x + 5, y + 4) << QPoint(x + 5, y + 8)
          << QPoint(x + 1, y + 8) << QPoint(x + 1, y + 4) << QPoint(x - 1, y + 4);
    pen.polygon(arrow, Green, LightGreen);
}

void magnifier(Pen& pen, bool plus)
{
    // The second ring lies one pixel inside the first and has no fill, so the white lens remains.
    // Three parallel diagonals make the thick handle.
    pen.ellipse(1, 1, 13, 13, Dark, White);
    pen.ellipse(2, 2, 11, 11, Grey, QColor());
    for (int i = 0; i < 3; ++i)
        pen.line(11 + i, 13, 17 + i, 19, Brown);
    // Both signs share the horizontal stroke through (7, 7), the centre of the lens; the vertical
    // one turns minus into plus.
    pen.line(5, 7, 9, 7, Black);
    if (plus)
        pen.line(7, 5, 7, 9, Black);
}

// Widgets in a row or column for the alignment and sizing icons.
void alignIcon(Pen& pen, int index)
{
    // The red line marks the shared edge and the boxes end right beside it. For the bottom case
    // the boxes cover rows 5 to 16 and 10 to 16, as 5 + 12 and 10 + 7 both give 17, the row of the
    // line.
    switch (index) {
    case Icon::AlignTop:
        pen.line(1, 2, 18, 2, Red);
        pen.filledBox(3, 3, 6, 12, Dark, LightBlue);
        pen.filledBox(11, 3, 6, 7, Dark, LightBlue);
        break;
    case Icon::AlignBottom:
        pen.line(1, 17, 18, 17, Red);
        pen.filledBox(3, 5, 6, 12, Dark, LightBlue);
        pen.filledBox(11, 10, 6, 7, Dark, LightBlue);
        break;
    case Icon::AlignLeft:
        pen.line(2, 1, 2, 18, Red);
        pen.filledBox(3, 3, 12, 6, Dark, LightBlue);
        pen.filledBox(3, 11, 7, 6, Dark, LightBlue);
        break;
    case Icon::AlignRight:
        pen.line(17, 1, 17, 18, Red);
        pen.filledBox(5, 3, 12, 6, Dark, LightBlue);
        pen.filledBox(10, 11, 7, 6, Dark, LightBlue);
        break;
    case Icon::SameWidth:
        pen.filledBox(3, 2, 14, 5, Dark, LightBlue);
        pen.filledBox(3, 9, 14, 5, Dark, LightBlue);
        pen.line(2, 17, 17, 17, Red);
        // The tips meet the ends of the line: size 6 puts the left tip at column 1 + 1 = 2 and the
        // right one at 13 + 4 = 17, both on row 14 + 3 = 17.
        pen.triangle(1, 14, 6, Left, Red);
        pen.triangle(13, 14, 6, Right, Red);
        break;
    case Icon::SameHeight:
        pen.filledBox(2, 3, 5, 14, Dark, LightBlue);
        pen.filledBox(9, 3, 5, 14, Dark, LightBlue);
        pen.line(17, 2, 17, 17, Red);
        pen.triangle(14, 1, 6, Up, Red);
        pen.triangle(14, 13, 6, Down, Red);
        break;
    // Draw() calls this function just for AlignTop to SameSize, so what is left here is the last
    // of that range. A number added inside the range would also end up here until it has its own
    // case.
    default: // same size
        pen.filledBox(2, 2, 8, 8, Dark, LightBlue);
        pen.filledBox(10, 10, 8, 8, Dark, LightBlue);
        pen.line(11, 3, 17, 3, Red);
        pen.line(17, 3, 17, 7, Red);
        pen.line(3, 12, 3, 17, Red);
        pen.line(3, 17, 8, 17, Red);
        break;
    }
}

void layoutIcon(Pen& pen, int index)
{
    switch (index) {
    case Icon::BoxLayout: // widgets stacked in a box
        pen.box(1, 1, 18, 18, Blue);
        pen.filledBox(4, 4, 12, 4, Dark, Face);
        pen.filledBox(4, 12, 12, 4, Dark, Face);
        break;
    case Icon::BoxSpacing: // a fixed gap between two widgets
        pen.filledBox(2, 1, 16, 5, Dark, Face);
        pen.filledBox(2, 14, 16, 5, Dark, Face);
        pen.line(10, 7, 10, 12, Red);
        pen.line(7, 7, 13, 7, Red);
        pen.line(7, 12, 13, 12, Red);
        break;
    case Icon::BoxStretch: // a spring
        pen.filledBox(2, 1, 16, 4, Dark, Face);
        pen.filledBox(2, 15, 16, 4, Dark, Face);
        // Each turn starts where the one before ended: the first goes from row 6 over 7 to 9, the
        // next from 9 over 10 to 12, so the zigzag is unbroken.
        for (int i = 0; i < 3; ++i) {
            pen.line(6, 6 + 3 * i, 14, 7 + 3 * i, Red);
            pen.line(14, 7 + 3 * i, 6, 9 + 3 * i, Red);
        }
        break;
    case Icon::GridLayout:
        pen.box(1, 1, 18, 18, Blue);
        // Cells are 6 pixels wide with a pitch of 8, so they start at 3 and 11 and leave a gap of
        // 2.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                pen.filledBox(3 + 8 * c, 3 + 8 * r, 6, 6, Dark, Face);
        break;
    case Icon::GridRow:
        pen.box(1, 1, 18, 18, Grey);
        pen.fill(2, 7, 16, 6, LightBlue);
        // A pitch of 6 and a width of 4 put the cells at columns 2, 8 and 14, with the light blue
        // band showing in the gaps.
        for (int c = 0; c < 3; ++c)
            pen.filledBox(2 + 6 * c, 7, 4, 6, Blue, Face);
        break;
    default: // grid spacer: an empty cell
        pen.box(1, 1, 18, 18, Grey);
        // Steps of 2 give dots at 3, 5 and so on up to 15, which makes the dotted edges of the
        // empty cell.
        for (int i = 3; i < 17; i += 2) {
            pen.dot(i, 3, Red);
            pen.dot(i, 16, Red);
            pen.dot(3, i, Red);
            pen.dot(16, i, Red);
        }
        pen.line(6, 10, 13, 10, Red);
        pen.triangle(4, 7, 6, Left, Red);
        pen.triangle(10, 7, 6, Right, Red);
        break;
    }
}

void arrowIcon(Pen& pen, Direction d)
{
    // The four shapes are written out point by point rather than rotated, so that each sits well
    // in the 20-pixel canvas. Every one has seven corners, starting at the tip. A value outside
    // the enum leaves the polygon empty.
    QPolygon shape;
    switch (d) {
    case Up:
        shape << QPoint(10, 2) << QPoint(17, 9) << QPoint(13, 9) << QPoint(13, 17) << QPoint(7, 17)
              << QPoint(7, 9) << QPoint(3, 9);
        break;
    case Down:
        shape << QPoint(10, 17) << QPoint(17, 10) << QPoint(13, 10) << QPoint(13, 2) << QPoint(7, 2)
              << QPoint(7, 10) << QPoint(3, 10);
        break;
    case Left:
        shape << QPoint(2, 10) << QPoint(9, 3) << QPoint(9, 7) << QPoint(17, 7) << QPoint(17, 13)
              << QPoint(9, 13) << QPoint(9, 17);
        break;
    case Right:
        shape << QPoint(17, 10) << QPoint(10, 3) << QPoint(10, 7) << QPoint(2, 7) << QPoint(2, 13)
              << QPoint(10, 13) << QPoint(10, 17);
        break;
    }
    pen.polygon(shape, Blue, LightBlue);
}

// A plain raised button, pressed look on its lower right
void buttonIcon(Pen& pen)
{
    pen.bevel(1, 4, 18, 12, true);
    // The black outline lies one pixel outside the bevel on each side: the bevel covers columns 1
    // to 18, the outline 0 to 19.
    pen.box(0, 3, 20, 14, Black);
    pen.line(2, 14, 17, 14, Grey);
    pen.line(17, 5, 17, 14, Grey);
    pen.filledBox(6, 8, 8, 4, Grey, White);
}

// A titled frame holding two radio buttons
void buttonGroupIcon(Pen& pen)
{
    pen.box(1, 4, 18, 15, Grey);
    pen.box(2, 5, 16, 13, White);
    // Painting with the key colour cuts a hole in the finished frame for the title, so the gap is
    // transparent instead of grey. It covers rows 3 to 5 and so removes both the grey line on row
    // 4 and the white one on row 5.
    pen.fill(3, 3, 7, 3, QColor(IconDrawing::TransparentKey));
    writing(pen, 4, 4, 5);
    pen.ellipse(4, 8, 4, 4, Dark, White);
    pen.ellipse(4, 13, 4, 4, Dark, White);
    // These four dots fill the middle of the upper circle, which marks that radio button as the
    // chosen one.
    pen.dot(5, 9, Black), pen.dot(6, 9, Black), pen.dot(5, 10, Black), pen.dot(6, 10, Black);
    writing(pen, 10, 10, 6);
    writing(pen, 10, 15, 6);
}

void checkBoxIcon(Pen& pen)
{
    pen.field(1, 5, 10, 10);
    // The tick is drawn twice, the second time one row lower, to make it two pixels thick.
    pen.line(3, 9, 5, 11, Black);
    pen.line(3, 10, 5, 12, Black);
    pen.line(5, 11, 9, 7, Black);
    pen.line(5, 12, 9, 8, Black);
    writing(pen, 13, 9, 6);
    writing(pen, 13, 11, 4);
}

void comboBoxIcon(Pen& pen)
{
    pen.field(0, 5, 20, 10);
    writing(pen, 3, 10, 7);
    // The button fills the inner height of the field exactly: rows 7 to 12, up to column 17.
    pen.bevel(12, 7, 6, 6, true);
    pen.triangle(12, 8, 6, Down, Black);
}

// An empty sunken outline
void frameIcon(Pen& pen)
{
    pen.box(1, 2, 18, 16, Grey);
    pen.box(2, 3, 16, 14, White);
    // The grey lines replace the white ones at the top and left, so white remains just at the
    // lower right and the frame looks sunken.
    pen.line(2, 3, 17, 3, Grey);
    pen.line(2, 3, 2, 16, Grey);
    pen.box(4, 5, 12, 10, Dark);
}

// A frame with a title
void groupBoxIcon(Pen& pen)
{
    pen.box(1, 5, 18, 14, Grey);
    pen.box(2, 6, 16, 12, White);
    // Clears rows 3 to 7, which takes out the frame lines on rows 5 and 6 before the title is
    // written in the gap.
    pen.fill(3, 3, 9, 5, QColor(IconDrawing::TransparentKey));
    writing(pen, 4, 5, 7, Black);
    writing(pen, 5, 10, 10, Grey);
    writing(pen, 5, 13, 8, Grey);
}

// A seven-segment figure
void lcdNumberIcon(Pen& pen)
{
    pen.filledBox(1, 3, 18, 14, Dark, Black);
    // Both figures light all seven segments and so read as 88. With a pitch of 7 they start at
    // columns 4 and 11. The strokes stop short of the corners, which keeps the segments apart.
    for (int d = 0; d < 2; ++d) {
        const int x = 4 + 7 * d;
        pen.line(x + 1, 5, x + 4, 5, LightGreen);
        pen.line(x + 1, 10, x + 4, 10, LightGreen);
        pen.line(x + 1, 15 - 1, x + 4, 14, LightGreen);
        pen.line(x, 6, x, 9, LightGreen);
        pen.line(x + 5, 6, x + 5, 9, LightGreen);
        pen.line(x, 11, x, 13, LightGreen);
        pen.line(x + 5, 11, x + 5, 13, LightGreen);
    }
}

void labelIcon(Pen& pen)
{
    // The text box is the whole canvas, so the letter is centred by the painter and not by
    // coordinates.
    pen.text(0, 0, 20, 20, QStringLiteral("A"), Black, 17);
}

// A field with a text cursor
void lineEditIcon(Pen& pen)
{
    pen.field(0, 5, 20, 10);
    writing(pen, 3, 10, 6);
    pen.line(11, 7, 11, 12, Black);
    pen.line(10, 7, 12, 7, Black);
    pen.line(10, 12, 12, 12, Black);
}

// Rows with one selected
void listBoxIcon(Pen& pen)
{
    pen.field(1, 1, 18, 18);
    writing(pen, 4, 5, 11);
    // The selection bar goes down before its text, which is white to show on blue.
    pen.fill(3, 8, 14, 4, Blue);
    writing(pen, 4, 10, 9, White);
    writing(pen, 4, 14, 10);
}

// A tree
void listViewIcon(Pen& pen)
{
    pen.field(1, 1, 18, 18);
    pen.filledBox(3, 4, 3, 3, Dark, Dark);
    writing(pen, 8, 5, 8);
    // One vertical line joins the root to both branches, which meet it on rows 10 and 14, the rows
    // of the blue entries.
    pen.line(4, 7, 4, 14, Grey);
    pen.line(4, 10, 7, 10, Grey);
    pen.line(4, 14, 7, 14, Grey);
    writing(pen, 9, 10, 7, Blue);
    writing(pen, 9, 14, 6, Blue);
}

// Several lines of text
void multiLineEditIcon(Pen& pen)
{
    pen.field(1, 1, 18, 18);
    writing(pen, 4, 5, 11);
    writing(pen, 4, 8, 12);
    writing(pen, 4, 11, 9);
    writing(pen, 4, 14, 11);
    pen.line(14, 12, 14, 16, Black);
}

// A bar with a dropped menu
void menuBarIcon(Pen& pen)
{
    pen.bevel(0, 1, 20, 6, true);
    writing(pen, 2, 4, 4);
    writing(pen, 8, 4, 4);
    // The highlight covers the second entry, which is therefore written once more in white. The
    // menu starts on row 7, right below the bar that ends on row 6.
    pen.fill(7, 2, 6, 4, Blue);
    writing(pen, 8, 4, 4, White);
    pen.filledBox(7, 7, 10, 11, Dark, White);
    writing(pen, 9, 10, 6);
    writing(pen, 9, 13, 5);
    writing(pen, 9, 16, 6);
}

void progressBarIcon(Pen& pen)
{
    pen.field(0, 6, 20, 8);
    // The bar starts just inside the two-pixel border and fills 10 of the 16 inner columns, so it
    // looks partly done.
    pen.fill(2, 8, 10, 4, Blue);
}

// A button with a caption
void pushButtonIcon(Pen& pen)
{
    pen.bevel(0, 4, 20, 12, true);
    pen.line(1, 14, 18, 14, Grey);
    pen.line(18, 5, 18, 14, Grey);
    // The caption's box ends above the shadow line on row 14, which centres the text a little
    // higher than the button itself.
    pen.text(1, 4, 18, 11, QStringLiteral("OK"), Black, 9);
}

void radioButtonIcon(Pen& pen)
{
    pen.ellipse(1, 5, 10, 10, Dark, White);
    pen.ellipse(4, 8, 4, 4, Black, Black);
    writing(pen, 13, 9, 6);
    writing(pen, 13, 11, 4);
}

// Arrows and a thumb
void scrollBarIcon(Pen& pen)
{
    pen.fill(0, 6, 20, 8, QColor(224, 224, 224));
    pen.bevel(0, 6, 6, 8, true);
    pen.triangle(0, 7, 6, Left, Black);
    pen.bevel(14, 6, 6, 8, true);
    pen.triangle(14, 7, 6, Right, Black);
    // The thumb covers columns 7 to 11, between the end buttons at 0 to 5 and 14 to 19, and sits
    // left of the middle.
    pen.bevel(7, 6, 5, 8, true);
}

// A view with two scroll bars
void scrollViewIcon(Pen& pen)
{
    pen.field(0, 0, 20, 20);
    pen.fill(2, 2, 11, 11, Sky);
    pen.ellipse(5, 5, 5, 5, Blue, LightBlue);
    pen.bevel(14, 2, 4, 11, true, QColor(224, 224, 224));
    pen.bevel(14, 4, 4, 4, true);
    pen.bevel(2, 14, 11, 4, true, QColor(224, 224, 224));
    pen.bevel(4, 14, 4, 4, true);
}

// Groove, handle and ticks
void sliderIcon(Pen& pen)
{
    pen.line(1, 8, 18, 8, Grey);
    pen.line(1, 9, 18, 9, White);
    // Ticks fall on columns 1, 5, 9, 13 and 17. The handle is drawn after the groove so that it
    // covers it.
    for (int x = 1; x < 20; x += 4)
        pen.line(x, 15, x, 17, Black);
    pen.polygon(QPolygon({QPoint(7, 3), QPoint(12, 3), QPoint(12, 10), QPoint(9, 13), QPoint(7, 10)}), Dark,
                Face);
    pen.line(8, 4, 11, 4, White);
}

// A field with up and down buttons (five colours only)
void spinBoxIcon(Pen& pen)
{
    // White, dark, black, face grey and the key colour around the field make exactly five colours,
    // the count Format() gives for this icon. One more shade here needs a larger count there.
    pen.fill(0, 4, 20, 12, White);
    pen.box(0, 4, 20, 12, Dark);
    pen.line(3, 10, 8, 10, Black);
    pen.fill(12, 5, 7, 10, Face);
    pen.line(12, 5, 12, 14, Dark);
    pen.line(12, 9, 18, 9, Dark);
    // Size 5 puts the arrows on rows 5 to 7 and 11 to 13, clear of the dividing line on row 9.
    pen.triangle(13, 4, 5, Up, Black);
    pen.triangle(13, 10, 5, Down, Black);
}

// Three tabs, the middle one current
void tabBarIcon(Pen& pen)
{
    pen.line(0, 16, 19, 16, White);
    pen.filledBox(0, 7, 7, 10, Dark, Face);
    pen.filledBox(13, 7, 7, 10, Dark, Face);
    // The current tab is drawn last and overlaps its neighbours by one column on each side, so it
    // appears in front.
    pen.filledBox(6, 4, 8, 13, Dark, Face);
    // Replaces the lower outline of the current tab with its face colour, which opens it towards
    // the page below.
    pen.line(7, 16, 12, 16, Face);
    pen.line(7, 5, 12, 5, White);
    writing(pen, 8, 9, 4);
}

// A dashed box with a question mark
void userIcon(Pen& pen)
{
    // Steps of 3 with strokes of 2 leave one pixel between dashes; the last dash starts at 16 and
    // ends at 17, before the corner at 18.
    for (int i = 1; i < 19; i += 3) {
        pen.line(i, 1, i + 1, 1, Dark);
        pen.line(i, 18, i + 1, 18, Dark);
        pen.line(1, i, 1, i + 1, Dark);
        pen.line(18, i, 18, i + 1, Dark);
    }
    pen.text(2, 2, 16, 16, QStringLiteral("?"), Blue, 14);
}

// The widget types' icons, by icon number.
using Drawing = void (*)(Pen&);
// Indexed directly with the icon number, so the order here has to follow the numbers in Icon. The
// assertion below checks the count alone: two swapped entries would compile and show the wrong
// icons.
const Drawing widgetIcons[] = {
    buttonIcon,    buttonGroupIcon, checkBoxIcon,   comboBoxIcon,    frameIcon,     groupBoxIcon,
    lcdNumberIcon, labelIcon,       lineEditIcon,   listBoxIcon,     listViewIcon,  multiLineEditIcon,
    menuBarIcon,   progressBarIcon, pushButtonIcon, radioButtonIcon, scrollBarIcon, scrollViewIcon,
    sliderIcon,    spinBoxIcon,     tabBarIcon,     userIcon};
static_assert(std::size(widgetIcons) == Icon::User + 1);

// Uses coordinates for a canvas of 48 pixels, unlike the smaller icons. The window and its widgets
// come first and the pencil last, since it lies across them.
void drawApplication(Pen& pen)
{
    // A dialog under construction: a window with widgets and a pencil.
    pen.filledBox(2, 4, 40, 36, Black, Face);
    pen.fill(3, 5, 38, 6, Blue);
    pen.fill(35, 6, 4, 4, Face);
    pen.line(5, 8, 20, 8, White);
    pen.field(6, 14, 20, 7);
    pen.line(8, 17, 18, 17, Dark);
    pen.bevel(6, 25, 13, 8, true);
    pen.box(6, 25, 13, 8, Black);
    pen.bevel(23, 25, 13, 8, true);
    pen.box(23, 25, 13, 8, Black);
    pen.ellipse(29, 14, 6, 6, Dark, White);
    pen.ellipse(31, 16, 2, 2, Black, Black);
    QPolygon pencil;
    pencil << QPoint(44, 18) << QPoint(47, 21) << QPoint(28, 40) << QPoint(24, 44) << QPoint(25, 39);
    pen.polygon(pencil, Black, Yellow);
    pen.line(25, 39, 28, 42, Black);
    pen.dot(24, 44, Black);
    // Two neighbouring diagonals near the blunt end make the red band of the pencil.
    pen.line(42, 20, 45, 23, Red);
    pen.line(43, 19, 46, 22, Red);
}

void drawToolIcon(Pen& pen, int index)
{
    // The New and Open icons are made alike: the document's glyph in the lower left, then a star
    // or an arrow over its upper right. A number without a case paints nothing and leaves a canvas
    // of key colour.
    switch (index) {
    case Icon::NewPixmap:
        pictureGlyph(pen, 1, 6, 15, 12);
        star(pen, 15, 4);
        break;
    case Icon::NewDialog:
        windowGlyph(pen, 1, 6, 15, 12);
        star(pen, 15, 4);
        break;
    case Icon::NewProject:
        folderGlyph(pen, 1, 6, 15, 12, false);
        star(pen, 15, 4);
        break;
    case Icon::OpenPixmap:
        pictureGlyph(pen, 1, 6, 14, 12);
        openArrow(pen, 13, 0);
        break;
    case Icon::OpenDialog:
        windowGlyph(pen, 1, 6, 14, 12);
        openArrow(pen, 13, 0);
        break;
    case Icon::OpenProject:
        folderGlyph(pen, 1, 6, 15, 12, true);
        openArrow(pen, 13, 0);
        break;
    case Icon::Save: // a floppy disk
        pen.filledBox(2, 2, 16, 16, Black, Blue);
        pen.fill(5, 3, 10, 6, White);
        writing(pen, 6, 5, 7, Grey);
        pen.fill(6, 12, 8, 6, Face);
        pen.fill(11, 13, 2, 4, Blue);
        break;
    case Icon::ZoomIn:
        magnifier(pen, true);
        break;
    case Icon::ZoomOut:
        magnifier(pen, false);
        break;
    case Icon::DrawPixels: // a pencil and dots
        // The dots lie at columns 2, 5 and 8, a trail that leads to the pencil's tip.
        for (int i = 0; i < 3; ++i)
            pen.fill(2 + 3 * i, 15, 2, 2, Black);
        pen.polygon(QPolygon({QPoint(16, 1), QPoint(19, 4), QPoint(9, 14), QPoint(6, 15), QPoint(7, 11)}),
                    Black, Yellow);
        pen.line(7, 11, 10, 14, Black);
        break;
    case Icon::DrawLine:
        // A second line one column to the right thickens the stroke.
        pen.line(2, 17, 17, 2, Black);
        pen.line(3, 17, 17, 3, Black);
        break;
    case Icon::DrawRectangle:
        pen.box(2, 4, 16, 12, Black);
        pen.box(3, 5, 14, 10, Black);
        break;
    case Icon::DrawCircle:
        // No inside colour is given, so the key colour shows through the circle; two nested
        // outlines make it two pixels thick.
        pen.ellipse(1, 3, 18, 14, Black, QColor());
        pen.ellipse(2, 4, 16, 12, Black, QColor());
        break;
    case Icon::Fill: // a tipped paint can with a drop
        pen.polygon(QPolygon({QPoint(3, 8), QPoint(9, 2), QPoint(16, 9), QPoint(10, 15)}), Black, Face);
        pen.line(5, 8, 10, 3, White);
        pen.fill(15, 11, 3, 6, Blue);
        pen.fill(16, 17, 1, 2, Blue);
        break;
    case Icon::Generate: // a page struck by a bolt
        sheet(pen, 2, 1, 13, 18);
        writing(pen, 4, 6, 6, Grey);
        writing(pen, 4, 9, 7, Grey);
        writing(pen, 4, 12, 5, Grey);
        pen.polygon(QPolygon({QPoint(14, 2), QPoint(19, 2), QPoint(16, 8), QPoint(19, 8), QPoint(11, 19),
                              QPoint(13, 11), QPoint(10, 11)}),
                    Brown, Yellow);
        break;
    case Icon::Unused: // not used by any window
        pen.ellipse(7, 7, 6, 6, Grey, Face);
        break;
    case Icon::Copy: // two pages
        sheet(pen, 1, 1, 11, 13);
        // The front page overlaps the first one and hides its lower right part, so it must be
        // drawn second.
        sheet(pen, 8, 6, 11, 13);
        writing(pen, 10, 11, 6, Grey);
        writing(pen, 10, 14, 5, Grey);
        break;
    case Icon::Cut: // scissors
        pen.line(5, 1, 12, 12, Black);
        pen.line(14, 1, 7, 12, Black);
        // Rings of 7 and 5 pixels around the same centre give thick handles with open middles.
        pen.ellipse(2, 11, 7, 7, Red, QColor());
        pen.ellipse(11, 11, 7, 7, Red, QColor());
        pen.ellipse(3, 12, 5, 5, Red, QColor());
        pen.ellipse(12, 12, 5, 5, Red, QColor());
        break;
    case Icon::Paste: // a clipboard with a page
        pen.filledBox(2, 3, 13, 16, Black, Brown);
        pen.filledBox(5, 1, 7, 4, Black, Face);
        sheet(pen, 8, 7, 11, 12);
        writing(pen, 10, 12, 6, Grey);
        writing(pen, 10, 15, 5, Grey);
        break;
    default:
        break;
    }
}

void drawListIcon(Pen& pen, int index)
{
    switch (index) {
    case Icon::Changed: // changed mark: a red pencil
        pen.polygon(QPolygon({QPoint(12, 1), QPoint(15, 4), QPoint(6, 13), QPoint(2, 14), QPoint(3, 10)}),
                    Black, Red);
        pen.line(3, 10, 6, 13, Black);
        pen.dot(2, 14, Black);
        break;
    case Icon::FoldedProject: // closed folder with a plus
        // The sign is added after the folder and centred at (7, 9) on its front.
        folderGlyph(pen, 0, 2, 15, 12, false);
        pen.line(5, 9, 9, 9, Black);
        pen.line(7, 7, 7, 11, Black);
        break;
    default: // unfolded project: open folder with a minus
        // One pixel narrower than the closed folder: the open flap reaches column 0 + 14 + 1 = 15,
        // the last of this 16-pixel icon, while a width of 15 would lose a column.
        folderGlyph(pen, 0, 2, 14, 12, true);
        pen.line(6, 10, 10, 10, Black);
        break;
    }
}

// Drag cursor: an arrow whose tip lies at the hot spot (7, 7) carrying a page.
// The mask is the shape grown by one pixel, so the cursor has a white rim on
// any background.
void drawCursor(QImage& image, bool mask)
{
    QPolygon arrow;
    arrow << QPoint(7, 7) << QPoint(7, 22) << QPoint(11, 18) << QPoint(14, 25) << QPoint(17, 24)
          << QPoint(14, 17) << QPoint(19, 17);
    QPolygon page;
    page << QPoint(16, 19) << QPoint(27, 19) << QPoint(27, 30) << QPoint(16, 30);
    if (!mask) {
        Pen pen(image);
        // The cursor image is white where nothing is drawn and not in the key colour, so just
        // black and white occur and one bit per pixel is enough.
        pen.fill(0, 0, 32, 32, White);
        pen.polygon(arrow, Black, White);
        pen.polygon(page, Black, White);
        pen.line(18, 22, 25, 22, Black);
        pen.line(18, 25, 25, 25, Black);
        pen.line(18, 28, 23, 28, Black);
        return;
    }
    // A new QImage holds undefined pixels, so the black fill below is needed before the shapes.
    QImage shape(32, 32, QImage::Format_RGB32);
    {
        // The inner block ends this painter before the pixels are read back, so the drawing is
        // complete by then.
        Pen pen(shape);
        pen.fill(0, 0, 32, 32, Black);
        pen.polygon(arrow, White, White);
        pen.polygon(page, White, White);
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // A pixel belongs to the mask if it or one of its eight neighbours is part of the
            // shape. The arrow starts at (7, 7), so (6, 7) becomes white through its right
            // neighbour while (5, 7) stays black. valid() stops the search from reading outside
            // the image at the edges.
            bool covered = false;
            for (int dy = -1; dy <= 1 && !covered; ++dy)
                for (int dx = -1; dx <= 1 && !covered; ++dx)
                    covered = shape.valid(x + dx, y + dy) && shape.pixel(x + dx, y + dy) == White.rgb();
            image.setPixel(x, y, covered ? White.rgb() : Black.rgb());
        }
    }
}

} // namespace

// Gives the canvas size first, which Draw() uses; the values after it fit the depth, run-length
// and palette arguments of EncodeBmp. A number without a case gets the default of 20 pixels, so a
// new icon of another size needs an entry here as well as a drawing.
IconFormat IconDrawing::Format(int index)
{
    switch (index) {
    case Icon::ListView:
    case Icon::MoveUp:
    case Icon::MoveDown:
    case Icon::MoveLeft:
    case Icon::MoveRight:
        return {20, 24, false, 0};
    case Icon::ScrollView:
    case Icon::TabBar:
    case Icon::GridSpacer:
        return {20, 8, false, 0};
    case Icon::SpinBox:
        // The palette of five entries relies on spinBoxIcon() using no more colours than that.
        return {20, 4, false, 5};
    case Icon::Application:
        return {48, 8, true, 0};
    case Icon::Changed:
    case Icon::FoldedProject:
    case Icon::UnfoldedProject:
        return {16, 8, true, 0};
    case Icon::DragCursor:
    case Icon::DragCursorMask:
        return {32, 1, false, 2};
    default:
        return {20, 8, true, 0};
    }
}

QImage IconDrawing::Draw(int index)
{
    const IconFormat format = Format(index);
    QImage image(format.size, format.size, QImage::Format_RGB32);
    // Whatever the drawing leaves untouched keeps this colour, which is also what the group icons
    // paint to clear a gap.
    image.fill(TransparentKey);
    // Handled before the Pen below exists, because drawCursor() may open its own painter on the
    // same image.
    if (index == Icon::DragCursor || index == Icon::DragCursorMask) {
        drawCursor(image, index == Icon::DragCursorMask);
        return image;
    }
    // The tests run from special numbers to ranges, and their order matters. The first branch
    // reads the table without a lower bound, so the index must not be negative. The MoveUp test
    // takes whatever larger number is left, so an icon numbered after the four arrows needs a
    // branch above it; otherwise arrowIcon() would get a direction it does not know and paint
    // nothing.
    Pen pen(image);
    if (index <= Icon::User)
        widgetIcons[index](pen);
    else if (index == Icon::Application)
        drawApplication(pen);
    else if (index == Icon::Changed || index == Icon::FoldedProject || index == Icon::UnfoldedProject)
        drawListIcon(pen, index);
    else if (index >= Icon::AlignTop && index <= Icon::SameSize)
        alignIcon(pen, index);
    else if (index >= Icon::BoxLayout && index <= Icon::GridSpacer)
        layoutIcon(pen, index);
    else if (index >= Icon::MoveUp)
        arrowIcon(pen, Direction(index - Icon::MoveUp));
    else
        drawToolIcon(pen, index);
    return image;
}
