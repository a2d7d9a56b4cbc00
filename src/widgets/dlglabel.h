#pragma once

#include "widgets/dlgframe.h"

class QLabel;

// A label; its alignment is the old alignment value (ExpandTabs 256, WordBreak 1024).
class DlgLabel : public DlgFrame
{
    Q_OBJECT

public:
    DlgLabel();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void PrepareForLayout() override;

    const QString& GetText() const { return text; }
    void SetText(const QString& text);
    int GetAlignment() const { return alignment; }
    void SetAlignment(int alignment);
    bool GetAutoResize() const { return autoResize; }
    void SetAutoResize(bool on);
    // The label's own text margin; -1 is the old toolkit's default.
    int GetMargin() const { return margin; }
    void SetMargin(int margin);

    // The size the label takes when it resizes itself to its text. The editor
    // and batch generation both measure through it, on a label made for the
    // purpose, so that one file always gives one size.
    QSize MeasuredSize() const;

protected:
    QSize MeasuredContentSize() const override { return MeasuredSize(); }
    explicit DlgLabel(int type);
    void ShowFrame() override;
    void ShowLabel();
    void ShowLabelOn(QLabel* label) const;
    // The text's distance from the frame: the label's own margin and the frame margin.
    int ShownMargin() const;

    QString text;
    int alignment = 289;
    bool autoResize = false;
    int margin = -1;
};
