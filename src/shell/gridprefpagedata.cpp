#include "shell/gridprefpagedata.h"
#include "shell/formfitter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

GridPrefPageData::GridPrefPageData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label_1"));
    label->setGeometry(5, 5, 55, 120);
    label->setMinimumSize(55, 0);
    label->setMaximumSize(55, 32767);
    label->setText(QStringLiteral("Grid size:"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::NoFrame);
    label->setFocusPolicy(Qt::NoFocus);

    LineEdit_1 = new QLineEdit(this);
    LineEdit_1->setObjectName(QStringLiteral("LineEdit_1"));
    LineEdit_1->setGeometry(65, 50, 50, 30);
    LineEdit_1->setFixedSize(50, 30);
    LineEdit_1->setFrame(true);
    LineEdit_1->setText(QString());
    LineEdit_1->setMaxLength(32767);
    LineEdit_1->setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(label, 1, Qt::AlignCenter);
    layout->addWidget(LineEdit_1, 1, Qt::AlignCenter);
    layout->addStretch(1);

    resize(130, 130);
    setMinimumSize(0, 0);
    setMaximumSize(32767, 32767);
    FormFitter::FitToFont(this);
}
