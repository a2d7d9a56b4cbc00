/*
 * Keeps a button's label and flags as a model, stores them in the dialog file and turns them into
 * setter calls in the generated code. Setters change the model first and then bring a live button,
 * if there is one, into line. NewButton supplies the widget for both display and measuring, so a
 * derived type that overrides it changes both together.
 */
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
        // initFrom has already filled in the common state bits, so this one is added to them: down
        // or checked draws sunken, otherwise raised.
        option.state |= isDown() || isChecked() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }
    QSize sizeHint() const override
    {
        // The mnemonic's ampersand is not measured. A label of 40 by 16 gives a hint of 52 by 26.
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

// A derived type writes its own header and keys, then calls this with withHeader false, so the
// block is opened and closed once.
void DlgButton::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "Button {"
          << "\n";
    WriteKey(s, "Text {", text);
    WriteBoolKey(s, "AutoRepeat {", autoRepeat);
    WriteBoolKey(s, "AutoResize {", autoResize);
    DlgWidget::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgButton::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    // Derived types pass mostDerived as false, so restoring a check box does not also touch the
    // button counter. The name is not consumed here and travels on to DlgWidget.
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(Button));
    if (key == QLatin1String("Text"))
        SetText(value);
    else if (key == QLatin1String("AutoRepeat"))
        SetAutoRepeat(IsTrue(value));
    else if (key == QLatin1String("AutoResize"))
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
        TextStatement(s, prefix, "setText", text);
    Statement(s, prefix, "setAutoRepeat( " + Bool(autoRepeat) + " );");
    Statement(s, prefix, "setAutoResize( " + Bool(autoResize) + " );");
}

void DlgButton::CreateWidget(QWidget* parent, const QString& name)
{
    // Without a parent the model still gets its name, but no live button is made.
    SetName(MakeWidgetName("Button", name, WidgetTypes::NameCounter(Button), parent));
    if (parent)
        SetLiveWidget(NewButton(parent), parent);
}

QAbstractButton* DlgButton::NewButton(QWidget* parent) const
{
    return new LiveButton(parent);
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
    // While the bitmap is in use the button shows it in place of the text.
    if (auto* button = qobject_cast<QAbstractButton*>(liveWidget); button && !UseBackgroundPixmap)
        button->setText(text);
    // Separate from the test above, so the new size is also asked for when there is no live button
    // or a bitmap is in use.
    if (autoResize)
        ResizeToMeasured();
}

void DlgButton::ShowButtonLabel(QAbstractButton* button, const QPixmap& pixmap) const
{
    // The generated code gives a button its bitmap and no text.
    button->setText(UseBackgroundPixmap ? QString() : text);
    DlgWidget::ShowButtonLabel(button, pixmap);
}

QSize DlgButton::MeasuredSize() const
{
    // When measuring is not possible, the answer is the size the button already has.
    if (!CanMeasure())
        return geometry.size();
    // The button is a child of surface and is deleted with it on return, after its hint has been
    // read. NewButton is virtual, so a check box is measured as a check box.
    QWidget surface;
    QAbstractButton* button = NewButton(&surface);
    PrepareMeasuring(button);
    ShowButtonLabel(button, PixmapInUse());
    return button->sizeHint();
}
