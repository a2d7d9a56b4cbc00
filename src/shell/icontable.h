#pragma once

#include <QtGlobal>

class QPixmap;

// The numbers of the icons, by their use.
namespace Icon {
enum : int {
    // The widget types' own (the menu bar's and the multi-line edit's swap
    // places against the type codes).
    Button,
    ButtonGroup,
    CheckBox,
    ComboBox,
    Frame,
    GroupBox,
    LCDNumber,
    Label,
    LineEdit,
    ListBox,
    ListView,
    MultiLineEdit,
    MenuBar,
    ProgressBar,
    PushButton,
    RadioButton,
    ScrollBar,
    ScrollView,
    Slider,
    SpinBox,
    TabBar,
    User,
    // The windows' own icon.
    Application,
    // The object list.
    Changed,
    // The main tool bar; Save and Generate also in the dialog window.
    NewPixmap,
    NewDialog,
    NewProject,
    OpenPixmap,
    OpenDialog,
    OpenProject,
    Save,
    // The pixmap window.
    ZoomIn,
    ZoomOut,
    DrawPixels,
    DrawLine,
    DrawRectangle,
    DrawCircle,
    Fill,
    Generate,
    Unused,
    FoldedProject,
    UnfoldedProject,
    // The dialog window's alignment and sizing.
    AlignTop,
    AlignBottom,
    AlignLeft,
    AlignRight,
    SameWidth,
    SameHeight,
    SameSize,
    // The layout window and its items.
    BoxLayout,
    BoxSpacing,
    BoxStretch,
    GridLayout,
    GridRow,
    GridSpacer,
    // The dialog window's clipboard.
    Copy,
    Cut,
    Paste,
    // The object list's drag cursor, read as BMP data.
    DragCursor,
    DragCursorMask,
    // The layout window's moves.
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    Count
};
} // namespace Icon

// The 64 embedded icons, each a complete BMP file, addressed by number.
// Sets *length and *data to the stored image, or to 0 and null for a number
// outside 0..63.
void GetIconData(int index, int* length, const uchar** data);

// The icon as a pixmap, decoded once and shared by every caller; never null
// (a null pixmap for a number outside the table). The pixmaps are freed with
// the application object, which no caller outlives.
QPixmap* GetPixmap(int index);

// How many icons have been decoded so far: batch generation decodes none.
int DecodedPixmapCount();
