/*
 * Swaps property pages by tearing down the frame's layout and building a new one around the new
 * page or the placeholder label. SetPage and ClearPage switch painting off and then call Replace,
 * which switches it on again, so the steps between are not painted. SetPage applies the old page
 * first, while ClearPage drops it unapplied.
 */
#include "layout/layoutpropframe.h"

#include "layout/layoutitemproppage.h"

#include <QBoxLayout>

LayoutPropFrame::LayoutPropFrame(QWidget* parent, const char* name)
    : QFrame(parent), label(QStringLiteral("No Properties"), this), button(QStringLiteral("Apply"), this)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    label.setAlignment(Qt::AlignCenter);
    label.setFrameStyle(QFrame::Box | QFrame::Raised);
    button.setFixedSize(button.sizeHint());
    connect(&button, &QPushButton::clicked, this, &LayoutPropFrame::ApplyClicked);
    ArrangePage();
}

LayoutPropFrame::~LayoutPropFrame()
{
    delete layout;
    delete page;
}

// Any earlier layout must be deleted before this runs, since a widget can have just one.
void LayoutPropFrame::ArrangePage()
{
    layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    QWidget* shown = page ? static_cast<QWidget*>(page) : &label;
    label.setVisible(!page);
    shown->show();
    layout->addWidget(shown, 1, Qt::AlignCenter);
    auto* bottom = new QBoxLayout(QBoxLayout::LeftToRight);
    layout->addLayout(bottom, 0);
    bottom->addStretch(1);
    bottom->addWidget(&button, 0, Qt::AlignCenter);
    layout->activate();
}

// Deleting the layout leaves the label, page and button alive. newPage must not be the page
// already held, because that one is deleted here.
void LayoutPropFrame::Replace(LayoutItemPropPage* newPage)
{
    delete layout;
    layout = nullptr;
    delete page;
    page = newPage;
    ArrangePage();
    setUpdatesEnabled(true);
    update();
}

bool LayoutPropFrame::SetPage(LayoutItemPropPage* newPage)
{
    setUpdatesEnabled(false);
    // Apply has to come before Replace, which deletes the old page.
    const bool result = page ? page->Apply() : false;
    Replace(newPage);
    return result;
}

void LayoutPropFrame::ClearPage()
{
    setUpdatesEnabled(false);
    Replace(nullptr);
}

void LayoutPropFrame::ApplyClicked()
{
    if (!page)
        return;
    page->Apply();
    // Emitted whatever Apply returns, so listeners also hear of a page without edits.
    emit ApplyProperties();
}
