/*
 * Builds the modal form with fixed positions and connects its buttons. OK only calls SaveMakefile,
 * which does nothing here, so a derived class must override it to save and close the dialog;
 * Cancel closes it through reject.
 */
#include "project/makeeditdata.h"

#include "shell/formparts.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace FormParts;

MakeEditData::MakeEditData(QWidget* parent, const char* name) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(name));
    setModal(true);

    // Created before the editor, because later siblings are stacked on top.
    GroupBox(this, "GroupBox_1", QRect(10, 10, 400, 290), QStringLiteral("Makefile"));

    // A sibling of the box, lying inside its frame; it starts with one empty line.
    editor = new QPlainTextEdit(this);
    Place(editor, "MultiLineEdit_1", QRect(20, 30, 380, 260));
    editor->setFocusPolicy(Qt::StrongFocus);
    editor->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    editor->setLineWidth(2);
    editor->setMidLineWidth(0);
    editor->setReadOnly(false);
    editor->setOverwriteMode(false);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab stops every eight characters, as a Makefile's commands expect.
    editor->setTabStopDistance(8 * editor->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    editor->setPlainText(QString());

    QPushButton* ok = PushButton(this, "PushButton_1", QRect(20, 310, 100, 30), QStringLiteral("OK"));
    ok->setAutoDefault(true);
    // The slot is virtual, so the click reaches the derived class's override.
    connect(ok, &QPushButton::clicked, this, &MakeEditData::SaveMakefile);
    QPushButton* cancel =
        PushButton(this, "PushButton_2", QRect(160, 310, 100, 30), QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    Finish(this, 420, 350);
}
