#pragma once

// Helpers shared by the tests of the widget type pages: the pages of a widget
// made as the property dialog makes them, and applied in its order.

#include "widgettestutil.h"

#include "properties/propertypages.h"
#include "properties/propertysetup.h"
#include "widgets/dlgwidget.h"
#include "widgets/widgettype.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace TypePageTest {

// Stands in for the "Bitmap" page: its Apply stores the flag it is set to, as
// the real one stores the settings before any type page runs.
class BitmapStub : public QWidget
{
public:
    explicit BitmapStub(DlgWidget* w, QWidget* parent) : QWidget(parent)
    {
        w->GetBitmapSettings(use, adjust, addToProject, fromData, dataVar, dataLen, file);
        setObjectName("Bitmap");
    }
    bool use = false;

    void Apply(DlgWidget* w)
    {
        w->SetBitmapSettings(use, adjust, addToProject, fromData, dataVar, dataLen, file);
    }

private:
    bool adjust = false;
    bool addToProject = false;
    bool fromData = false;
    QString dataVar;
    QString dataLen;
    QString file;
};

// Installs the real pages and the bitmap stand-in.
inline void InstallPages()
{
    PropertySetup::Install();
    PropertyPages::RegisterPage(
        PropertyPages::WidgetBitmapPage,
        [](DlgWidget* w, QWidget* parent, const char*) -> QWidget* { return new BitmapStub(w, parent); });
}

// The pages of a widget, built on host as the property dialog builds them.
struct Pages
{
    QList<QWidget*> pages;
    QStringList titles;

    Pages(DlgWidget* w, QWidget* host) { w->AddPropertyPages(host, pages, titles); }

    QWidget* page(const QString& name) const
    {
        for (QWidget* p : pages)
            if (p->objectName() == name)
                return p;
        return nullptr;
    }
    // Every page's Apply, in tab order, as the dialog's Apply signal reaches them.
    void Apply(DlgWidget* w) const
    {
        for (QWidget* p : pages) {
            if (auto* stub = dynamic_cast<BitmapStub*>(p))
                stub->Apply(w);
            else
                QVERIFY(QMetaObject::invokeMethod(p, "Apply", Qt::DirectConnection, Q_ARG(DlgWidget*, w)));
        }
    }
};

// A widget of that type on frame, made as the editor makes it.
inline std::unique_ptr<DlgWidget> Make(QWidget* frame, int type)
{
    return std::unique_ptr<DlgWidget>(CreateDlgWidget(frame, type));
}

// The pages a widget of that type gets, with their titles and object names,
// each made on host, as the property dialog puts them in its tabs.
inline void CheckTabSet(QWidget* frame, QWidget* host, int type, const QStringList& titles,
                        const QStringList& names)
{
    auto w = Make(frame, type);
    Pages p(w.get(), host);
    QCOMPARE(p.titles, titles);
    QStringList objectNames;
    for (QWidget* page : p.pages) {
        objectNames << page->objectName();
        QCOMPARE(page->parentWidget(), host);
    }
    QCOMPARE(objectNames, names);
    qDeleteAll(p.pages);
}

template <class T> T* Child(QWidget* page, const char* name)
{
    return page ? page->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

inline QStringList ListItems(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Unchecks every radio button of a page (the exclusive ones included).
inline void UncheckAll(QWidget* page, const QStringList& names)
{
    for (const QString& name : names) {
        auto* b = page->findChild<QAbstractButton*>(name);
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

} // namespace TypePageTest
