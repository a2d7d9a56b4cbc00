/*
 * Builds the form from one table: for each row it makes a label and an edit, stores the edit in
 * the member the row names and puts both on the next grid row. The derived page relies on the six
 * edit pointers being set when this constructor ends.
 */
#include "properties/dialoggenpagedata.h"

#include "shell/formparts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

DialogGenPageData::DialogGenPageData(QWidget* parent, const char* name) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));

    struct Row
    {
        const char* label;
        const char* edit;
        int y;
        int height;
        const char* text;
        bool indented; // the file names sit under their class name
        // A pointer to member lets the loop fill a different field for each row; a row without its
        // own member would leave that field uninitialised.
        QLineEdit* DialogGenPageData::*member;
    };
    // The rectangles leave gaps of 5, like the grid: the first row ends at 5 + 38 = 43 and the
    // next starts at 48. The last ends at 218 + 37 = 255, which with the margin gives the form
    // height 260.
    static const Row rows[] = {
        {"Label_1", "LineEdit_1", 5, 38, "Window class name:", false, &DialogGenPageData::itsClassName},
        {"Label_2", "LineEdit_2", 48, 37, "Header filename:", true, &DialogGenPageData::itsClassHeader},
        {"Label_3", "LineEdit_3", 90, 38, "Source filename:", true, &DialogGenPageData::itsClassSource},
        {"Label_4", "LineEdit_4", 133, 37, "Window data class name:", false, &DialogGenPageData::itsDataName},
        {"Label_5", "LineEdit_5", 175, 38, "Header filename:", true, &DialogGenPageData::itsDataHeader},
        {"Label_6", "LineEdit_6", 218, 37, "Source filename:", true, &DialogGenPageData::itsDataSource},
    };

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    QList<QWidget*> labels;
    int row = 0;
    for (const Row& r : rows) {
        QLabel* label = FormParts::Label(this, r.label, {5, r.y, 167, r.height}, QString::fromLatin1(r.text));
        if (r.indented)
            label->setIndent(20);
        QLineEdit* edit = FormParts::LineEdit(this, r.edit, {177, r.y, 248, r.height});
        this->*r.member = edit;
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        labels << label;
        ++row;
    }
    // The 6 is the number of table rows and has to change with the table.
    FormParts::SetGridStretch(grid, {2, 3}, 6);

    FormParts::Finish(this, 430, 260, labels);
}
