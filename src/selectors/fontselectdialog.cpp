/*
 * Edits a DlgFont through the combos and check boxes that the base class builds. The constructor
 * stores the initial font, sets the controls from it and only then connects their signals. After
 * that each slot copies the current font, changes one field of the copy and hands it to SetFont,
 * which stores it and restyles the sample, so the two stay in step. GetFont returns the edited
 * value after Cancel as well, so the caller has to look at the dialog's result.
 */
#include "selectors/fontselectdialog.h"

#include "documents/enumnames.h"
#include "documents/propertyforms.h"
#include "shell/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

// Makes the entry with exactly this text current, appending it when missing.
void selectOrAppend(QComboBox* combo, const QString& text)
{
    // The whole text has to match, case included: "arial" is not found in a list that holds
    // "Arial" and gets an entry of its own.
    int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        combo->addItem(text);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

// Makes the entry with exactly this text current; an unknown text changes nothing.
void selectExisting(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

FontSelectDialog::FontSelectDialog(const DlgFont& initial, QWidget* parent, const char* name)
    : FontSelectDialogData(parent, name)
{
    setWindowTitle(QStringLiteral("Font Selector"));
    SetFont(initial);

    selectOrAppend(familyCombo, initial.family);
    selectOrAppend(pointSizeCombo, QString::number(initial.pointSize));
    // The entries carry a number behind the name, so the name is looked for at their start: "Bold"
    // finds "Bold (75)" but not "DemiBold (63)". A name that begins no entry is appended as it
    // stands.
    const QString weightName = WeightToString(initial.weight);
    int weightIndex = -1;
    for (int i = 0; i < weightCombo->count() && weightIndex < 0; ++i)
        if (weightCombo->itemText(i).startsWith(weightName))
            weightIndex = i;
    if (weightIndex < 0) {
        weightCombo->addItem(weightName);
        weightIndex = weightCombo->count() - 1;
    }
    weightCombo->setCurrentIndex(weightIndex);
    // These two lists are not editable. A value without an entry leaves the list as it is, while
    // the font keeps that value until the user picks another.
    selectExisting(styleHintCombo, StyleHintToString(initial.styleHint));
    selectExisting(charSetCombo, CharSetToString(initial.charSet));
    italicBox->setChecked(initial.italic);
    underlinedBox->setChecked(initial.underline);
    strikeoutBox->setChecked(initial.strikeOut);
    fixedPitchBox->setChecked(initial.fixedPitch);

    // A point size is typed as a number only.
    pointSizeCombo->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), pointSizeCombo));

    // Connected only now, because setChecked emits toggled when it changes a box. textActivated
    // reports a user's choice and not a setCurrentIndex, so FamilyChanged can reset its combo
    // without being called again.
    connect(familyCombo, &QComboBox::textActivated, this, &FontSelectDialog::FamilyChanged);
    connect(pointSizeCombo, &QComboBox::textActivated, this, &FontSelectDialog::PointSizeChanged);
    connect(weightCombo, &QComboBox::textActivated, this, &FontSelectDialog::WeightChanged);
    connect(styleHintCombo, &QComboBox::textActivated, this, &FontSelectDialog::StyleHintChanged);
    connect(charSetCombo, &QComboBox::textActivated, this, &FontSelectDialog::CharSetChanged);
    connect(italicBox, &QCheckBox::toggled, this, &FontSelectDialog::ItalicToggled);
    connect(underlinedBox, &QCheckBox::toggled, this, &FontSelectDialog::UnderlinedToggled);
    connect(strikeoutBox, &QCheckBox::toggled, this, &FontSelectDialog::StrikeoutToggled);
    connect(fixedPitchBox, &QCheckBox::toggled, this, &FontSelectDialog::FixedPitchToggled);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

FontSelectDialog::~FontSelectDialog() = default;

// Tries the forms in turn: "Bold (75)" gives 75, "63" gives 63 and "Bold" gives DlgFont::Bold. A
// number too large for an int fails like a word and falls through to the names, which are compared
// with their case, so "bold" returns old. The clamp comes last and covers old too: "120" gives 99
// and "-5" gives 0.
int FontSelectDialog::ParseWeight(const QString& text, int old)
{
    static const QRegularExpression inParentheses(QStringLiteral("\\(([0-9]+)\\)"));
    const QRegularExpressionMatch match = inParentheses.match(text);
    bool ok = false;
    int weight = match.hasMatch() ? match.captured(1).toInt(&ok) : text.trimmed().toInt(&ok);
    if (!ok) {
        const struct
        {
            const char* name;
            int weight;
        } names[] = {{"Light", DlgFont::Light},
                     {"Normal", DlgFont::Normal},
                     {"DemiBold", DlgFont::DemiBold},
                     {"Bold", DlgFont::Bold},
                     {"Black", DlgFont::Black}};
        weight = old;
        for (const auto& n : names)
            if (text.trimmed() == QLatin1String(n.name))
                weight = n.weight;
    }
    return std::clamp(weight, 0, 99);
}

void FontSelectDialog::SetFont(const DlgFont& newFont)
{
    font = newFont;
    sampleLabel->setFont(font.toQFont());
}

void FontSelectDialog::FamilyChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    if (!IsStorableFontFamily(text)) {
        // The typed family leaves the list again; the font keeps its own.
        Prompt::critical(this, QStringLiteral("Error"), UnstorableFontFamilyMessage());
        // Pressing Return in the combo has already added the typed text as an entry before this
        // slot runs. That entry is removed unless it is the font's own family, which
        // selectOrAppend then makes current again.
        const int typed = familyCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (typed >= 0 && text != font.family)
            familyCombo->removeItem(typed);
        selectOrAppend(familyCombo, font.family);
        return;
    }
    DlgFont f = font;
    f.family = text;
    SetFont(f);
}

void FontSelectDialog::PointSizeChanged(const QString& text)
{
    // An empty or zero size keeps the old one.
    const int size = text.toInt();
    if (size <= 0)
        return;
    DlgFont f = font;
    f.pointSize = size;
    SetFont(f);
}

// Passing the current weight as the fallback means that a text naming no weight changes nothing,
// apart from the limits 0 and 99.
void FontSelectDialog::WeightChanged(const QString& text)
{
    DlgFont f = font;
    f.weight = ParseWeight(text, font.weight);
    SetFont(f);
}

void FontSelectDialog::StyleHintChanged(const QString& text)
{
    DlgFont f = font;
    f.styleHint = StringToStyleHint(text);
    SetFont(f);
}

void FontSelectDialog::CharSetChanged(const QString& text)
{
    DlgFont f = font;
    f.charSet = StringToCharSet(text);
    SetFont(f);
}

void FontSelectDialog::ItalicToggled(bool on)
{
    DlgFont f = font;
    f.italic = on;
    SetFont(f);
}

void FontSelectDialog::UnderlinedToggled(bool on)
{
    DlgFont f = font;
    f.underline = on;
    SetFont(f);
}

void FontSelectDialog::StrikeoutToggled(bool on)
{
    DlgFont f = font;
    f.strikeOut = on;
    SetFont(f);
}

void FontSelectDialog::FixedPitchToggled(bool on)
{
    DlgFont f = font;
    f.fixedPitch = on;
    SetFont(f);
}
