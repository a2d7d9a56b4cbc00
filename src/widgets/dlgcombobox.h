#pragma once

#include "widgets/dlgwidget.h"

// A combo box. The editor always shows a read-only one; the style only shapes
// the file and the generated code.
class DlgComboBox : public DlgWidget
{
    Q_OBJECT

public:
    DlgComboBox();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void GenerateCreation(QTextStream& s, const QString& variable, const QString& parent) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    // 0 read-only, 1 read-write, 2 Motif 1.x.
    int GetStyle() const { return style; }
    void SetStyle(int style) { this->style = style; }
    bool GetAutoCompletion() const { return autoCompletion; }
    void SetAutoCompletion(bool on) { autoCompletion = on; }

    const QStringList& GetItems() const { return items; }
    void SetItems(const QStringList& items);
    // Appends an item unless the maximum count is reached.
    void AppendItem(const QString& item);
    int GetSizeLimit() const { return sizeLimit; }
    void SetSizeLimit(int limit);
    // Insertion policy 0 NoInsertion to 5 BeforeCurrent.
    int GetInsertionPolicy() const { return policy; }
    void SetInsertionPolicy(int policy);
    bool GetAutoResize() const { return autoResize; }
    void SetAutoResize(bool on);
    // The size the box takes when it resizes itself to its items. The editor
    // and batch generation both measure through it, on a box made for the
    // purpose, so that one file always gives one size.
    QSize MeasuredSize() const;

protected:
    QSize MeasuredContentSize() const override { return MeasuredSize(); }

public:
    int GetMaxCount() const { return maxCount; }
    // Drops the items beyond the new count; a negative count is refused.
    void SetMaxCount(int count);

    static QString StyleName(int style);
    static QString PolicyName(int policy);

protected:
    explicit DlgComboBox(int type);
    void ShowItems();

    int style = 0;
    bool autoCompletion = false;
    QStringList items;
    int sizeLimit = 10;
    int policy = 3;
    bool autoResize = false;
    int maxCount = 2147483647;
};
