#include "widgets/dlgbutton.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QAbstractButton>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>

using namespace DlgText;

namespace {

// The old toolkit's abstract button was usable on its own; Qt 6's is not, so
// the editor shows this small button that paints a bevel and its label.
class LiveButton : public QAbstractButton
{
public:
    explicit LiveButton(QWidget* parent) : QAbstractButton(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionButton option;
        option.initFrom(this);
        option.text = text();
        option.icon = icon();
        option.iconSize = iconSize();
        option.state |= isDown() || isChecked() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }
    QSize sizeHint() const override
    {
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, QAbstractButton::text());
        return QSize(text.width() + 12, text.height() + 10);
    }
};

} // namespace

DlgButton::DlgButton() : DlgButton(Button) {}

DlgButton::DlgButton(int type) : DlgWidget(type)
{
    focusPolicy = 1;
}

void DlgButton::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::ButtonPage, "Button", "Button", parent, pages, titles);
}

void DlgButton::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "Button {" << Qt::endl;
    WriteKey(s, "Text {", text);
    WriteBoolKey(s, "AutoRepeat {", autoRepeat);
    WriteBoolKey(s, "AutoResize {", autoResize);
    DlgWidget::SaveProperties(s, false);
    if (withHeader)
        s << "}" << Qt::endl;
}

bool DlgButton::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == "Name")
        UpdateNameCounter(value, WidgetTypes::NameCounter(Button));
    if (key == "Text")
        SetText(value);
    else if (key == "AutoRepeat")
        SetAutoRepeat(IsTrue(value));
    else if (key == "AutoResize")
        SetAutoResize(IsTrue(value));
    else
        return DlgWidget::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgButton::GetHeaderFile()
{
    return "<qbutton.h>";
}

QString DlgButton::GetWidgetClassName()
{
    return "QButton";
}

void DlgButton::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgWidget::GenerateProperties(s, prefix, widgets);
    if (!UseBackgroundPixmap)
        Statement(s, prefix, "setText( \"" + Literal(text) + "\" );");
    Statement(s, prefix, "setAutoRepeat( " + Bool(autoRepeat) + " );");
    Statement(s, prefix, "setAutoResize( " + Bool(autoResize) + " );");
}

void DlgButton::CreateWidget(QWidget* parent, const QString& name)
{
    auto* live = new LiveButton(parent);
    live->setObjectName(MakeWidgetName("Button", name, WidgetTypes::NameCounter(Button), parent));
    SetLiveWidget(live, parent);
}

void DlgButton::GetSignals(QStringList& list)
{
    DlgWidget::GetSignals(list);
    list << "pressed()"
         << "released()"
         << "clicked()"
         << "toggled(bool)";
}

// As the old setters, an unchanged value changes nothing, so that applying
// unchanged properties never resizes an auto-resizing button.
void DlgButton::SetText(const QString& newText)
{
    if (newText == text)
        return;
    text = newText;
    ShowText();
}

void DlgButton::SetAutoResize(bool on)
{
    if (on == autoResize)
        return;
    autoResize = on;
    ShowText();
}

void DlgButton::ShowText()
{
    auto* button = qobject_cast<QAbstractButton*>(liveWidget);
    if (!button)
        return;
    button->setText(text);
    if (autoResize)
        button->resize(button->sizeHint());
}
