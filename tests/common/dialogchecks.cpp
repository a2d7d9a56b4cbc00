#include "dialogchecks.h"

#include "shell/tabdialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace DialogChecks {

namespace {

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

bool placed(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return parent && parent->layout() && placedBy(parent->layout(), w);
}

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
    int line = area->fontMetrics().lineSpacing();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(area))
        line = qMax(line, view->sizeHintForRow(0));
    return area->viewport()->height() / qMax(1, line);
}

void checkSize(const QWidget* w, QStringList& problems)
{
    const QSize size = w->size();
    const QSize maximum = w->maximumSize();
    QSize need = w->minimumSizeHint().expandedTo(QSize(0, 0));
    const auto* label = qobject_cast<const QLabel*>(w);
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
        if (shownLines(area) < 5)
            problems << describe(w) + QString(" shows %1 lines").arg(shownLines(area));
    } else if (label && label->wordWrap()) {
        need.setHeight(label->heightForWidth(size.width()));
    } else if (qobject_cast<const QLineEdit*>(w)) {
        need.setHeight(w->sizeHint().height());
    } else if (label || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)) {
        need = w->sizeHint();
    }
    need = need.boundedTo(maximum);
    if (size.width() < need.width() || size.height() < need.height())
        problems << describe(w) + " is " + sizeText(size) + ", needs " + sizeText(need);
}

} // namespace

QStringList PlacementProblems(QWidget* page)
{
    QStringList problems;
    QList<QWidget*> shown;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible() && placed(w))
            shown << w;
    for (QWidget* w : shown) {
        checkSize(w, problems);
        if (!w->parentWidget()->rect().contains(w->geometry()))
            problems << describe(w) + " sticks out of " + describe(w->parentWidget());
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
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QStringList reached;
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
        if (!w)
            taking << "missing: " + name;
        else if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            taking << name;
    }
    return taking;
}

} // namespace DialogChecks
