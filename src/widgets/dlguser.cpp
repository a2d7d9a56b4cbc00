/*
 * Models a widget whose class is supplied by the application: it stores a header and a class name
 * and uses them where other types return fixed Qt names. In the editor a framed label stands in
 * for the widget and shows the class name once SetUserClassName is called. Properties beyond the
 * two names are saved, restored and generated by DlgWidget.
 */
#include "widgets/dlguser.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QLabel>
#include <QTextStream>

using namespace DlgText;

DlgUser::DlgUser() : DlgUser(User) {}

DlgUser::DlgUser(int type) : DlgWidget(type) {}

void DlgUser::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::UserPage, "User", "User Widget", parent, pages, titles);
}

void DlgUser::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "User {"
          << "\n";
    WriteKey(s, "UserClassHeader {", UserClassHeader);
    WriteKey(s, "UserClassName {", UserClassName);
    DlgWidget::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgUser::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == "Name")
        UpdateNameCounter(value, WidgetTypes::NameCounter(User));
    if (key == "UserClassHeader")
        SetUserClassHeader(value);
    else if (key == "UserClassName")
        SetUserClassName(value);
    else
        return DlgWidget::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgUser::GetHeaderFile()
{
    // The quotes are part of the returned text, as the angle brackets are for the Qt types:
    // myview.h gives "myview.h" in quotes.
    return "\"" + UserClassHeader + "\"";
}

QString DlgUser::GetWidgetClassName()
{
    return UserClassName;
}

void DlgUser::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("User", name, WidgetTypes::NameCounter(User), parent));
    if (!parent)
        return;
    auto* live = new QLabel(parent);
    live->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    live->setAlignment(Qt::AlignCenter);
    // Plain text, so that a class name such as List<int> is shown literally and not taken for
    // markup.
    live->setTextFormat(Qt::PlainText);
    SetLiveWidget(live, parent);
}

void DlgUser::SetUserClassName(const QString& name)
{
    UserClassName = name;
    // Before creation, or without a parent, there is no label and only the model takes the name.
    if (auto* label = qobject_cast<QLabel*>(liveWidget))
        label->setText(name);
}
