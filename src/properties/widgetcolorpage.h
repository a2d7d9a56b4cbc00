#pragma once

#include "documents/dlgvalues.h"
#include "properties/widgetcolorpagedata.h"

class DlgWidget;

// The Colors & Font page: edits copies of the widget's palette, group by
// group, and of its font; writes them back only when they were picked.
class WidgetColorPage : public WidgetColorPageData
{
    Q_OBJECT

public:
    WidgetColorPage(DlgWidget* widget, QWidget* parent, const char* name);
    ~WidgetColorPage() override;

    void Apply(DlgWidget* widget);

public slots:
    void GroupChanged(int index);
    void ColorClicked();
    void FontClicked();
    void SetPaletteClicked() override;

private:
    void ShowColorGroup(const DlgColorGroup& group);
    void StoreColorGroup();
    void ShowFont();

    int currentGroup = 0;
    DlgPalette palette;
    bool paletteChanged = false;
    bool fontChanged = false;
    DlgFont font;
};
