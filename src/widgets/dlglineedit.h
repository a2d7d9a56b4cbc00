/*
 * Declares the model of a one-line text field, derived straight from DlgWidget, so its frame is a
 * simple on or off and not a DlgFrame style. The values live here and the widget is a display of
 * them.
 */
#pragma once

#include "widgets/dlgwidget.h"

class DlgLineEdit : public DlgWidget
{
    Q_OBJECT

public:
    DlgLineEdit();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    const QString& GetText() const { return text; }
    void SetText(const QString& text);
    // Echo mode 0 Normal, 1 NoEcho, 2 Password.
    int GetEchoMode() const { return echoMode; }
    void SetEchoMode(int mode);
    int GetMaxLength() const { return maxLength; }
    // Stored without a range check and without shortening the text.
    void SetMaxLength(int length);
    bool GetFrame() const { return frame; }
    void SetFrame(bool on);

protected:
    explicit DlgLineEdit(int type);
    // Copies the stored values to the live field, except the maximum length, which it replaces by
    // 32767.
    void ShowLineEdit();

    QString text;
    int echoMode = 0;
    int maxLength = 32767;
    bool frame = true;
};
