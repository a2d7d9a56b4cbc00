/*
 * Declares a progress bar description whose two step counts are stored unchecked and shown through
 * one shared method.
 */
#pragma once

#include "widgets/dlgframe.h"

class DlgProgressBar : public DlgFrame
{
    Q_OBJECT

public:
    DlgProgressBar();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    // Overridden because the total steps are a constructor argument in the generated code, not a
    // property set later.
    void GenerateCreation(QTextStream& s, const QString& variable, const QString& parent) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;

    int GetTotalSteps() const { return totalSteps; }
    void SetTotalSteps(int steps);
    // -1: no progress yet.
    int GetProgress() const { return progress; }
    void SetProgress(int progress);

protected:
    explicit DlgProgressBar(int type);
    // Must be called after either field changes, since the live bar's range and value depend on
    // both.
    void ShowProgress();

    int totalSteps = 100;
    int progress = -1;
};
