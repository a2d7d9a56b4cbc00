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

    m_tabs = new QTabWidget(this);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_apply = new QPushButton(this);
    m_cancel = new QPushButton(this);
    m_ok->setDefault(true);
    m_apply->hide();
    m_cancel->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (!CheckPages())
            return;
        emit applyButtonPressed();
        accept();
    });
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (CheckPages())
            emit applyButtonPressed();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        emit cancelButtonPressed();
        reject();
    });
}

void TabDialog::addTab(QWidget* page, const QString& label)
{
    m_tabs->addTab(page, label);
    // Wide enough for every tab's label: scroll arrows would hide the first
    // or the last tabs of a widget with many pages.
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * m_tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_tabs);
    const int needed = m_tabs->tabBar()->sizeHint().width() + frame + margins.left() + margins.right();
    if (width() < needed)
        resize(needed, height());
}

void TabDialog::setOkButton(const QString& text)
{
    m_ok->setText(text);
}

void TabDialog::setApplyButton(const QString& text)
{
    m_apply->setText(text);
    m_apply->setVisible(!text.isEmpty());
}

void TabDialog::setCancelButton(const QString& text)
{
    m_cancel->setText(text);
    m_cancel->setVisible(!text.isEmpty());
}

bool TabDialog::CheckPages()
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        const auto* page = dynamic_cast<const PageCheck*>(m_tabs->widget(i));
        if (!page)
            continue;
        QString message;
        if (QWidget* control = page->CheckInput(message)) {
            m_tabs->setCurrentIndex(i);
            Prompt::critical(this, QStringLiteral("Error"), message);
            control->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void TabDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        fitToPages();
        putButtonsLast();
        focusFirstField();
    }
    QDialog::setVisible(visible);
}

// Every page gets at least the size at which its controls are usable: with
// each page's minimum at that size, the layout names the dialog's size. The
// pages then get their own minimums back.
void TabDialog::fitToPages()
{
    QSize pageSize(0, 0);
    for (int i = 0; i < m_tabs->count(); ++i)
        pageSize = pageSize.expandedTo(FormFitter::SizeForHints(m_tabs->widget(i)));
    QList<QSize> minimums;
    for (int i = 0; i < m_tabs->count(); ++i) {
        QWidget* page = m_tabs->widget(i);
        minimums << page->minimumSize();
        page->setMinimumSize(pageSize.expandedTo(page->minimumSize()));
    }
    layout()->invalidate();
    const QSize needed = layout()->totalMinimumSize();
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i)->setMinimumSize(minimums[i]);
    layout()->invalidate();
    resize(size().expandedTo(needed));
}

// The first control of the current page that Tab reaches, in focus order.
void TabDialog::focusFirstField()
{
    QWidget* page = m_tabs->currentWidget();
    if (!page)
        return;
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

// The buttons were made before the pages; they follow them in focus order.
void TabDialog::putButtonsLast()
{
    QWidget* last = previousInFocusChain();
    while (last != this && last->focusPolicy() == Qt::NoFocus)
        last = last->previousInFocusChain();
    if (last == this || last == m_cancel)
        return;
    QWidget::setTabOrder(last, m_ok);
    QWidget::setTabOrder(m_ok, m_apply);
    QWidget::setTabOrder(m_apply, m_cancel);
}
