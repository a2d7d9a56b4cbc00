#pragma once

#include "properties/dialoggeometrypagedata.h"
#include "shell/pagecheck.h"

#include <QSize>

class Dialog;

// The "Geometry" page: the initial position of the dialog under design, the
// size of its editing surface and its size limits.
class DialogGeometryPage : public DialogGeometryPageData, public PageCheck
{
    Q_OBJECT

public:
    DialogGeometryPage(Dialog* dialog, QWidget* parent = nullptr, const char* name = nullptr);

    // A field that holds no number in its range keeps the value it stands for.
    void Apply(Dialog* dialog);
    // Refuses a minimum above its maximum.
    QWidget* CheckInput(QString& message) const override;

public slots:
    void SetFixedSize() override;
    void SetVariableSize() override;

private:
    // The limits shown, which a field that holds no number keeps.
    QSize shownMinimum;
    QSize shownMaximum;
};
