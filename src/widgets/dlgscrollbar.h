/*
 * Declares the editor's scroll bar, which adds range settings to what DlgWidget edits, saves,
 * generates and shows.
 */
#pragma once

#include "widgets/dlgwidget.h"
#include "widgets/rangesettings.h"

class DlgScrollBar : public DlgWidget
{
    Q_OBJECT

public:
    DlgScrollBar();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    const RangeSettings& GetRange() const { return range; }
    void SetRange(const RangeSettings& range);

protected:
    /* For derived classes, which pass a type of their own; the public constructor passes
       ScrollBar. */
    explicit DlgScrollBar(int type);
    void ShowRange();

    /* The model's state; the live widget only displays it, so change it through SetRange or call
       ShowRange afterwards. */
    RangeSettings range;
};
