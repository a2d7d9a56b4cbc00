/*
 * Builds a dialog of tabbed pages above a row of OK, Apply and Cancel buttons. OK and Apply first
 * run the pages' own input checks, and both report through applyButtonPressed; OK then accepts the
 * dialog, while Cancel rejects it without a check. Just before the dialog goes from hidden to
 * visible, it is sized to its pages, the focus order is settled and the first usable field gets
 * the focus, so pages are best added before that.
 */
#include "shell/tabdialog.h"

#include "shell/formfitter.h"
#include "shell/pagecheck.h"
#include "shell/prompt.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TabDialog::TabDialog(QWidget* parent, const QString& name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name);
    setModal(modal);

    tabs = new QTabWidget(this);
    okButton = new QPushButton(QStringLiteral("OK"), this);
    applyButton = new QPushButton(this);
    cancelButton = new QPushButton(this);
    okButton->setDefault(true);
    applyButton->hide();
    cancelButton->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, [this] {
        if (!CheckPages())
            return;
        // Emitted before accept(), so that receivers connected directly run while the dialog is
        // still open.
        emit applyButtonPressed();
        accept();
    });
    connect(applyButton, &QPushButton::clicked, this, [this] {
        if (CheckPages())
            emit applyButtonPressed();
    });
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        emit CancelButtonPressed();
        reject();
    });
}

void TabDialog::AddTab(QWidget* page, const QString& label)
{
    tabs->addTab(page, label);
    // Wide enough for every tab's label: scroll arrows would hide the first
    // or the last tabs of a widget with many pages.
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    const int needed = tabs->tabBar()->sizeHint().width() + frame + margins.left() + margins.right();
    // Only ever widens: the dialog keeps a width that is already large enough, and its height.
    if (width() < needed)
        resize(needed, height());
}

void TabDialog::setApplyButton(const QString& text)
{
    // Also the way to hide the button again: an empty text does it.
    applyButton->setText(text);
    applyButton->setVisible(!text.isEmpty());
}

void TabDialog::setCancelButton(const QString& text)
{
    cancelButton->setText(text);
    cancelButton->setVisible(!text.isEmpty());
}

bool TabDialog::CheckPages()
{
    for (int i = 0; i < tabs->count(); ++i) {
        const auto* page = dynamic_cast<const PageCheck*>(tabs->widget(i));
        // A page that does not implement PageCheck takes no part and counts as valid.
        if (!page)
            continue;
        QString message;
        if (QWidget* control = page->CheckInput(message)) {
            // The failing page comes to the front before its control gets the focus, since a
            // control on a hidden page could not take it. Later pages are not checked until this
            // one passes.
            tabs->setCurrentIndex(i);
            Prompt::critical(this, QStringLiteral("Error"), message);
            control->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void TabDialog::setVisible(bool visible)
{
    // Showing a dialog that is already visible must not resize it again or take the focus from the
    // field in use.
    if (visible && !isVisible()) {
        FitToPages();
        PutButtonsLast();
        FocusFirstField();
    }
    QDialog::setVisible(visible);
}

// Every page gets at least the size at which its controls are usable: with
// each page's minimum at that size, the layout names the dialog's size. The
// pages then get their own minimums back.
void TabDialog::FitToPages()
{
    // The largest width and the largest height are taken separately: pages of 300x200 and 250x400
    // give 300x400.
    QSize pageSize(0, 0);
    for (int i = 0; i < tabs->count(); ++i)
        pageSize = pageSize.expandedTo(FormFitter::SizeForHints(tabs->widget(i)));
    QList<QSize> minimums;
    for (int i = 0; i < tabs->count(); ++i) {
        QWidget* page = tabs->widget(i);
        minimums << page->minimumSize();
        page->setMinimumSize(pageSize.expandedTo(page->minimumSize()));
    }
    // The layout caches its sizes, so it must be told to measure again with the raised minimums,
    // and once more below after they are restored.
    layout()->invalidate();
    const QSize needed = layout()->totalMinimumSize();
    for (int i = 0; i < tabs->count(); ++i)
        tabs->widget(i)->setMinimumSize(minimums[i]);
    layout()->invalidate();
    // A dialog already larger than needed keeps its size.
    resize(size().expandedTo(needed));
}

// The first control of the current page that Tab reaches, in focus order.
void TabDialog::FocusFirstField()
{
    QWidget* page = tabs->currentWidget();
    if (!page)
        return;
    // The chain is a ring, so the walk stops once it leaves the page. Visibility is asked relative
    // to the page because the dialog itself is not shown yet. A widget with a focus proxy is
    // passed over, as it would hand the focus on.
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

// The buttons were made before the pages; they follow them in focus order.
void TabDialog::PutButtonsLast()
{
    // In the ring, the widget before the dialog is the last one in focus order.
    QWidget* last = previousInFocusChain();
    while (last != this && last->focusPolicy() == Qt::NoFocus)
        last = last->previousInFocusChain();
    // Cancel at the end means the order is already right, as on a later showing.
    if (last == this || last == cancelButton)
        return;
    QWidget::setTabOrder(last, okButton);
    QWidget::setTabOrder(okButton, applyButton);
    QWidget::setTabOrder(applyButton, cancelButton);
}
