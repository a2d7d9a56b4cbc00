/*
 * Declares the base of the visible classes, with geometry, colours, font, focus and visibility. It
 * includes the full value types because its methods return QRect, QSize and QPoint by value, and
 * the subclasses get those headers through it.
 */
#ifndef QWIDGET_H
#define QWIDGET_H

#include "qfont.h"
#include "qobject.h"
#include "qpalette.h"
#include "qpixmap.h"
#include "qrect.h"

class QWidget : public QObject
{
public:
    /* The values combine as bits: StrongFocus, 3, is TabFocus | ClickFocus. */
    enum FocusPolicy { NoFocus = 0, TabFocus = 0x1, ClickFocus = 0x2, StrongFocus = 0x3 };
    enum BackgroundMode {
        FixedColor,
        FixedPixmap,
        NoBackground,
        PaletteForeground,
        PaletteBackground,
        PaletteLight,
        PaletteMidlight,
        PaletteDark,
        PaletteMid,
        PaletteText,
        PaletteBase
    };
    /* SamePalette and SameFont are both 2, so code that reads a stored value back can't tell which
       name was used. */
    enum PropagationMode { NoChildren, AllChildren, SameFont, SamePalette = SameFont };

    QWidget(QWidget* parent = 0, const char* name = 0, WFlags f = 0);
    virtual ~QWidget();

    QWidget* parentWidget() const;

    QRect geometry() const;
    QSize size() const;
    int width() const;
    int height() const;
    /* Virtual like resize() and setGeometry(), while the size limit setters below are not. */
    virtual void move(int x, int y);
    virtual void resize(int w, int h);
    virtual void setGeometry(int x, int y, int w, int h);
    void setMinimumSize(int minw, int minh);
    void setMaximumSize(int maxw, int maxh);
    void setFixedSize(int w, int h);
    QPoint mapToGlobal(const QPoint& pos) const;
    QPoint mapFromGlobal(const QPoint& pos) const;

    void setCaption(const char* caption);
    const char* caption() const;

    virtual void setPalette(const QPalette& palette);
    virtual void setFont(const QFont& font);
    virtual void setBackgroundPixmap(const QPixmap& pixmap);
    virtual void setBackgroundColor(const QColor& color);
    void setFocusPolicy(FocusPolicy policy);
    void setBackgroundMode(BackgroundMode mode);
    void setFontPropagation(PropagationMode mode);
    void setPalettePropagation(PropagationMode mode);

public slots:
    virtual void setEnabled(bool enable);
    virtual void show();
    virtual void hide();
    virtual void raise();
    virtual void lower();
    /* A slot with a default argument, so it can also be called plainly. */
    bool close(bool forceKill = FALSE);
    void update();
    void repaint(bool erase = TRUE);
};

#endif
