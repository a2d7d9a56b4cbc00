#pragma once

#include "editor/griddialogdata.h"

// Lets the user switch the grid on or off and choose its resolution.
class GridDialog : public GridDialogData
{
    Q_OBJECT

public:
    GridDialog(QWidget* parent, const char* name, int grid);
    ~GridDialog() override;

    // The chosen grid; valid after exec() returned 1.
    int GetGrid() const { return chosenGrid; }

public slots:
    void OKFunc();

private:
    int chosenGrid;
};
