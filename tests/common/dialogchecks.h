#pragma once

#include <QStringList>

class QStatusBar;
class QToolButton;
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

// The tool button of window whose tool tip is tip; null when none is.
QToolButton* ToolButtonWithTip(QWidget* window, const QString& tip);

// What keeps the help shown in the status bar from being read: too little
// room before rightOfIt, the first item that stays beside it, or nothing
// drawn where its text stands. Empty when it can be read.
QString StatusHelpProblem(QStatusBar* bar, const QString& help, const QWidget* rightOfIt);

} // namespace DialogChecks
