/*
 * Declares the check box model, a DlgButton with a checked state that is saved, generated and
 * shown live.
 */
#pragma once

#include "widgets/dlgbutton.h"

class DlgCheckBox : public DlgButton
{
    Q_OBJECT

public:
    DlgCheckBox();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;

    bool IsChecked() const { return checked; }
    void SetChecked(bool on);

protected:
    /* For derived types, which pass their own type number. */
    explicit DlgCheckBox(int type);
    /* Makes a QCheckBox in place of DlgButton's plain button, for display and measuring alike. */
    QAbstractButton* NewButton(QWidget* parent) const override;

    bool checked = false;
};
