/*
 * Declares a dialog whose three buttons and tree are protected, next to three virtual slots, so
 * that a derived page can use the widgets and override the slots.
 */
#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

// The child widgets of the widget-module preferences page.
class ModulesPrefPageData : public QDialog
{
    Q_OBJECT

public:
    explicit ModulesPrefPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected slots:
    virtual void updateModule();
    virtual void removeModule();
    virtual void addModule();

protected:
    QPushButton* updateModuleButton;
    QPushButton* removeModuleButton;
    QTreeWidget* moduleList;
    QPushButton* addModuleButton;
};
