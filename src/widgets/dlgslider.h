/*
 * Declares the editor's slider, which adds a range, tick marks and a tick interval to the common
 * widget settings.
 */
#pragma once

#include "widgets/dlgwidget.h"
#include "widgets/rangesettings.h"

class DlgSlider : public DlgWidget
{
    Q_OBJECT

public:
    DlgSlider();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    const RangeSettings& GetRange() const { return range; }
    void SetRange(const RangeSettings& range);
    // Tick setting 0 none, 1 above or left, 2 below or right, 3 both.
    int GetTickmarks() const { return tickmarks; }
    // Expects a setting from 0 to 3; the number is stored unchecked and shown at once.
    void SetTickmarks(int ticks);
    int GetTickInterval() const { return tickInterval; }
    void SetTickInterval(int interval);

protected:
    // For derived classes, which pass a type of their own but still get the slider's presets.
    explicit DlgSlider(int type);
    void ShowSlider();

    // Also holds the orientation, which decides how the tick setting is named in files and
    // generated code.
    RangeSettings range;
    int tickmarks = 0;
    int tickInterval = 0;
};
