#include "shell/modulesprefpagedata.h"
#include "shell/formfitter.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFixedHeight(30);
    button->setText(text);
    button->setAutoRepeat(false);
    button->setCheckable(false);
    button->setDefault(false);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

ModulesPrefPageData::ModulesPrefPageData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    addModuleButton = makeButton(this, "addModule", QStringLiteral("Add ..."), QRect(5, 230, 127, 30));
    connect(addModuleButton, &QPushButton::clicked, this, &ModulesPrefPageData::addModule);
    addModuleButton->setEnabled(false);

    updateModuleButton =
        makeButton(this, "updateModule", QStringLiteral("Update ..."), QRect(137, 230, 126, 30));
    connect(updateModuleButton, &QPushButton::clicked, this, &ModulesPrefPageData::updateModule);

    removeModuleButton = makeButton(this, "removeModule", QStringLiteral("Remove"), QRect(268, 230, 127, 30));
    connect(removeModuleButton, &QPushButton::clicked, this, &ModulesPrefPageData::removeModule);

    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label_1"));
    label->setGeometry(5, 265, 390, 30);
    label->setFixedHeight(30);
    label->setText(QStringLiteral(
        "Check the item to supply the QApplication. Restart Paneforge for changes to take effect."));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setFrameStyle(QFrame::NoFrame);
    label->setFocusPolicy(Qt::NoFocus);

    moduleList = new QTreeWidget(this);
    moduleList->setObjectName(QStringLiteral("moduleList"));
    moduleList->setGeometry(5, 5, 390, 220);
    moduleList->setMinimumSize(0, 0);
    moduleList->setMaximumSize(32767, 32767);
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
    moduleList->setSortingEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(moduleList, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    layout->addLayout(buttons, 0);
    buttons->addWidget(addModuleButton, 1);
    buttons->addWidget(updateModuleButton, 1);
    buttons->addWidget(removeModuleButton, 1);
    layout->addWidget(label, 0);

    resize(400, 300);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
    FormFitter::FitToFont(this);
}

void ModulesPrefPageData::updateModule() {}

void ModulesPrefPageData::removeModule() {}

void ModulesPrefPageData::addModule() {}
