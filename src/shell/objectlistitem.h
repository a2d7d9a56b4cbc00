#pragma once

#include <QListWidgetItem>

class DlgObject;

// One entry of the object list. It has no text or icon of its own: the list
// paints it from its document (name, changed mark, project fold state).
class ObjectListItem : public QListWidgetItem
{
public:
    explicit ObjectListItem(DlgObject* object);

    DlgObject* object;
    bool changedMark = false;
    bool openMark = true;    // a project's members are shown below it
    bool closedMark = false; // a member's window was closed; not painted

    // The name shown: the file name after its last "/", or "NoName".
    QString DisplayName() const;
    // Entry height: the changed-mark icon's height plus 2.
    static int EntryHeight();

    // The shown name for keyboard search and accessibility, the whole file
    // name as tool tip (entries only show the part after the last "/").
    QVariant data(int role) const override;
};
