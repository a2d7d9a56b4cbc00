/*
 * Keeps the open documents as a flat list of rows, where a project's members follow the project's
 * own row. Rows hold no membership of their own: the member routines start at the project's row
 * and walk down while the documents there say they are in that project. A delegate paints each row
 * from its document and marks. Change and save signals go through Update, which sets the row's
 * mark and records the document, so that a row made anew gets its mark back. A drag begins in the
 * move handler and ends in the release handler, which makes the document join a project or leave
 * its projects.
 */
#include "shell/objectlist.h"

#include "documents/dlgobject.h"
#include "project/project.h"
#include "shell/icontable.h"
#include "shell/objectlistitem.h"
#include "shell/projectwnd.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// The three pixmaps every entry shares: changed mark, folded and unfolded project.
const QPixmap& changedPixmap()
{
    return *GetPixmap(Icon::Changed);
}

const QPixmap& foldedPixmap()
{
    return *GetPixmap(Icon::FoldedProject);
}

const QPixmap& unfoldedPixmap()
{
    return *GetPixmap(Icon::UnfoldedProject);
}

// Decodes an icon from its stored bytes and reduces it to one bit per pixel, the form in which the
// drag cursor takes both its picture and its mask.
QBitmap iconBitmap(int index)
{
    int length = 0;
    const uchar* data = nullptr;
    GetIconData(index, &length, &data);
    return QBitmap::fromImage(QImage::fromData(data, length).convertToFormat(QImage::Format_Mono));
}

// Paints an entry: the changed mark, a project's fold icon and the name,
// indented for the members of a project.
class ObjectListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The delegate has to be created with an ObjectList as its parent; the cast relies on that
        // without a check.
        const ObjectList* list = static_cast<const ObjectList*>(parent());
        ObjectListItem* item = list->EntryAt(index.row());
        if (!item)
            return;
        // The style draws just the background and the selection here. Text and icon are emptied
        // first, because the name would otherwise appear twice, once from the style and once from
        // the code below.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        background.icon = QIcon();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        painter->save();
        const QRect rect = option.rect;
        const int a = changedPixmap().width();
        const int b = foldedPixmap().width();
        DlgObject* object = item->object;
        const bool member = object->InProject();
        // x is where the icon columns end, 10 pixels further right for a member. With a mark 10
        // wide and a fold icon 16 wide, a free document's name starts at 10 + 4 = 14, a project's
        // at 26 + 8 = 34 and a member's at 36 + 8 = 44.
        const int x = a + b + (member ? 10 : 0);
        if (item->changedMark)
            painter->drawPixmap(rect.left(), rect.top() + 1, changedPixmap());
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics metrics(option.font);
        // Centres the text by its ascent and descent. In a row 20 high with ascent 12 and descent
        // 4 the baseline lies at (20 + 8) / 2 = 14, so the text covers 2 to 18.
        const int baseline = rect.top() + (rect.height() + metrics.ascent() - metrics.descent()) / 2;
        // Stays negative for a type the switch doesn't know, and then no name is drawn.
        int textX = -1;
        switch (object->Type()) {
        case 1:
            painter->drawPixmap(rect.left() + a + 4, rect.top() + 1,
                                item->openMark ? unfoldedPixmap() : foldedPixmap());
            textX = x + 8;
            break;
        case 0:
        case 2:
            textX = member ? x + 8 : a + 4;
            break;
        default:
            break;
        }
        if (textX >= 0)
            painter->drawText(rect.left() + textX, baseline, item->DisplayName());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(-1, ObjectListItem::EntryHeight());
    }
};

} // namespace

ObjectList::ObjectList(QWidget* parent, const char* name) : QListWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    // Sunken as every list of the program, and whole at any device pixel
    // ratio, where the style's plain frame can lose a side.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The list is passed as parent for two reasons: it deletes the delegate, and paint() casts the
    // parent back to reach the entries.
    setItemDelegate(new ObjectListDelegate(this));
    setUniformItemSizes(true);
    dragCursor = new QCursor(iconBitmap(Icon::DragCursor), iconBitmap(Icon::DragCursorMask), 7, 7);
}

ObjectList::~ObjectList()
{
    delete dragCursor;
}

ObjectListItem* ObjectList::EntryAt(int index) const
{
    return static_cast<ObjectListItem*>(item(index));
}

// Entries for documents are made here rather than directly, since this is where the changed mark
// is restored from changedObjects.
ObjectListItem* ObjectList::NewEntry(DlgObject* object) const
{
    ObjectListItem* entry = new ObjectListItem(object);
    // An entry made again after folding or a drag keeps showing unsaved changes.
    entry->changedMark = changedObjects.contains(object);
    return entry;
}

// A member gets one entry below each of its listed projects, while a free document or a project is
// appended at the end.
void ObjectList::AddObject(DlgObject* object)
{
    if (object->InProject()) {
        for (Project* project : object->GetProjects())
            InsertMember(project, object);
    } else {
        addItem(NewEntry(object));
    }
    // The project's own entry has just become the last one, so appending places the members
    // directly below it. This agrees with openMark, which starts out true.
    if (object->Type() == 1) {
        for (DlgObject* member : static_cast<Project*>(object)->GetMembers())
            addItem(NewEntry(member));
    }
}

void ObjectList::RemoveObject(DlgObject* object)
{
    const int index = FindItem(object);
    // takeItem() takes the entry out of the list but leaves its deletion to the caller.
    if (index >= 0)
        delete takeItem(index);
}

int ObjectList::FindItem(DlgObject* object) const
{
    for (int i = 0; i < count(); ++i) {
        if (EntryAt(i)->object == object)
            return i;
    }
    return -1;
}

bool ObjectList::NameExists(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        const QString file = EntryAt(i)->object->GetName();
        if (file.mid(file.lastIndexOf(QLatin1Char('/')) + 1) == name)
            return true;
    }
    return false;
}

void ObjectList::InsertMember(Project* project, DlgObject* member)
{
    const int index = FindItem(project);
    // A project that is not listed gets no entries here; AddObject lists its members along with it
    // when it is added.
    if (index < 0)
        return;
    // Skips the members already shown, so the new one goes last in the block. With the project in
    // row 2 and members in rows 3 and 4, it is inserted at row 5.
    int position = index + 1;
    while (position < count() && EntryAt(position)->object->InProject(project))
        ++position;
    insertItem(position, NewEntry(member));
}

// Looks just at the run of entries below this project, so that the same document's entries under
// other projects stay.
void ObjectList::RemoveMember(Project* project, DlgObject* member)
{
    const int index = FindItem(project);
    if (index < 0)
        return;
    for (int i = index + 1; i < count() && EntryAt(i)->object->InProject(project); ++i) {
        if (EntryAt(i)->object == member) {
            delete takeItem(i);
            return;
        }
    }
}

// Without a project the first entry of the document is returned, wherever it is. With one, the
// search covers that project's block alone, which tells apart the entries of a document shown
// under several projects.
ObjectListItem* ObjectList::FindObjectItem(DlgObject* object, Project* project) const
{
    if (!project) {
        const int index = FindItem(object);
        return index >= 0 ? EntryAt(index) : nullptr;
    }
    const int index = FindItem(project);
    if (index < 0)
        return nullptr;
    for (int i = index + 1; i < count() && EntryAt(i)->object->InProject(project); ++i) {
        if (EntryAt(i)->object == object)
            return EntryAt(i);
    }
    return nullptr;
}

DlgObject* ObjectList::ObjectAt(int y) const
{
    // Probes one pixel from the left edge, so the horizontal mouse position plays no part and a
    // whole row counts as its document.
    QListWidgetItem* found = itemAt(QPoint(1, y));
    return found ? static_cast<ObjectListItem*>(found)->object : nullptr;
}

void ObjectList::TrackChange(DlgObject* object)
{
    // Removing before appending keeps a document in the list at most once, ordered by latest
    // change: changes to A, B and A again leave B, A. With markFlag off it is just taken out.
    changedObjects.removeOne(object);
    if (markFlag)
        changedObjects.append(object);
}

QStringList ObjectList::ChangedNames() const
{
    QStringList names;
    for (DlgObject* object : changedObjects) {
        const QString name = object->GetName();
        names.append(name.isEmpty() ? QStringLiteral("NoName") : name);
    }
    return names;
}

void ObjectList::Update(DlgObject* object)
{
    const int index = FindItem(object);
    // A folded-away member has no entry, yet its change must be recorded, both for ChangedNames
    // and for the mark NewEntry sets when the project is unfolded.
    if (index < 0) {
        TrackChange(object);
        return;
    }
    ObjectListItem* entry = EntryAt(index);
    entry->object = object;
    entry->changedMark = markFlag;
    TrackChange(object);
    setCurrentRow(index);
    entry->setSelected(true);
    viewport()->update();
}

void ObjectList::Saved(DlgObject* object)
{
    // Saving takes the same path as a change, with the flag turned off for that one call, so the
    // mark is cleared and the document leaves changedObjects. The flag must be on again
    // afterwards, or later changes would go unrecorded.
    markFlag = false;
    Update(object);
    markFlag = true;
}

void ObjectList::ToggleView(Project* project)
{
    const int index = FindItem(project);
    if (index < 0)
        return;
    ObjectListItem* entry = EntryAt(index);
    if (entry->openMark) {
        // Goes from the bottom up, because taking out a row shifts those below it, which have then
        // been visited already.
        for (int i = count() - 1; i > index; --i) {
            if (EntryAt(i)->object->InProject(project))
                delete takeItem(i);
        }
        entry->openMark = false;
    } else {
        // InsertMember puts each member at the end of the block, so the entries keep the order of
        // GetMembers(). The project's index stays valid, as rows change below it only.
        for (DlgObject* member : project->GetMembers())
            InsertMember(project, member);
        entry->openMark = true;
    }
    setCurrentRow(index);
    entry->setSelected(true);
    viewport()->update();
}

void ObjectList::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so the entry under the pointer is selected before its menu opens.
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    DlgObject* object = ObjectAt(event->position().toPoint().y());
    if (object)
        object->GetMenu()->popup(QCursor::pos());
}

void ObjectList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    DlgObject* object = ObjectAt(event->position().toPoint().y());
    if (object && object->Type() == 1)
        ToggleView(static_cast<Project*>(object));
}

void ObjectList::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    // Once a document is held it stays the dragged one until the release, whatever rows the
    // pointer crosses. Projects themselves cannot be dragged.
    if (draggedObject || event->buttons() == Qt::NoButton)
        return;
    DlgObject* object = ObjectAt(event->position().toPoint().y());
    if (object && object->Type() != 1) {
        draggedObject = object;
        setCursor(*dragCursor);
    }
}

void ObjectList::LeaveAllProjects(DlgObject* object)
{
    // A copy of the list, so that leaving projects inside the loop cannot disturb the iteration.
    const QList<Project*> projects = object->GetProjects();
    for (Project* project : projects) {
        project->RemoveFromProject(object);
        object->LeaveProject(project);
        RemoveMember(project, object);
    }
}

void ObjectList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (!draggedObject)
        return;
    DlgObject* dragged = draggedObject;
    DlgObject* target = ObjectAt(event->position().toPoint().y());
    // A drop on a project the document is not yet in moves it there, and a drop on empty space
    // makes it a free document at the end of the list. On another document, or on a project it
    // already belongs to, nothing changes.
    if (target && target->Type() == 1 && !dragged->InProject(static_cast<Project*>(target))) {
        Project* project = static_cast<Project*>(target);
        RemoveObject(dragged);
        LeaveAllProjects(dragged);
        dragged->EnterProject(project);
        project->AddToProject(dragged);
        InsertMember(project, dragged);
    } else if (!target) {
        RemoveObject(dragged);
        LeaveAllProjects(dragged);
        AddObject(dragged);
        // A member opened through its project is not in the main window's own list of objects, so
        // it is handed over here; Save All would otherwise pass it by once it is free.
        if (ProjectWnd* mainWindow = qobject_cast<ProjectWnd*>(window()))
            mainWindow->AdoptObject(dragged);
    }
    unsetCursor();
    // Reset whatever the drop did, since a held document blocks the start of the next drag.
    draggedObject = nullptr;
}
