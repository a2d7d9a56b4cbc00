#pragma once

#include <QStringList>

class QWidget;
class TabDialog;

// Checks of a shown tab dialog as a user meets it: whether the controls of
// a page are usable where the layouts put them, and where Tab takes the focus.
namespace DialogChecks {

// What is wrong with the shown page: a control a layout places that is
// smaller than it needs (a text its size hint, a field its height, a list
// or text area five lines), that overlaps a sibling or that sticks out of
// its parent. Empty when nothing is.
QStringList PlacementProblems(QWidget* page);

// The controls Tab reaches from the tab bar with the page current, by
// object name, then the dialog's buttons by their texts, until the focus
// is back on the tab bar.
QStringList TabWalk(TabDialog* dialog, int page);

// Those of names (object names on page, in order) that Tab stops at now:
// enabled, shown and taking the focus by Tab.
QStringList TakingTab(QWidget* page, const QStringList& names);

// The frames of the shown window that lose a line as the window paints
// itself: every line that a frame draws at one device pixel per pixel has
// to show along its side in the window as painted at the screen's device
// pixel ratio. Empty when every frame shows whole.
QStringList FrameProblems(QWidget* window);

} // namespace DialogChecks
