#pragma once

#include "documents/dlgvalues.h"
#include "selectors/fontselectdialogdata.h"

// Picks a font in the old toolkit's terms (weight 0-99, style hint, character
// set). Every control changes one attribute of the font at once; the sample
// shows it.
class FontSelectDialog : public FontSelectDialogData
{
    Q_OBJECT

public:
    explicit FontSelectDialog(const DlgFont& initial, QWidget* parent = nullptr, const char* name = nullptr);
    ~FontSelectDialog() override;

    DlgFont GetFont() const { return font; }

    // The weight a typed or chosen text names: the number in parentheses
    // ("Bold (75)"), else a bare number, else a weight name; `old` otherwise.
    static int ParseWeight(const QString& text, int old);

public slots:
    void FamilyChanged(const QString& text);
    void PointSizeChanged(const QString& text);
    void WeightChanged(const QString& text);
    void StyleHintChanged(const QString& text);
    void CharSetChanged(const QString& text);
    void ItalicToggled(bool on);
    void UnderlinedToggled(bool on);
    void StrikeoutToggled(bool on);
    void FixedPitchToggled(bool on);

private:
    // Qt 6 fonts have no character set, so the old values live here and the
    // sample only shows them.
    void SetFont(const DlgFont& newFont);

    DlgFont font;
};
