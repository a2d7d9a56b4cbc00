#pragma once

#include "project/makeeditdata.h"

#include <QByteArray>
#include <QString>

// A modal editor for one Makefile: OK writes the text back, Cancel leaves
// the file as it is.
class MakeEdit : public MakeEditData
{
    Q_OBJECT

public:
    explicit MakeEdit(const QString& makefile, QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    void SaveMakefile() override;

private:
    QString fileName;
    // Whether the file was read; an unedited text that was read is not
    // written back, so the file keeps its bytes.
    bool loaded = false;
};
