#pragma once

#include "documents/cppnames.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class DlgWidget;
class QTextStream;
class QWidget;

// Writes the header and source of a dialog's Data class: the class that
// creates, sets up and connects the dialog's widgets and declares the slots
// its connections name. The widget set hands it its widgets in z-order and
// the dialog's geometry; each widget writes its own statements.
class DataClassWriter
{
public:
    DataClassWriter(const QList<DlgWidget*>& zOrder, QWidget* frame);

    // The generated dialog's position (negative: none), size and size limits.
    void SetGeometry(const QPoint& initialPos, const QSize& size, const QSize& minSize, const QSize& maxSize);
    // Writes the layout statements after both passes over the widgets.
    void SetLayoutWriter(std::function<void(QTextStream&)> writer) { layoutWriter = std::move(writer); }

    void WriteHeader(QTextStream& s, const QString& dataName, const QString& baseClass,
                     const QString& baseInclude) const;
    void WriteSource(QTextStream& s, const QString& dataHeader, const QString& dataName,
                     const QString& baseClass, bool isDialog, bool isModal, int windowFlags) const;

    // The two passes over one widget inside the constructor.
    void GenerateWidgetCode(DlgWidget* widget, QTextStream& s) const;
    void GenerateWidgetPostCode(DlgWidget* widget, QTextStream& s) const;

    // The order of the first pass: the z-order, except that a widget placed
    // in a container comes after that container, so that its parent exists.
    QList<DlgWidget*> CreationOrder() const;

    // The slots to be declared: public ones, then protected ones that are not
    // also public, each once, in order of first occurrence.
    void CollectSlots(const QString& baseClass, QStringList& publicSlots, QStringList& protectedSlots) const;
    // The slots given an empty body, each once, in order of first occurrence.
    QStringList SlotBodies(const QString& baseClass) const;
    // The distinct include texts of the member widgets (members true) or of
    // the local ones, in order of first occurrence. The header's also holds
    // those of the widgets whose connections declare slots that take classes
    // of theirs (QListViewItem, QPoint): the widget's header declares them.
    QStringList Includes(bool members) const;

    // The names the widgets and the layout statements give the Data class,
    // for the checks of CppNames::CodeNames; the dialog's own names are the
    // caller's to fill in.
    CppNames::CodeNames CodeNames() const;
    // What one widget's statements declare and use.
    static CppNames::CodeNames::Widget WidgetCode(DlgWidget* widget);

    // Why the data arrays of a bitmap that a widget loads from data could not
    // be written, as a message naming the widget and its bitmap file; empty
    // when all can. Generation writes nothing then.
    QString BitmapDataProblem() const;

private:
    // The registered widget whose live widget holds `widget`, if any.
    DlgWidget* Container(const DlgWidget* widget) const;
    // Whether a declared slot of the widget's connections takes a class.
    static bool DeclaresSlotOfItsClasses(const DlgWidget* widget);
    // Whether a connection's slot needs a declaration and a body of its own.
    static bool OwnSlot(int access, const QString& signature, const QString& baseClass);

    const QList<DlgWidget*>& widgets;
    QWidget* frame;
    QHash<const QWidget*, DlgWidget*> byLiveWidget;
    QPoint initialPos{-1, -1};
    QSize size;
    QSize minSize{0, 0};
    QSize maxSize{32767, 32767};
    std::function<void(QTextStream&)> layoutWriter;
};
