/*
 * Declares a push button description whose setters update both the stored switch and the live
 * button, except for the menu button switch, which has no live counterpart.
 */
#pragma once

#include "widgets/dlgbutton.h"

class DlgPushButton : public DlgButton
{
    Q_OBJECT

public:
    DlgPushButton();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;

    bool IsToggleButton() const { return toggleButton; }
    void SetToggleButton(bool on);
    bool IsDefault() const { return isDefault; }
    void SetDefault(bool on);
    bool GetAutoDefault() const { return autoDefault; }
    void SetAutoDefault(bool on);
    bool IsMenuButton() const { return menuButton; }
    void SetIsMenuButton(bool on) { menuButton = on; }

protected:
    explicit DlgPushButton(int type);
    /* Has to return a button that reflects the switches below, so a new switch that affects the
       button's look or size belongs there as well as in its setter. */
    QAbstractButton* NewButton(QWidget* parent) const override;

    /* All four start false, and each is written on saving even when unchanged. */
    bool toggleButton = false;
    bool isDefault = false;
    bool autoDefault = false;
    bool menuButton = false;
};
