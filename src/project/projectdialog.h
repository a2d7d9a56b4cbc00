#pragma once

#include "project/projectdialogdata.h"

// The dialog in which the user names a project.
class ProjectDialog : public ProjectDialogData
{
    Q_OBJECT

public:
    explicit ProjectDialog(QWidget* parent = nullptr, const char* name = nullptr);

    void SetName(const QString& name);
    // The text as typed, blanks included; may be empty.
    QString GetName() const;
};
