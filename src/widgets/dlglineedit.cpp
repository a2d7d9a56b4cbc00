/*
 * Models a one-line text field: text, echo mode, maximum length and frame are stored here, saved
 * and restored as keys, and turned into generated statements. Each setter stores its value and
 * calls ShowLineEdit, which sets up the live QLineEdit anew from the stored values. The live field
 * deliberately differs from the model in one point, the maximum length.
 */
#include "widgets/dlglineedit.h"

#include "documents/enumnames.h"
#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QLineEdit>
#include <QTextStream>

#include <algorithm>

using namespace DlgText;

DlgLineEdit::DlgLineEdit() : DlgLineEdit(LineEdit) {}

DlgLineEdit::DlgLineEdit(int type) : DlgWidget(type)
{
    // These members belong to the base class, so they can't go in the initializer list and replace
    // the base's values here.
    focusPolicy = 3;
    backgroundMode = 10;
}

void DlgLineEdit::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgWidget::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::LineEditPage, "LineEdit", "Line Edit", parent, pages, titles);
}

void DlgLineEdit::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "LineEdit {"
          << "\n";
    WriteKey(s, "Text {", text);
    // The echo mode is a number in memory and a word in the file; RestoreKeyValue uses the
    // opposite conversion.
    WriteKey(s, "EchoMode {", EchoModeToString(echoMode));
    WriteKey(s, "MaxLength {", maxLength);
    WriteBoolKey(s, "FrameShown {", frame);
    DlgWidget::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgLineEdit::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(LineEdit));
    if (key == QLatin1String("Text"))
        SetText(value);
    else if (key == QLatin1String("MaxLength"))
        SetMaxLength(ToInt(value));
    else if (key == QLatin1String("EchoMode"))
        SetEchoMode(StringToEchoMode(value));
    else if (key == QLatin1String("FrameShown"))
        SetFrame(IsTrue(value));
    else
        return DlgWidget::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgLineEdit::GetHeaderFile()
{
    return "<qlineedit.h>";
}

QString DlgLineEdit::GetWidgetClassName()
{
    return "QLineEdit";
}

void DlgLineEdit::GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets)
{
    DlgWidget::GenerateProperties(s, prefix, widgets);
    TextStatement(s, prefix, "setText", text);
    // This is the real limit, which the live field does not apply: with a maximum of 5 and a text
    // of eight characters, the editor shows all eight while this statement says 5.
    Statement(s, prefix, "setMaxLength( " + QString::number(maxLength) + " );");
    Statement(s, prefix, "setEchoMode( QLineEdit::" + EchoModeToString(echoMode) + " );");
    Statement(s, prefix, "setFrame( " + Bool(frame) + " );");
}

void DlgLineEdit::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("LineEdit", name, WidgetTypes::NameCounter(LineEdit), parent));
    if (parent)
        SetLiveWidget(new QLineEdit(parent), parent);
    // Without a live field this does nothing, and the values wait in the model.
    ShowLineEdit();
}

void DlgLineEdit::GetSignals(QStringList& list)
{
    DlgWidget::GetSignals(list);
    // The signatures are plain text in the old toolkit's form, added after those of the base
    // class.
    list << "textChanged(const char*)"
         << "returnPressed()";
}

void DlgLineEdit::SetText(const QString& newText)
{
    // Unlike the label's setter, this has no test for an unchanged value; setting the same text
    // again just shows it again.
    text = newText;
    ShowLineEdit();
}

void DlgLineEdit::SetEchoMode(int mode)
{
    echoMode = mode;
    ShowLineEdit();
}

void DlgLineEdit::SetMaxLength(int length)
{
    maxLength = length;
    ShowLineEdit();
}

void DlgLineEdit::SetFrame(bool on)
{
    frame = on;
    ShowLineEdit();
}

void DlgLineEdit::ShowLineEdit()
{
    auto* edit = qobject_cast<QLineEdit*>(liveWidget);
    if (!edit)
        return;
    // The maximum length would cut the shown text; the model keeps all of it.
    edit->setMaxLength(32767);
    // Comes after the length is raised, because QLineEdit cuts a text to the limit in force when
    // it is set.
    edit->setText(text);
    edit->setEchoMode(EchoModeToQt(echoMode));
    edit->setFrame(frame);
    // Setting the text leaves the cursor at the end; moving it back shows the beginning of a text
    // too long for the field.
    edit->setCursorPosition(0);
}
