#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class WidgetLayout;
class DlgWidget;
class LayoutItem;

// Base of the layout item property pages. A page reads its item when it is
// built, writes every value back when it is applied, and tells whether the
// user touched any control since it was filled.
class LayoutItemPropPage : public QWidget
{
    Q_OBJECT

public:
    LayoutItemPropPage(QWidget* parent, const char* name);
    ~LayoutItemPropPage() override;

    // Writes the page into its item; true when the user edited the page.
    virtual bool Apply() = 0;

public slots:
    virtual void comboBoxChanged(int);
    virtual void buttonGroupChanged(int);
    virtual void lineEditChanged(const QString&);

protected:
    // The children with the settings every page shares, reporting their edits.
    QLabel* NewLabel(QWidget* parent, const char* name, const QString& text, int alignment = 289);
    QLineEdit* NewLineEdit(QWidget* parent, const char* name);
    // A line edit that takes only whole numbers.
    QLineEdit* NewNumberEdit(QWidget* parent, const char* name);
    QComboBox* NewComboBox(QWidget* parent, const char* name);
    // A framed, titled group whose buttons report their clicks.
    QGroupBox* NewButtonGroup(QWidget* parent, const char* name, const QString& title,
                              QButtonGroup** buttons);
    QRadioButton* NewRadioButton(QWidget* group, const char* name, const QString& text);
    // The overall size and the limits every page ends with.
    void FinishForm(int width, int height);

    // Numbers typed into a field: a field that holds no number keeps the old
    // value and says so.
    int ReadNumber(QLineEdit* field, int oldValue, const QString& what);
    static void ShowNumber(QLineEdit* field, int value);
    // A layout name is kept only when a dialog file can hold it.
    QString ReadLayoutName(QLineEdit* field, const QString& oldName);
    // The menu-bar combo: "(None)" and the dialog's menu bars, the current one selected.
    static void FillMenuBarCombo(QComboBox* combo, WidgetLayout* widgetLayout, DlgWidget* current);
    // The menu bar chosen for the layout of item; one the layout lies inside
    // keeps current and says so.
    DlgWidget* ChosenMenuBar(QComboBox* combo, WidgetLayout* widgetLayout, const LayoutItem* item,
                             DlgWidget* current);

    bool changed = false;
};
