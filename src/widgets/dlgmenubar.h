#pragma once

#include "widgets/dlgframe.h"

// A menu bar: nothing of its own but its live widget and its signals.
class DlgMenuBar : public DlgFrame
{
    Q_OBJECT

public:
    DlgMenuBar();

    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

protected:
    explicit DlgMenuBar(int type);
};
