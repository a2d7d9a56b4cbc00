#pragma once

#include "project/tmakedialogdata.h"

#include <QString>

// Asks for the Makefile name and the tmake template before a project's
// tmake run. The caller reads both fields after the dialog has closed.
class TMakeDialog : public TMakeDialogData
{
    Q_OBJECT

public:
    explicit TMakeDialog(const QString& makefile, QWidget* parent = nullptr, const char* name = nullptr);

public slots:
    void BrowseTemplateFiles() override;
    void BrowseMakeFiles() override;
};
