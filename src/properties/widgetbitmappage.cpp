#include "properties/widgetbitmappage.h"

#include "documents/dlgvalues.h"
#include "documents/propertyforms.h"
#include "properties/pageform.h"
#include "properties/propertypages.h"
#include "shell/prompt.h"
#include "shell/safefile.h"
#include "widgets/dlgwidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

// Takes a bitmap off the live widget that an earlier apply or the file put there.
void ShowNoBitmap(DlgWidget* widget)
{
    QWidget* live = widget->GetWidget();
    if (!live)
        return;
    // A button shows its text again.
    if (qobject_cast<QAbstractButton*>(live)) {
        widget->ApplyBackgroundPixmap();
        return;
    }
    if (widget->HasOwnPalette())
        widget->SetPalette(widget->GetPalette());
    else
        widget->ResetPalette();
}

} // namespace

WidgetBitmapPage::WidgetBitmapPage(DlgWidget* widget, QWidget* parent, const char* name)
    : WidgetBitmapPageData(parent, name), edited(widget)
{
    // The data names become identifiers in generated code.
    PageForm::AcceptIdentifiers(LineEdit_2);
    PageForm::AcceptIdentifiers(LineEdit_3);

    bool use = false, adjust = false, addToProject = false, fromData = false;
    QString dataVarName, dataLenName, file;
    widget->GetBitmapSettings(use, adjust, addToProject, fromData, dataVarName, dataLenName, file);
    CheckBox_1->setChecked(use);
    CheckBox_3->setChecked(adjust);
    CheckBox_2->setChecked(addToProject);
    CheckBox_4->setChecked(fromData);
    LineEdit_2->setText(dataVarName);
    LineEdit_3->setText(dataLenName);
    LineEdit_1->setText(file);
    UseBitmap(use);
    usedBefore = use;
    fileBefore = file;
}

WidgetBitmapPage::~WidgetBitmapPage() = default;

void WidgetBitmapPage::UseBitmap(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{LineEdit_1, PushButton_1, Label_1, CheckBox_2,
                                                            CheckBox_3, CheckBox_4})
        control->setEnabled(on);
    LoadFromData(on && CheckBox_4->isChecked());
}

void WidgetBitmapPage::LoadFromData(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Label_2, LineEdit_2, Label_4, LineEdit_3})
        control->setEnabled(on);
}

void WidgetBitmapPage::BrowseBitmap()
{
    const QString file = Prompt::getOpenFileName(this, QString(), QString(), QStringLiteral("*.bmp"));
    // A cancelled file dialog keeps the name there was.
    if (!file.isEmpty())
        LineEdit_1->setText(file);
}

QString WidgetBitmapPage::Refusal(QWidget** control) const
{
    if (!CheckBox_1->isChecked())
        return QString();
    const QString file = LineEdit_1->text();
    const QString unchanged = QStringLiteral("\nThe bitmap is not changed.");
    *control = LineEdit_1;
    if (!IsStorableValue(file))
        return QStringLiteral("A bitmap file name cannot contain \"}\":\n%1").arg(file) + unchanged;
    // Generated code declares both data names in the widget's bitmap block
    // and loads the bitmap from them.
    if (CheckBox_4->isChecked()) {
        const PropertyPages::DialogCodeNames code = PropertyPages::CodeNamesOf(edited);
        const QString problem =
            code.names.DataNamesProblem(code.index, LineEdit_2->text(), LineEdit_3->text());
        if (!problem.isEmpty()) {
            *control = problem.startsWith(QLatin1String("the data length")) ? LineEdit_3 : LineEdit_2;
            return QStringLiteral("The bitmap is loaded from data, but %1.").arg(problem) + unchanged;
        }
    }
    // The widget's own bitmap may be unreadable from here (a name relative to
    // the document's folder, a file since moved): it stays as it is, and the
    // user, who chose nothing, is not asked.
    if (usedBefore && file == fileBefore)
        return QString();
    QImage image;
    QString reason;
    if (!SafeFile::ReadImage(file, &image, &reason))
        return QStringLiteral("The bitmap file \"%1\" cannot be read.").arg(file) + unchanged;
    return QString();
}

QWidget* WidgetBitmapPage::CheckInput(QString& message) const
{
    QWidget* control = nullptr;
    message = Refusal(&control);
    return message.isEmpty() ? nullptr : control;
}

void WidgetBitmapPage::Apply(DlgWidget* widget)
{
    // The dialog asks CheckInput first; a page applied on its own refuses here.
    QWidget* control = nullptr;
    const QString refusal = Refusal(&control);
    if (!refusal.isEmpty()) {
        Prompt::warning(this, QStringLiteral("Error..."), refusal);
        return;
    }
    const bool use = CheckBox_1->isChecked();
    const QString file = LineEdit_1->text();
    bool wasUsed = false, ignoredFlag = false;
    QString ignored;
    widget->GetBitmapSettings(wasUsed, ignoredFlag, ignoredFlag, ignoredFlag, ignored, ignored, ignored);
    QPixmap pixmap;
    if (use) {
        QImage image;
        QString reason;
        if (SafeFile::ReadImage(file, &image, &reason))
            pixmap = QPixmap::fromImage(image);
        if (pixmap.isNull()) {
            // The widget's own unreadable bitmap: the other settings are stored.
            widget->SetBitmapSettings(use, CheckBox_3->isChecked(), CheckBox_2->isChecked(),
                                      CheckBox_4->isChecked(), LineEdit_2->text(), LineEdit_3->text(), file);
            return;
        }
    }

    widget->SetBitmapSettings(use, CheckBox_3->isChecked(), CheckBox_2->isChecked(), CheckBox_4->isChecked(),
                              LineEdit_2->text(), LineEdit_3->text(), file);
    if (!use) {
        if (wasUsed)
            ShowNoBitmap(widget);
        return;
    }

    widget->ApplyBackgroundPixmap();
    qDebug("Background pixmap set on a %s", qPrintable(widget->GetWidgetClassName()));
    if (CheckBox_3->isChecked()) {
        widget->Resize(pixmap.size());
    } else {
        widget->SetMinimumSize(QSize(0, 0));
        widget->SetMaximumSize(QSize(OldMaximumSize, OldMaximumSize));
    }
}
