#pragma once

#include "properties/dialoggeometrypagedata.h"

class Dialog;

// The "Geometry" page: the initial position of the dialog under design, the
// size of its editing surface and its size limits.
class DialogGeometryPage : public DialogGeometryPageData
{
    Q_OBJECT

public:
    DialogGeometryPage(Dialog* dialog, QWidget* parent = nullptr, const char* name = nullptr);

    // A field that holds no number in its range keeps the value it stands for.
    void Apply(Dialog* dialog);

public slots:
    void SetFixedSize() override;
    void SetVariableSize() override;
};
