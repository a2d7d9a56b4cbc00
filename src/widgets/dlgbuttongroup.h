#pragma once

#include "widgets/dlggroupbox.h"

// A button group: in generated code it takes the buttons that lie inside it.
class DlgButtonGroup : public DlgGroupBox
{
    Q_OBJECT

public:
    DlgButtonGroup();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void GeneratePostCreation(QTextStream& s, const QString& prefix,
                              const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    // While one exists, the insert statements of the button groups of that
    // widget list find their buttons through it, by their left edges,
    // instead of each group testing every widget of the dialog.
    class InsertIndex
    {
    public:
        explicit InsertIndex(const QList<DlgWidget*>& widgets);
        ~InsertIndex();
        InsertIndex(const InsertIndex&) = delete;
        InsertIndex& operator=(const InsertIndex&) = delete;

        // The positions in the list of the buttons that lie inside rect, in list order.
        QList<int> ButtonsInside(const QRect& rect) const;
        const QList<DlgWidget*>& List() const { return widgets; }
        static const InsertIndex* Active() { return active; }

    private:
        struct Entry
        {
            int left;
            int position;
        };
        const QList<DlgWidget*>& widgets;
        QList<Entry> byLeft;
        const InsertIndex* outer;
        static const InsertIndex* active;
    };

    // Kept in the model only: the live group shows no exclusive behaviour.
    bool IsExclusive() const { return exclusive; }
    void SetExclusive(bool on) { exclusive = on; }

protected:
    explicit DlgButtonGroup(int type);

    bool exclusive = false;
};
