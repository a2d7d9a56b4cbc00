/*
 * Keeps the text of a multi-line edit as a list of lines, together with three switches, and saves,
 * restores and generates them. The list is the record: SetText replaces it whole, AppendLine
 * extends it one restored key at a time, and both pass the result to a QPlainTextEdit if there is
 * one. A flag tells the empty line a new edit starts with from an empty line that was really set.
 */
#include "widgets/dlgmultilineedit.h"

#include "properties/propertypages.h"
#include "widgets/widgettype.h"

#include <QPlainTextEdit>
#include <QTextStream>

using namespace DlgText;

DlgMultiLineEdit::DlgMultiLineEdit() : DlgMultiLineEdit(MultiLineEdit) {}

DlgMultiLineEdit::DlgMultiLineEdit(int type) : DlgFrame(type)
{
    SetDefaultFrame(0x33, 2);
    // These are inherited fields, so this class can set its own defaults only after the base
    // constructor has run.
    focusPolicy = 3;
    backgroundMode = 10;
    fontPropagation = 2;
    palettePropagation = 2;
}

void DlgMultiLineEdit::AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles)
{
    DlgFrame::AddPropertyPages(parent, pages, titles);
    AddPage(PropertyPages::MultiLineEditPage, "MultiLineEdit", "Multi Line Edit", parent, pages, titles);
}

void DlgMultiLineEdit::SaveProperties(QTextStream& s, bool withHeader)
{
    if (withHeader)
        s << "MultiLineEdit {"
          << "\n";
    // One key is written for each line, and restoring appends them in the order read, so the order
    // here is the order of the text.
    for (const QString& line : lines)
        WriteKey(s, "Line {", line);
    WriteBoolKey(s, "ReadOnly {", readOnly);
    WriteBoolKey(s, "OverwriteMode {", overwriteMode);
    WriteBoolKey(s, "AutoUpdate {", autoUpdate);
    DlgFrame::SaveProperties(s, false);
    if (withHeader)
        s << "}"
          << "\n";
}

bool DlgMultiLineEdit::RestoreKeyValue(const QString& key, const QString& value, bool mostDerived)
{
    if (mostDerived && key == QLatin1String("Name"))
        UpdateNameCounter(value, WidgetTypes::NameCounter(MultiLineEdit));
    // The keys must match those in SaveProperties without the " {". Anything not handled here goes
    // to the base class, whose result is returned.
    if (key == QLatin1String("Line"))
        AppendLine(value);
    else if (key == QLatin1String("ReadOnly"))
        SetReadOnly(IsTrue(value));
    else if (key == QLatin1String("OverwriteMode"))
        SetOverwriteMode(IsTrue(value));
    else if (key == QLatin1String("AutoUpdate"))
        SetAutoUpdate(IsTrue(value));
    else
        return DlgFrame::RestoreKeyValue(key, value, false);
    return true;
}

QString DlgMultiLineEdit::GetHeaderFile()
{
    return "<qmultilinedit.h>";
}

QString DlgMultiLineEdit::GetWidgetClassName()
{
    return "QMultiLineEdit";
}

void DlgMultiLineEdit::GenerateProperties(QTextStream& s, const QString& prefix,
                                          const QList<DlgWidget*>& widgets)
{
    DlgFrame::GenerateProperties(s, prefix, widgets);
    // In the generated class insertLine without a row appends, so the lines come out in list
    // order.
    for (const QString& line : lines)
        TextStatement(s, prefix, "insertLine", line);
    Statement(s, prefix, "setReadOnly( " + Bool(readOnly) + " );");
    Statement(s, prefix, "setOverwriteMode( " + Bool(overwriteMode) + " );");
    Statement(s, prefix, "setAutoUpdate( " + Bool(autoUpdate) + " );");
}

void DlgMultiLineEdit::CreateWidget(QWidget* parent, const QString& name)
{
    SetName(MakeWidgetName("MultiLineEdit", name, WidgetTypes::NameCounter(MultiLineEdit), parent));
    if (parent)
        SetLiveWidget(new QPlainTextEdit(parent), parent);
    ShowFrame();
    // Does nothing without a live widget; with one, it fills the new edit from the stored lines.
    ShowText();
}

void DlgMultiLineEdit::GetSignals(QStringList& list)
{
    DlgFrame::GetSignals(list);
    list << "textChanged()"
         << "returnPressed()";
}

void DlgMultiLineEdit::SetText(const QString& text)
{
    // Splitting an empty string gives one empty line, so the list never becomes empty. "a"
    // followed by a line end gives two lines, the second empty.
    lines = text.split('\n');
    // Text set here counts as real even when empty, so a later AppendLine adds a second line
    // instead of overwriting the first.
    initialLineReplaced = true;
    ShowText();
}

void DlgMultiLineEdit::AppendLine(const QString& line)
{
    // The flag matters when the first restored line is itself empty: restoring "" and then "b"
    // must give two lines. Without the flag, "b" would overwrite the empty line and the text would
    // lose its first line.
    if (!initialLineReplaced && lines.size() == 1 && lines.first().isEmpty())
        lines.first() = line;
    else
        lines.append(line);
    initialLineReplaced = true;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(liveWidget)) {
        // A single line means the initial one was just replaced, so the edit's whole text is set
        // instead of extended.
        if (lines.size() == 1)
            edit->setPlainText(line);
        else
            edit->appendPlainText(line);
    }
}

void DlgMultiLineEdit::SetReadOnly(bool on)
{
    readOnly = on;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(liveWidget))
        edit->setReadOnly(on);
}

void DlgMultiLineEdit::SetOverwriteMode(bool on)
{
    overwriteMode = on;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(liveWidget))
        edit->setOverwriteMode(on);
}

void DlgMultiLineEdit::ShowText()
{
    if (auto* edit = qobject_cast<QPlainTextEdit*>(liveWidget))
        edit->setPlainText(GetText());
}
