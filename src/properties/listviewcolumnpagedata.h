/*
 * Declares the controls of the column page and the slots its signals are connected to. The
 * constructor assigns the pointers, and the widgets belong to their Qt parents, so a derived page
 * uses them without deleting them.
 */
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class ListViewColumnPageData : public QWidget
{
    Q_OBJECT

public:
    explicit ListViewColumnPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected slots:
    /* Virtual, so that the connections made in the base constructor reach a derived page's code. */
    virtual void updateColumn();
    virtual void columnSelected(QTreeWidgetItem* row);
    virtual void addColumn();
    virtual void removeColumn();

protected:
    QTreeWidget* ListView_1;
    QPushButton* PushButton_1;
    QPushButton* PushButton_2;
    QPushButton* PushButton_3;
    QLineEdit* LineEdit_1;
    QLineEdit* LineEdit_2;
    QRadioButton* RadioButton_1;
    QRadioButton* RadioButton_2;
    QRadioButton* RadioButton_3;
    QRadioButton* RadioButton_4;
    QRadioButton* RadioButton_5;
};
