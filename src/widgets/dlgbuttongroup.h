#pragma once

#include "widgets/dlggroupbox.h"

// A button group: in generated code it takes the buttons that lie inside it.
class DlgButtonGroup : public DlgGroupBox
{
    Q_OBJECT

public:
    DlgButtonGroup();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void GeneratePostCreation(QTextStream& s, const QString& prefix,
                              const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    // Kept in the model only: the live group shows no exclusive behaviour.
    bool IsExclusive() const { return exclusive; }
    void SetExclusive(bool on) { exclusive = on; }

protected:
    explicit DlgButtonGroup(int type);

    bool exclusive = false;
};
