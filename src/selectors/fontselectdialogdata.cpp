/*
 * Builds the widgets of the font dialog and arranges them in nested layouts; it connects nothing.
 * Small helpers create each kind of control with its limits and policies, and the constructor
 * first creates the widgets and then lays them out from top to bottom: settings, sample, buttons.
 * The entry texts are data as well: FontSelectDialog looks entries up by their text and turns a
 * chosen text back into a font value, so a changed spelling affects both directions.
 */
#include "selectors/fontselectdialogdata.h"

#include "documents/dlgvalues.h"
#include "shell/formparts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace FormParts;

// Minimum and maximum height are both 30, which fixes the height; the width is left to the layout.
QPushButton* makeButton(QWidget* parent, const char* name, const char* text)
{
    QPushButton* button = PushButton(parent, name, ByLayout, QString::fromLatin1(text));
    button->setMinimumSize(10, 30);
    button->setMaximumSize(32767, 30);
    return button;
}

// Items are added at the bottom, and an editable one completes nothing.
QComboBox* makeCombo(QWidget* parent, const char* name, bool editable, const QStringList& items)
{
    QComboBox* combo = ComboBox(parent, name, ByLayout, {});
    combo->setEditable(editable);
    // FontSelectDialog::FamilyChanged relies on a typed text becoming an entry: it takes that
    // entry out again when it refuses the family.
    combo->setInsertPolicy(QComboBox::InsertAtBottom);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    // Qt gives an editable combo a completer of its own, which could turn a typed "Cour" into
    // "Courier". A combo that is not editable has no line edit to set one on, hence the test.
    if (editable)
        combo->setCompleter(nullptr);
    combo->setMaximumHeight(30);
    combo->addItems(items);
    return combo;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const char* text, const DlgFont& font)
{
    QCheckBox* box = CheckBox(parent, name, ByLayout, QString::fromLatin1(text));
    box->setFont(font.toQFont());
    return box;
}

DlgFont checkFont(bool italic, bool underline, bool strikeOut)
{
    DlgFont font(QStringLiteral("helvetica"), 12, DlgFont::Normal, italic);
    font.underline = underline;
    font.strikeOut = strikeOut;
    return font;
}

// Returns 20 names: the three listed first, Latin2 to Latin9, ISO_8859_2 to ISO_8859_9 and KOI8R.
// The forms with the number 1 are among the first three, so both loops start at 2.
QStringList charSetNames()
{
    QStringList names{QStringLiteral("Latin1"), QStringLiteral("ISO_8859_1"), QStringLiteral("Any Char Set")};
    for (int i = 2; i <= 9; ++i)
        names << QStringLiteral("Latin%1").arg(i);
    for (int i = 2; i <= 9; ++i)
        names << QStringLiteral("ISO_8859_%1").arg(i);
    names << QStringLiteral("KOI8R");
    return names;
}

} // namespace

FontSelectDialogData::FontSelectDialogData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    // Qt's default tab order follows the creation of the widgets and not their place in the
    // layouts, so reordering these statements can change how Tab walks through the dialog.
    cancelButton = makeButton(this, "PushButton_28", "Cancel");
    okButton = makeButton(this, "PushButton_29", "Ok");
    QLabel* familyLabel = Label(this, "Label_24", ByLayout, QStringLiteral("Family:"));
    familyCombo = makeCombo(this, "ComboBox_2", true,
                            {"Arial", "Charter", "Clean", "Courier", "Fixed", "Gothic", "Helvetica", "Lucida",
                             "LucidaBright", "LucidaTypewriter", "Mincho", "New Century Schoolbook", "Symbol",
                             "Terminal", "Times", "Utopia"});
    QLabel* sizeLabel = Label(this, "Label_26", ByLayout, QStringLiteral("Point size:"));
    pointSizeCombo =
        makeCombo(this, "ComboBox_4", true, {"8", "10", "12", "14", "18", "24", "36", "48", "72", "96"});
    QLabel* weightLabel = Label(this, "Label_27", ByLayout, QStringLiteral("Weight:"));
    // Both parts of an entry are used: ParseWeight reads the number in parentheses, and the
    // constructor of FontSelectDialog finds the entry by the name in front of it.
    weightCombo = makeCombo(this, "ComboBox_5", true,
                            {"Light (25)", "Normal (50)", "DemiBold (63)", "Bold (75)", "Black (87)"});
    italicBox = makeCheck(this, "CheckBox_1", "Italic", checkFont(true, false, false));
    underlinedBox = makeCheck(this, "CheckBox_2", "Underlined", checkFont(false, true, false));
    strikeoutBox = makeCheck(this, "CheckBox_3", "Strikeout", checkFont(false, false, true));
    // Built by hand, since checkFont sets neither the pitch nor a style hint.
    DlgFont fixed(QStringLiteral("Fixed"), 10);
    fixed.fixedPitch = true;
    fixed.styleHint = DlgFont::Courier;
    fixedPitchBox = makeCheck(this, "CheckBox_4", "Fixed pitch", fixed);
    QLabel* hintLabel = Label(this, "Label_28", ByLayout, QStringLiteral("Style hint:"));
    styleHintCombo = makeCombo(this, "ComboBox_6", false,
                               {"Helvetica", "Times", "Courier", "Old English", "System", "Any Style",
                                "Sans Serif", "Serif", "Type Writer", "Decorative"});
    QLabel* charSetLabel = Label(this, "Label_29", ByLayout, QStringLiteral("Character Set:"));
    charSetCombo = makeCombo(this, "ComboBox_7", false, charSetNames());
    sampleLabel =
        Label(this, "Label_20", ByLayout,
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 !@#$%^&*()"));
    sampleLabel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    sampleLabel->setLineWidth(2);
    sampleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Wrapping at the three blanks lets a large font run over several lines instead of asking for
    // the whole text in one.
    sampleLabel->setWordWrap(true);
    QLabel* sampleTitle = Label(this, "Label_21", ByLayout, QStringLiteral("Font sample:"));
    sampleTitle->setMinimumSize(10, 30);
    sampleTitle->setMaximumSize(32767, 30);
    sampleTitle->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    QBoxLayout* top = Box(true);
    top->setContentsMargins(5, 5, 5, 5);
    setLayout(top);

    QBoxLayout* settingsRow = Box(false);
    top->addLayout(settingsRow, 1);
    auto* grid = new QGridLayout;
    grid->setSpacing(5);
    settingsRow->addLayout(grid, 2);
    // Each pair becomes one grid row, with the label in column 0 and the combo in column 1, in
    // this order from the top. The row count is taken from the list, so a new pair needs no other
    // change to the grid.
    const QList<QPair<QLabel*, QComboBox*>> rows = {{familyLabel, familyCombo},
                                                    {sizeLabel, pointSizeCombo},
                                                    {weightLabel, weightCombo},
                                                    {hintLabel, styleHintCombo},
                                                    {charSetLabel, charSetCombo}};
    SetGridStretch(grid, {1, 2}, int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows[row].first, row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    QBoxLayout* checks = Box(true);
    settingsRow->addLayout(checks, 1);
    checks->addStretch(1);
    for (QCheckBox* check : {italicBox, underlinedBox, strikeoutBox, fixedPitchBox})
        checks->addWidget(check, 1);
    checks->addStretch(1);

    QBoxLayout* sampleColumn = Box(true);
    top->addLayout(sampleColumn, 1);
    sampleColumn->addWidget(sampleTitle, 0);
    sampleColumn->addWidget(sampleLabel, 1);

    QBoxLayout* buttonRow = Box(false);
    top->addLayout(buttonRow, 0);
    // The empty stretch has the same factor as each button, which moves Ok and Cancel to the
    // right.
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton, 1);
    buttonRow->addWidget(cancelButton, 1);

    SetDesignSize(this, 380, 430);
}

FontSelectDialogData::~FontSelectDialogData() = default;
