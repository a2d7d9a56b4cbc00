#pragma once

#include "properties/framepagedata.h"
#include "properties/pagebindings.h"
#include "shell/pagecheck.h"

class DlgFrame;
class DlgWidget;

// Shape, shadow, line widths and margin of every frame-based widget. The
// shadow is "None" exactly when the shape is "No Frame", as far as the user
// chooses; a style read from a file is shown and kept as it is.
class FramePage : public FramePageData, public PageCheck
{
    Q_OBJECT

public:
    FramePage(DlgWidget* w, QWidget* parent, const char* name);

    QWidget* CheckInput(QString& message) const override;

    // Whether the old frame of a widget type accepted the line shapes.
    static bool LineShapesOk(int type);

public slots:
    void Apply(DlgWidget* w);
    void ShapeChanged(int index);
    void ShadowChanged(int index);

private:
    PageBindings<DlgFrame> bindings() const;
};
