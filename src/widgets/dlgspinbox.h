/*
 * Declares the editor's spin box, a frame with number settings whose setters keep the model and
 * any live QSpinBox in step.
 */
#pragma once

#include "widgets/dlgframe.h"

// The fields are the truth and the live widget a display of them: values are saved and generated
// from here, so a change made on the live QSpinBox alone would be lost.
class DlgSpinBox : public DlgFrame
{
    Q_OBJECT

public:
    DlgSpinBox();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void GetSignals(QStringList& list) override;

    int GetMinValue() const { return minValue; }
    int GetMaxValue() const { return maxValue; }
    // The maximum never lies below the minimum.
    void SetRange(int minimum, int maximum);
    int GetLineStep() const { return lineStep; }
    int GetPageStep() const { return pageStep; }
    // Takes both steps together, so a caller changing one passes the other as it stands, as
    // restoring the Step key does.
    void SetSteps(int line, int page);
    const QString& GetPrefix() const { return prefix; }
    void SetPrefix(const QString& text);
    const QString& GetSuffix() const { return suffix; }
    void SetSuffix(const QString& text);
    const QString& GetSpecialValueText() const { return specialValue; }
    void SetSpecialValueText(const QString& text);
    bool GetWrapping() const { return wrapping; }
    void SetWrapping(bool on);

protected:
    explicit DlgSpinBox(int type);
    // Replaces the frame display of DlgFrame; called after creation, before ShowSpinBox.
    void ShowFrame() override;
    void ShowSpinBox();

    int minValue = 0;
    int maxValue = 99;
    int lineStep = 1;
    int pageStep = 10;
    QString prefix;
    QString suffix;
    QString specialValue;
    bool wrapping = false;
};
