/*
 * Answers requests for an entry's name and tool tip from its document each time, so no copy of the
 * name is kept that could go stale.
 */
#include "shell/objectlistitem.h"

#include "documents/dlgobject.h"
#include "shell/icontable.h"

#include <QPixmap>

ObjectListItem::ObjectListItem(DlgObject* object)
    : QListWidgetItem(nullptr, QListWidgetItem::UserType), object(object)
{
    setSizeHint(QSize(-1, EntryHeight()));
}

QString ObjectListItem::DisplayName() const
{
    const QString name = object->GetName();
    if (name.isEmpty())
        return QStringLiteral("NoName");
    // Without a slash lastIndexOf() gives -1, so the cut starts at 0 and keeps the whole name;
    // "forms/main.x" becomes "main.x".
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

int ObjectListItem::EntryHeight()
{
    return GetPixmap(Icon::Changed)->height() + 2;
}

QVariant ObjectListItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return DisplayName();
    case Qt::ToolTipRole:
        return object->GetName().isEmpty() ? DisplayName() : object->GetName();
    default:
        return QListWidgetItem::data(role);
    }
}
