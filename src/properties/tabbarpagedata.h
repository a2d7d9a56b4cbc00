/*
 * Declares the tab bar form's base class, which supplies the widgets and leaves the reactions to
 * its slots.
 */
#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;
class QRadioButton;

class TabBarPageData : public QWidget
{
    Q_OBJECT

public:
    explicit TabBarPageData(QWidget* parent = nullptr, const char* name = nullptr);

protected slots:
    /* Virtual so that the connections made in the base constructor end in the derived page's code. */
    virtual void updateClicked();
    virtual void tabSelected(int index);
    virtual void removeClicked();
    virtual void addClicked();

protected:
    QRadioButton* itsRoundedAboveRadio;
    QRadioButton* itsRoundedBelowRadio;
    QRadioButton* itsTriangularAboveRadio;
    QRadioButton* itsTriangularBelowRadio;
    QLineEdit* itsTabLabel;
    QListWidget* itsTabList;
};
