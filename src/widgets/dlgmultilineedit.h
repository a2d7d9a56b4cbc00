#pragma once

#include "widgets/dlgframe.h"

// A multi-line edit. Like the old toolkit's, it always holds at least one line:
// a new one holds a single empty line.
class DlgMultiLineEdit : public DlgFrame
{
    Q_OBJECT

public:
    DlgMultiLineEdit();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    const QStringList& GetLines() const { return lines; }
    // The whole text, lines separated by line ends.
    QString GetText() const { return lines.join('\n'); }
    void SetText(const QString& text);
    // Appends a line; the first line restored takes the place of the initial empty one.
    void AppendLine(const QString& line);
    bool IsReadOnly() const { return readOnly; }
    void SetReadOnly(bool on);
    bool IsOverwriteMode() const { return overwriteMode; }
    void SetOverwriteMode(bool on);
    bool GetAutoUpdate() const { return autoUpdate; }
    void SetAutoUpdate(bool on) { autoUpdate = on; }

protected:
    explicit DlgMultiLineEdit(int type);
    void ShowText();

    QStringList lines{QString()};
    bool initialLineReplaced = false;
    bool readOnly = false;
    bool overwriteMode = false;
    bool autoUpdate = true;
};
