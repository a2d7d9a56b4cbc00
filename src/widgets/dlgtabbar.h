#pragma once

#include "widgets/dlgwidget.h"

// A tab bar. The editor shows three preview tabs; the labels the designer gives
// are kept here and only saved and generated.
class DlgTabBar : public DlgWidget
{
    Q_OBJECT

public:
    DlgTabBar();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    QStringList& GetTabLabels() { return tabLabels; }
    const QStringList& GetTabLabels() const { return tabLabels; }
    void SetTabLabels(const QStringList& labels) { tabLabels = labels; }
    // Shape 0 RoundedAbove, 1 RoundedBelow, 2 TriangularAbove, 3 TriangularBelow.
    int GetShape() const { return shape; }
    void SetShape(int shape);

protected:
    explicit DlgTabBar(int type);

    QStringList tabLabels;
    int shape = 0;
};
