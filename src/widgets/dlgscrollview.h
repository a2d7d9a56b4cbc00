/*
 * Declares the editor's scroll view, which adds a resize policy and two scroll-bar modes to a
 * frame and takes part in saving, restoring and generating through the virtual methods of
 * DlgFrame.
 */
#pragma once

#include "widgets/dlgframe.h"

// A scroll view; resize policy 0 Default, 1 Manual, 2 AutoOne; scroll-bar modes
// 0 Auto, 1 AlwaysOff, 2 AlwaysOn.
class DlgScrollView : public DlgFrame
{
    Q_OBJECT

public:
    DlgScrollView();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    int GetResizePolicy() const { return resizePolicy; }
    // Stores the number only: the live view does not show the policy, so there is nothing to
    // refresh, unlike with the scroll-bar modes.
    void SetResizePolicy(int policy) { resizePolicy = policy; }
    int GetVScrollBarMode() const { return vScrollBarMode; }
    void SetVScrollBarMode(int mode);
    int GetHScrollBarMode() const { return hScrollBarMode; }
    void SetHScrollBarMode(int mode);

protected:
    explicit DlgScrollView(int type);
    void ShowScrollBars();

    // The zeros stand for Default and, for both bars, Auto until a file or the designer sets
    // something else.
    int resizePolicy = 0;
    int vScrollBarMode = 0;
    int hScrollBarMode = 0;
};
