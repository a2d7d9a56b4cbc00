#include "properties/framepage.h"

#include "widgets/dlgframe.h"
#include "widgets/widgettype.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace {
// Set while the page shows a style that the two lists cannot compose (a shape
// above 5, a shadow above 3 or further bits, as a hand-edited file may hold):
// that style is written back unchanged until the user chooses a shape or shadow.
const char* const keptStyle = "keptStyle";

bool inRange(int style)
{
    return (style & ~0xff) == 0 && (style & 0x0f) <= 5 && ((style & 0xf0) >> 4) <= 3;
}
} // namespace

FramePage::FramePage(DlgWidget* w, QWidget* parent, const char* name) : FramePageData(parent, name)
{
    connect(ComboBox_1, qOverload<int>(&QComboBox::activated), this, &FramePage::ShapeChanged);
    connect(ComboBox_2, qOverload<int>(&QComboBox::activated), this, &FramePage::ShadowChanged);
    auto* frame = qobject_cast<DlgFrame*>(w);
    bindings().Fill(frame);
    if (frame && !inRange(frame->GetFrameStyle()))
        setProperty(keptStyle, frame->GetFrameStyle());
    if (frame)
        CheckBox_1->setChecked(LineShapesOk(frame->GetType()));
}

bool FramePage::LineShapesOk(int type)
{
    // The old list boxes, multi-line edits, scroll views and menu bars refused them.
    return type != ListBox && type != MultiLineEdit && type != ScrollView && type != ListView &&
           type != MenuBar;
}

void FramePage::Apply(DlgWidget* w)
{
    bindings().Apply(qobject_cast<DlgFrame*>(w));
}

QWidget* FramePage::CheckInput(QString& message) const
{
    return bindings().Check(message);
}

void FramePage::ShapeChanged(int index)
{
    setProperty(keptStyle, QVariant());
    if (index == 0)
        ComboBox_2->setCurrentIndex(0);
    else if (ComboBox_2->currentIndex() <= 0)
        ComboBox_2->setCurrentIndex(1);
}

void FramePage::ShadowChanged(int index)
{
    setProperty(keptStyle, QVariant());
    if (ComboBox_1->currentIndex() == 0 && index != 0)
        ComboBox_2->setCurrentIndex(0);
    else if (ComboBox_1->currentIndex() != 0 && index == 0)
        ComboBox_2->setCurrentIndex(1);
}

PageBindings<DlgFrame> FramePage::bindings() const
{
    PageBindings<DlgFrame> b;
    b.Custom(
         [this](DlgFrame* w) {
             const int style = w->GetFrameStyle();
             const int shape = style & 0x0f;
             const int shadow = (style & 0xf0) >> 4;
             // A part the lists have no entry for shows blank.
             ComboBox_1->setCurrentIndex(shape < ComboBox_1->count() ? shape : -1);
             ComboBox_2->setCurrentIndex(shadow < ComboBox_2->count() ? shadow : -1);
         },
         [this](DlgFrame* w) {
             const QVariant kept = property(keptStyle);
             if (kept.isValid()) {
                 w->SetFrameStyle(kept.toInt());
                 return;
             }
             const int old = w->GetFrameStyle();
             const int shape = ComboBox_1->currentIndex() < 0 ? old & 0x0f : ComboBox_1->currentIndex();
             const int shadow = ComboBox_2->currentIndex() < 0 ? old & 0xf0 : ComboBox_2->currentIndex() << 4;
             w->SetFrameStyle(shape | shadow);
         })
        .Number(LineEdit_1, "Line width", &DlgFrame::GetLineWidth, &DlgFrame::SetLineWidth)
        .Number(LineEdit_2, "Mid-line width", &DlgFrame::GetMidLineWidth, &DlgFrame::SetMidLineWidth)
        .Number(margin, "Margin", &DlgFrame::GetFrameMargin, &DlgFrame::SetFrameMargin);
    return b;
}
