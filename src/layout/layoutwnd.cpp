#include "layout/layoutwnd.h"

#include "shell/icontable.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPixmap>
#include <QTreeWidget>
#include <QVBoxLayout>

LayoutWnd::LayoutWnd(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Paneforge Layout"));
    if (QPixmap* icon = GetPixmap(22); icon && !icon->isNull())
        setWindowIcon(*icon);
    tree = new QTreeWidget(this);
    tree->setColumnCount(2);
    tree->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Settings")});
    tree->header()->setStretchLastSection(true);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(5, 5, 5, 5);
    box->addWidget(tree);
    resize(400, 300);
}

LayoutWnd::~LayoutWnd() = default;

void LayoutWnd::ShowItems(const QList<QPair<QString, QStringList>>& items)
{
    tree->clear();
    for (const auto& item : items)
        tree->addTopLevelItem(new QTreeWidgetItem({item.first, item.second.join(QStringLiteral(", "))}));
}

void LayoutWnd::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit Closed();
}
