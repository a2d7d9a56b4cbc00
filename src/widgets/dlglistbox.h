/*
 * Declares a widget description that holds a list of item strings and nine on/off settings kept in
 * one array indexed by the Flag enum, so a single getter and setter pair serves them all.
 */
#pragma once

#include "widgets/dlgframe.h"

class DlgListBox : public DlgFrame
{
    Q_OBJECT

public:
    // The nine flags of a list box, in the order of its widget block.
    enum Flag {
        DragSelect,
        AutoScroll,
        ScrollBar,
        AutoScrollBar,
        BottomScrollBar,
        AutoBottomScrollBar,
        SmoothScrolling,
        MultiSelection,
        AutoUpdate,
        FlagCount
    };

    DlgListBox();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    const QStringList& GetItems() const { return items; }
    void SetItems(const QStringList& items);
    void AppendItem(const QString& item);
    // The index is not checked here: it must be 0 to 8, and FlagCount itself lies one past the
    // end.
    bool GetFlag(int flag) const { return flags[flag]; }
    void SetFlag(int flag, bool on);

protected:
    explicit DlgListBox(int type);
    void ShowFlags();

    QStringList items;
    // The defaults stand in the order of Flag, so the two must change together. MultiSelection,
    // for example, is index 7 and starts false.
    bool flags[FlagCount] = {true, true, false, true, false, true, true, false, true};
};
