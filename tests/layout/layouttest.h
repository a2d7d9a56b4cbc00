/*
 * Gives layout tests an editing window that can be filled from dialog-file text, and the builders
 * for that text. A test joins Block strings into layout items, passes them with widget blocks to
 * widgetSet and hands the result to LayoutDialog::restore. After that the window's content can be
 * written back as text, turned into layout statements or looked up by widget name. The dotted
 * paths given to the Block functions carry the nesting: 1.4.1 lies in 1.4, which lies in 1.
 */
#pragma once

#include "documents/dlgparser.h"
#include "editor/dialogwnd.h"
#include "editor/widgetframe.h"
#include "editor/widgetlayout.h"
#include "layout/layouthelper.h"
#include "layout/layoutitem.h"
#include "stdcapture.h"
#include "widgets/dlgwidget.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>

// An editing window without a document, hidden unless asked (as in batch
// mode), into which dialog-file text is read the way a dialog reads it.
struct LayoutDialog
{
    // The initializers read from window and then from set, so they depend on the order in which
    // the members are declared below.
    explicit LayoutDialog(bool shown = false)
        : window(std::make_unique<DialogWnd>(nullptr, nullptr, "")), set(window->GetWidgetLayout()),
          frame(window->GetFrame()), helper(set->GetLayoutHelper())
    {
        if (shown) {
            window->resize(700, 550);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
    }

    // Reads a whole widget-set block; returns what reading wrote on standard error.
    QByteArray restore(const QString& widgetSet)
    {
        // The parser is given a file name, so the text goes through a temporary directory that
        // disappears when this call returns.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("input.dlg"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return "cannot write";
        out.write(("Wendlet:v1.2:Dialog:\n" + widgetSet).toUtf8());
        out.close();
        DlgParser parser(file);
        // Connected before Parse, because the block is restored from within the parser's signal
        // while parsing is under way. The lambda's reference to the local parser stays valid,
        // since the connection ends when the parser is destroyed.
        QObject::connect(&parser, &DlgParser::NewLayout, set,
                         [this, &parser] { set->RestoreContents(&parser); });
        // Capturing starts after the setup and covers EndRestore too, so messages from either step
        // are returned. An empty result means that reading wrote nothing.
        OutputCapture capture;
        parser.Parse();
        set->EndRestore();
        capture.finish();
        // Each line names the file it is about, which is the same here.
        return capture.err.replace(file.toLocal8Bit() + ": ", "");
    }

    QString save()
    {
        QString text;
        QTextStream stream(&text);
        set->SaveContents(stream);
        // The stream buffers its output, so text is complete only after the flush.
        stream.flush();
        return text;
    }

    QString layoutBlocks()
    {
        QString text;
        QTextStream stream(&text);
        helper.SaveLayout(stream);
        stream.flush();
        return text;
    }

    QString layoutCode()
    {
        QString text;
        QTextStream stream(&text);
        helper.GenerateLayout(stream);
        stream.flush();
        return text;
    }

    DlgWidget* widget(const QString& name) const { return set->FindWidget(name); }
    // The name must belong to a widget that was read, as the lookup result is dereferenced without
    // a check.
    QWidget* live(const QString& name) const { return set->FindWidget(name)->GetWidget(); }
    LayoutItem* root() const { return helper.GetRootItem(); }

    // Owns the window. The pointers and the reference below are borrowed from it and must not be
    // used once it is gone.
    std::unique_ptr<DialogWnd> window;
    WidgetLayout* set;
    WidgetFrame* frame;
    LayoutHelper& helper;
};

// A widget-set block of a dialog of the given size with the widgets and then the layout items.
inline QString widgetSet(const QString& widgets, const QString& items, const QString& size = "300 200")
{
    return "WidgetLayout {\nInitialPos {-1 -1}\nSize {" + size +
           "}\nMinSize {0 0}\nMaxSize {32767 32767}\nGrid {10}\n\n" + widgets + "\n" + items + "}\n";
}

// A widget block; a fixed size is given as both size limits.
inline QString widgetBlock(const QString& type, const QString& name, const QString& rect = "10 10 100 30",
                           const QString& variable = QString(), const QString& fixedSize = QString())
{
    QString text = type + " {\n\t\tRect {" + rect + "}\n\t\tName {" + name + "}\n";
    // An empty variable leaves the key out altogether instead of writing an empty one; the fixed
    // size below works the same way.
    if (!variable.isEmpty())
        text += "\t\tVariable {" + variable + "}\n";
    if (!fixedSize.isEmpty())
        text += "\t\tMinimumSize {" + fixedSize + "}\n\t\tMaximumSize {" + fixedSize + "}\n";
    return text + "}\n";
}

// Blocks with the keys each kind writes, in its order.
namespace Block {
// Name is written even when empty, whereas Menu appears only when a menu bar is named.
inline QString box(const QString& path, const QString& direction = "TopToBottom", int border = 5,
                   int autoBorder = 5, const QString& name = QString(), int strut = 0, int stretch = 1,
                   const QString& menu = QString())
{
    QString text = "Box_Layout-" + path + "{\n\tDirection {" + direction + "}\n\tBorder {" +
                   QString::number(border) + "}\n\tAutoBorder {" + QString::number(autoBorder) +
                   "}\n\tName {" + name + "}\n\tStrut {" + QString::number(strut) + "}\n\tStretch {" +
                   QString::number(stretch) + "}\n";
    if (!menu.isEmpty())
        text += "\tMenu {" + menu + "}\n";
    return text + "}\n";
}
// Each string in columns is one column, spacing first and stretch second: "10 0" is a column with
// spacing 10 and stretch 0. The number of strings is the number of columns.
inline QString grid(const QString& path, const QStringList& columns = {}, int border = 5, int autoBorder = 5,
                    const QString& name = QString(), const QString& menu = QString(), int boxStretch = 1)
{
    QString text = "Grid_Layout-" + path + "{\n\tBorder {" + QString::number(border) + "}\n\tAutoBorder {" +
                   QString::number(autoBorder) + "}\n\tName {" + name + "}\n";
    if (!menu.isEmpty())
        text += "\tMenu {" + menu + "}\n";
    for (const QString& column : columns)
        text += "\tColumnInfo {" + column + "}\n";
    return text + "\tBoxStretch {" + QString::number(boxStretch) + "}\n}\n";
}
// Stretch comes before spacing here, the reverse of a grid's column strings: row("1.1", 2, 30) has
// stretch 2 and spacing 30.
inline QString row(const QString& path, int stretch = 1, int spacing = 0)
{
    return "Grid_Row-" + path + "{\n\tStretch {" + QString::number(stretch) + "}\n\tSpacing {" +
           QString::number(spacing) + "}\n}\n";
}
// Has no keys: its path alone says which cell it takes up.
inline QString spacer(const QString& path)
{
    return "Grid_Spacer-" + path + "{\n}\n";
}
inline QString spacing(const QString& path, int value = 7)
{
    return "Box_Spacing-" + path + "{\n\tSpacing {" + QString::number(value) + "}\n}\n";
}
inline QString stretch(const QString& path, int value = 1)
{
    return "Box_Stretch-" + path + "{\n\tStretch {" + QString::number(value) + "}\n}\n";
}
// Without a name the Widget key is left out, which gives an item that holds no widget but can
// still have a layout below its path.
inline QString widget(const QString& path, const QString& name = QString(), int boxStretch = 1,
                      int alignment = 36)
{
    QString text = "Layout_Widget-" + path + "{\n";
    if (!name.isEmpty())
        text += "\tWidget {" + name + "}\n";
    return text + "\tBoxStretch {" + QString::number(boxStretch) + "}\n\tAlignment {" +
           QString::number(alignment) + "}\n}\n";
}
} // namespace Block
