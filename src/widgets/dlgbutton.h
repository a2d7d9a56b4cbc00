#pragma once

#include "widgets/dlgwidget.h"

// The plain button and the base of the check box, push button and radio button.
class DlgButton : public DlgWidget
{
    Q_OBJECT

public:
    DlgButton();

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
    bool GetAutoRepeat() const { return autoRepeat; }
    void SetAutoRepeat(bool on) { autoRepeat = on; }
    bool GetAutoResize() const { return autoResize; }
    void SetAutoResize(bool on);

    // The size the button takes when it resizes itself to its label. The
    // editor and batch generation both measure through it, on a button made
    // for the purpose, so that one file always gives one size.
    QSize MeasuredSize() const;

protected:
    QSize MeasuredContentSize() const override { return MeasuredSize(); }
    explicit DlgButton(int type);
    // A new button of the live widget's class with the type's own settings.
    virtual QAbstractButton* NewButton(QWidget* parent) const;
    // Shows the text on the live button; an auto-resizing button takes its new size.
    void ShowText();
    void ShowButtonLabel(QAbstractButton* button, const QPixmap& pixmap) const override;

    QString text;
    bool autoRepeat = false;
    bool autoResize = false;
};
