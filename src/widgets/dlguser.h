#pragma once

#include "widgets/dlgwidget.h"

// A widget of the application's own class: the editor shows a framed label as
// its placeholder; the generated code creates the named class.
class DlgUser : public DlgWidget
{
    Q_OBJECT

public:
    DlgUser();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;

    const QString& GetUserClassHeader() const { return UserClassHeader; }
    void SetUserClassHeader(const QString& header) { UserClassHeader = header; }
    void SetUserClassName(const QString& name);

protected:
    explicit DlgUser(int type);

    QString UserClassHeader;
    QString UserClassName;
};
