/*
 * Builds the grid size form, a label and a field in one row, and leaves the field's text to the
 * derived page.
 */
#include "shell/gridprefpagedata.h"
#include "shell/formparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

GridPrefPageData::GridPrefPageData(QWidget* parent, const char* name) : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));

    QLabel* label = FormParts::Label(this, "Label_1", QRect(5, 5, 55, 120), QStringLiteral("Grid size:"));
    // Set after Label, whose placing resets the limits to 0 and 32767; this fixes the width at 55
    // and leaves the height free.
    label->setMinimumSize(55, 0);
    label->setMaximumSize(55, 32767);
    LineEdit_1 = FormParts::LineEdit(this, "LineEdit_1", QRect(65, 50, 50, 30));
    LineEdit_1->setFixedSize(50, 30);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(label, 1, Qt::AlignCenter);
    layout->addWidget(LineEdit_1, 1, Qt::AlignCenter);
    layout->addStretch(1);

    FormParts::Finish(this, 130, 130);
}
