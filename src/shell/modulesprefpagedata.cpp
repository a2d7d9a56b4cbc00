/*
 * Builds the form of the module list: a tree of one column above a row of three buttons and a hint
 * label. The buttons' clicks go to virtual slots that do nothing here and that the derived page
 * overrides. The children start at fixed positions, and the layout keeps the same arrangement when
 * the form is resized or scaled to the font.
 */
#include "shell/modulesprefpagedata.h"
#include "shell/formparts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    // Of the limits only the height is fixed; the width keeps Qt's.
    QPushButton* button = FormParts::PushButton(parent, name, FormParts::ByLayout, text);
    // ByLayout made the builder skip geometry and limits, so both are set here. The three widths
    // of 127, 126 and 127 and two gaps of 5 add up to 390, the form's 400 less its margins.
    button->setGeometry(geometry);
    button->setFixedHeight(30);
    return button;
}

} // namespace

ModulesPrefPageData::ModulesPrefPageData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    addModuleButton = makeButton(this, "addModule", QStringLiteral("Add ..."), QRect(5, 230, 127, 30));
    connect(addModuleButton, &QPushButton::clicked, this, &ModulesPrefPageData::addModule);
    // Stays disabled until the derived page enables it in UpdateButtons.
    addModuleButton->setEnabled(false);

    updateModuleButton =
        makeButton(this, "updateModule", QStringLiteral("Update ..."), QRect(137, 230, 126, 30));
    connect(updateModuleButton, &QPushButton::clicked, this, &ModulesPrefPageData::updateModule);

    removeModuleButton = makeButton(this, "removeModule", QStringLiteral("Remove"), QRect(268, 230, 127, 30));
    connect(removeModuleButton, &QPushButton::clicked, this, &ModulesPrefPageData::removeModule);

    // Like the buttons, only its height is fixed.
    QLabel* label = FormParts::Label(
        this, "Label_1", FormParts::ByLayout,
        QStringLiteral(
            "Check the item to supply the QApplication. Restart Paneforge for changes to take effect."),
        0x521);
    label->setGeometry(5, 265, 390, 30);
    label->setFixedHeight(30);

    // Created after the buttons, so it follows them in Qt's default tab order.
    moduleList = new QTreeWidget(this);
    FormParts::Place(moduleList, "moduleList", QRect(5, 5, 390, 220));
    moduleList->setColumnCount(1);
    moduleList->setHeaderLabels({QStringLiteral("Modules")});
    moduleList->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    moduleList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    moduleList->setIndentation(20);
    moduleList->setSelectionMode(QAbstractItemView::SingleSelection);
    moduleList->setAllColumnsShowFocus(false);
    moduleList->setRootIsDecorated(false);
    moduleList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    moduleList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    moduleList->setFrameStyle(QFrame::NoFrame);
    moduleList->setFocusPolicy(Qt::TabFocus);
    // Rows must stay in the order they were added, because the derived page stores row numbers.
    moduleList->setSortingEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    // Only the list has a stretch, so extra height goes to it.
    layout->addWidget(moduleList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    layout->addLayout(buttons, 0);
    buttons->addWidget(addModuleButton, 1);
    buttons->addWidget(updateModuleButton, 1);
    buttons->addWidget(removeModuleButton, 1);
    layout->addWidget(label, 0);

    // Comes last because the fitter goes through the form's children, which have to exist by then.
    FormParts::Finish(this, 400, 300);
}

void ModulesPrefPageData::updateModule() {}

void ModulesPrefPageData::removeModule() {}

void ModulesPrefPageData::addModule() {}
