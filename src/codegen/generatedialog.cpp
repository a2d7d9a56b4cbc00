/*
 * Asks which of the two file pairs to generate and under which names. Each check box enables or
 * disables its own group of fields, and the Generate button leads to EndDialog, which accepts only
 * when the names pass its checks and otherwise shows one message and stays open. A caller sets the
 * boxes, runs the dialog and, once it was accepted, reads each pair with a getter that also tells
 * whether its box is ticked.
 */
#include "codegen/generatedialog.h"

#include "documents/cppnames.h"
#include "shell/formfitter.h"
#include "shell/prompt.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Returns the widget with its own type, so that it can be created, placed and stored in a member
// in one expression.
template <typename W> W* place(W* widget, int x, int y, int w, int h)
{
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Takes its size from the text, unlike the widgets given a fixed rectangle by place, because file
// and class names vary in length.
QLabel* textLabel(const QString& text, QWidget* parent, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    label->move(x, y);
    return label;
}

} // namespace

GenerateDialog::GenerateDialog(const QString& dialogFile, const QString& className,
                               const QString& classHeader, const QString& classSource,
                               const QString& dataHeader, const QString& dataSource, QWidget* parent,
                               const char* name)
    : QDialog(parent)
{
    if (name)
        setObjectName(QString::fromUtf8(name));
    setModal(true);

    QLabel* fileLabel = textLabel(QStringLiteral("Dialog file: ") + dialogFile, this, 20, 10);
    QLabel* classLabel = textLabel(QStringLiteral("Dialog class: ") + className, this, 20, 25);

    // Created before the labels and edits they frame, so those stay on top.
    classCheck = place(new QCheckBox(QStringLiteral("Generate dialog class files"), this), 20, 40, 190, 30);
    classGroup = place(new QGroupBox(QStringLiteral("Filenames..."), this), 40, 70, 330, 50);
    classHeaderLabel = place(new QLabel(QStringLiteral("Header:"), this), 50, 85, 50, 30);
    classSourceLabel = place(new QLabel(QStringLiteral("Source:"), this), 215, 85, 40, 30);
    classHeaderEdit = place(new QLineEdit(classHeader, this), 100, 90, 100, 20);
    classSourceEdit = place(new QLineEdit(classSource, this), 260, 90, 100, 20);

    dataCheck =
        place(new QCheckBox(QStringLiteral("Generate dialog data class files"), this), 20, 125, 220, 30);
    dataGroup = place(new QGroupBox(QStringLiteral("Filenames..."), this), 40, 155, 330, 50);
    dataHeaderLabel = place(new QLabel(QStringLiteral("Header:"), this), 50, 170, 50, 30);
    dataSourceLabel = place(new QLabel(QStringLiteral("Source:"), this), 215, 170, 40, 30);
    dataHeaderEdit = place(new QLineEdit(dataHeader, this), 100, 175, 100, 20);
    dataSourceEdit = place(new QLineEdit(dataSource, this), 260, 175, 100, 20);

    auto* generate = place(new QPushButton(QStringLiteral("Generate"), this), 20, 215, 100, 30);
    auto* cancel = place(new QPushButton(QStringLiteral("Cancel"), this), 280, 215, 100, 30);
    generate->setDefault(true);

    // Ticking a box by hand reaches its group through these signals; the setters below also call
    // the slots directly.
    connect(classCheck, &QCheckBox::toggled, this, &GenerateDialog::GetSourceNames);
    connect(dataCheck, &QCheckBox::toggled, this, &GenerateDialog::GetDataNames);
    connect(generate, &QPushButton::clicked, this, &GenerateDialog::EndDialog);
    connect(cancel, &QPushButton::clicked, this, &GenerateDialog::reject);

    // A new check box is unticked and has sent no signal yet, so both groups are brought into line
    // by hand and start disabled.
    GetSourceNames(classCheck->isChecked());
    GetDataNames(dataCheck->isChecked());

    FormFitter::FitToFont(this,
                          {classCheck, classHeaderLabel, classSourceLabel, dataCheck, dataHeaderLabel,
                           dataSourceLabel, generate, cancel},
                          {fileLabel, classLabel});

    setWindowTitle(QStringLiteral("Generate Source"));
    adjustSize();
}

// With the box unticked both arguments stay untouched, so text typed before unticking is dropped
// and the caller keeps its old names.
bool GenerateDialog::GetClassFileNames(QString& header, QString& source) const
{
    if (!classCheck->isChecked())
        return false;
    header = classHeaderEdit->text();
    source = classSourceEdit->text();
    return true;
}

bool GenerateDialog::GetDataFileNames(QString& header, QString& source) const
{
    if (!dataCheck->isChecked())
        return false;
    header = dataHeaderEdit->text();
    source = dataSourceEdit->text();
    return true;
}

// The slot is called as well because setChecked sends toggled only on a change: setting an
// unticked box to false sends nothing. When the signal does come, the second call just repeats the
// same state.
void GenerateDialog::SetClassFilesChecked(bool on)
{
    classCheck->setChecked(on);
    GetSourceNames(on);
}

void GenerateDialog::SetDataFilesChecked(bool on)
{
    dataCheck->setChecked(on);
    GetDataNames(on);
}

void GenerateDialog::GetSourceNames(bool on)
{
    // The casts give the list one element type; a braced list of different pointer types could not
    // be deduced for the loop.
    for (QWidget* w : {static_cast<QWidget*>(classGroup), static_cast<QWidget*>(classHeaderLabel),
                       static_cast<QWidget*>(classSourceLabel), static_cast<QWidget*>(classHeaderEdit),
                       static_cast<QWidget*>(classSourceEdit)})
        w->setEnabled(on);
}

void GenerateDialog::GetDataNames(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(dataGroup), static_cast<QWidget*>(dataHeaderLabel),
                       static_cast<QWidget*>(dataSourceLabel), static_cast<QWidget*>(dataHeaderEdit),
                       static_cast<QWidget*>(dataSourceEdit)})
        w->setEnabled(on);
}

// The argument is a sum of bits: 1 for the class header, 2 for the class source, 4 for the data
// header and 8 for the data source. The order of the texts must follow it: 5 is 1 + 4 and picks
// the text about the headers, 10 is 2 + 8 and picks the one about the sources.
QString GenerateDialog::MissingNamesText(int missing)
{
    static const char* const texts[] = {
        "",
        "No file for the class header specified",
        "No file for the class source specified",
        "No files for the class specified",
        "No file for the data header specified",
        "No file for the headers specified",
        "No file for the class source and the data header specified",
        "No file for the class and the data header specified",
        "No file for the data source specified",
        "No file for the class header and data source specified",
        "No files for the sources specified",
        "No files for the class and the data source specified",
        "No files for the data specified",
        "No files for the class header and the data specified",
        "No files for the class source and the data specified",
        "No files specified",
    };
    // The table has 16 entries, one for each sum from 0 to 15; other values give an empty text
    // instead of reading past it.
    if (missing < 0 || missing > 15)
        return QString();
    return QString::fromLatin1(texts[missing]);
}

// Collects three kinds of problem before deciding: missing names, a header name that cannot be
// included, and names that clash.
void GenerateDialog::EndDialog()
{
    // An unticked pair adds no bits, so its fields may be empty. With both boxes ticked and only
    // the two source fields empty, the result is 2 | 8 = 10.
    int missing = 0;
    if (classCheck->isChecked()) {
        if (classHeaderEdit->text().isEmpty())
            missing |= 1;
        if (classSourceEdit->text().isEmpty())
            missing |= 2;
    }
    if (dataCheck->isChecked()) {
        if (dataHeaderEdit->text().isEmpty())
            missing |= 4;
        if (dataSourceEdit->text().isEmpty())
            missing |= 8;
    }
    // The headers are included between double quotes.
    QString unfit;
    // Only header names are tested, as the sources are not included anywhere. The first unfit one
    // is kept, the class header before the data header; an empty name leaves unfit empty and is
    // covered by missing.
    if (classCheck->isChecked() && !CppNames::IsIncludeName(classHeaderEdit->text()))
        unfit = classHeaderEdit->text();
    else if (dataCheck->isChecked() && !CppNames::IsIncludeName(dataHeaderEdit->text()))
        unfit = dataHeaderEdit->text();
    // Also the names of an unticked group: the document keeps them, and a
    // file of the other pair would be written over one of theirs.
    const QString clash = CppNames::FileNamesProblem(
        {{QStringLiteral("the class header file name"), classHeaderEdit->text()},
         {QStringLiteral("the class source file name"), classSourceEdit->text()},
         {QStringLiteral("the data class header file name"), dataHeaderEdit->text()},
         {QStringLiteral("the data class source file name"), dataSourceEdit->text()}});
    if (missing == 0 && unfit.isEmpty() && clash.isEmpty()) {
        accept();
        return;
    }
    // The dialog stays open so the names can be corrected.
    PromptRequest request;
    request.kind = PromptRequest::Warning;
    request.parent = this;
    request.caption = QStringLiteral("Error...");
    // One message is shown at a time: missing names first, then an unfit header, then a clash. A
    // further problem shows up at the next try.
    if (missing)
        request.text = MissingNamesText(missing);
    else if (!unfit.isEmpty())
        request.text =
            QStringLiteral("The header file name ") + unfit +
            QStringLiteral(" cannot be included: it must not contain quotes, angle brackets or control "
                           "characters.");
    else
        request.text = clash;
    request.buttons = QStringList{QStringLiteral("Try again")};
    Prompt::message(request);
}
