/*
 * Declares the model of an LCD number, which adds four display values to those of a frame. The
 * getters read the stored values, not the live widget, so they also work when there is none.
 */
#pragma once

#include "widgets/dlgframe.h"

class DlgLCDNumber : public DlgFrame
{
    Q_OBJECT

public:
    DlgLCDNumber();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    // As the old LCD number, the digit count stays within 0 to 99.
    int GetNumDigits() const { return numDigits; }
    void SetNumDigits(int digits);
    bool GetSmallDecimalPoint() const { return smallDecimalPoint; }
    void SetSmallDecimalPoint(bool on);
    // Mode 0 hexadecimal, 1 decimal, 2 octal, 3 binary.
    int GetMode() const { return mode; }
    // A mode outside 0 to 3 is ignored and the old one stays.
    void SetMode(int mode);
    // Segment style 0 Outline, 1 Filled, 2 Flat.
    int GetSegmentStyle() const { return segmentStyle; }
    void SetSegmentStyle(int style);

protected:
    explicit DlgLCDNumber(int type);
    // Copies the four values below to the live widget; any new setter has to call it after
    // storing.
    void ShowNumber();

    int numDigits = 5;
    bool smallDecimalPoint = false;
    int mode = 1;
    int segmentStyle = 0;
};
