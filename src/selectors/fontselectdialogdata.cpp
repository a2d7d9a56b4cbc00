#include "selectors/fontselectdialogdata.h"

#include "documents/dlgvalues.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <climits>

namespace {

template <class W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = named(new QPushButton(QString::fromLatin1(text), parent), name);
    button->setFocusPolicy(Qt::TabFocus);
    button->setMinimumSize(10, 30);
    button->setMaximumSize(32767, 30);
    button->setCheckable(false);
    button->setDefault(false);
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = named(new QLabel(QString::fromLatin1(text), parent), name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QComboBox* makeCombo(QWidget* parent, const char* name, bool editable, const QStringList& items)
{
    auto* combo = named(new QComboBox(parent), name);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::InsertAtBottom);
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->setMaxVisibleItems(10);
    combo->setMaxCount(INT_MAX);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    if (editable)
        combo->setCompleter(nullptr);
    combo->setMaximumHeight(30);
    combo->addItems(items);
    return combo;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const char* text, const DlgFont& font)
{
    auto* box = named(new QCheckBox(QString::fromLatin1(text), parent), name);
    box->setFocusPolicy(Qt::TabFocus);
    box->setChecked(false);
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

QBoxLayout* box(QBoxLayout::Direction direction)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(5);
    return layout;
}

} // namespace

FontSelectDialogData::FontSelectDialogData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setModal(true);

    cancelButton = makeButton(this, "PushButton_28", "Cancel");
    okButton = makeButton(this, "PushButton_29", "Ok");
    QLabel* familyLabel = makeLabel(this, "Label_24", "Family:");
    familyCombo = makeCombo(this, "ComboBox_2", true,
                            {"Arial", "Charter", "Clean", "Courier", "Fixed", "Gothic", "Helvetica", "Lucida",
                             "LucidaBright", "LucidaTypewriter", "Mincho", "New Century Schoolbook", "Symbol",
                             "Terminal", "Times", "Utopia"});
    QLabel* sizeLabel = makeLabel(this, "Label_26", "Point size:");
    pointSizeCombo =
        makeCombo(this, "ComboBox_4", true, {"8", "10", "12", "14", "18", "24", "36", "48", "72", "96"});
    QLabel* weightLabel = makeLabel(this, "Label_27", "Weight:");
    weightCombo = makeCombo(this, "ComboBox_5", true,
                            {"Light (25)", "Normal (50)", "DemiBold (63)", "Bold (75)", "Black (87)"});
    italicBox = makeCheck(this, "CheckBox_1", "Italic", checkFont(true, false, false));
    underlinedBox = makeCheck(this, "CheckBox_2", "Underlined", checkFont(false, true, false));
    strikeoutBox = makeCheck(this, "CheckBox_3", "Strikeout", checkFont(false, false, true));
    DlgFont fixed(QStringLiteral("Fixed"), 10);
    fixed.fixedPitch = true;
    fixed.styleHint = DlgFont::Courier;
    fixedPitchBox = makeCheck(this, "CheckBox_4", "Fixed pitch", fixed);
    QLabel* hintLabel = makeLabel(this, "Label_28", "Style hint:");
    styleHintCombo = makeCombo(this, "ComboBox_6", false,
                               {"Helvetica", "Times", "Courier", "Old English", "System", "Any Style",
                                "Sans Serif", "Serif", "Type Writer", "Decorative"});
    QLabel* charSetLabel = makeLabel(this, "Label_29", "Character Set:");
    charSetCombo = makeCombo(this, "ComboBox_7", false, charSetNames());
    sampleLabel = makeLabel(this, "Label_20",
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 !@#$%^&*()");
    sampleLabel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    sampleLabel->setLineWidth(2);
    sampleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sampleLabel->setWordWrap(true);
    QLabel* sampleTitle = makeLabel(this, "Label_21", "Font sample:");
    sampleTitle->setMinimumSize(10, 30);
    sampleTitle->setMaximumSize(32767, 30);
    sampleTitle->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    auto* top = box(QBoxLayout::TopToBottom);
    top->setContentsMargins(5, 5, 5, 5);
    setLayout(top);

    auto* settingsRow = box(QBoxLayout::LeftToRight);
    top->addLayout(settingsRow, 1);
    auto* grid = new QGridLayout;
    grid->setSpacing(5);
    settingsRow->addLayout(grid, 2);
    grid->setColumnMinimumWidth(0, 5);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 5);
    grid->setColumnStretch(1, 2);
    const QList<QPair<QLabel*, QComboBox*>> rows = {{familyLabel, familyCombo},
                                                    {sizeLabel, pointSizeCombo},
                                                    {weightLabel, weightCombo},
                                                    {hintLabel, styleHintCombo},
                                                    {charSetLabel, charSetCombo}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->setRowMinimumHeight(row, 0);
        grid->setRowStretch(row, 1);
        grid->addWidget(rows[row].first, row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    auto* checks = box(QBoxLayout::TopToBottom);
    settingsRow->addLayout(checks, 1);
    checks->addStretch(1);
    for (QCheckBox* check : {italicBox, underlinedBox, strikeoutBox, fixedPitchBox})
        checks->addWidget(check, 1);
    checks->addStretch(1);

    auto* sampleColumn = box(QBoxLayout::TopToBottom);
    top->addLayout(sampleColumn, 1);
    sampleColumn->addWidget(sampleTitle, 0);
    sampleColumn->addWidget(sampleLabel, 1);

    auto* buttonRow = box(QBoxLayout::LeftToRight);
    top->addLayout(buttonRow, 0);
    buttonRow->addStretch(1);
    buttonRow->addWidget(okButton, 1);
    buttonRow->addWidget(cancelButton, 1);

    resize(380, 430);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
}

FontSelectDialogData::~FontSelectDialogData() = default;
