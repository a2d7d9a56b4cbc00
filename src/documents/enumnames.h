#pragma once

// Names of the old toolkit's enumeration values, as the dialog files and the
// generated code write them ("QWidget::" + name), and small list helpers.
// Writers (…ToString) give the table's fallback text for a value without a
// name; readers (StringTo…) compare exactly and give the table's default for
// an unknown name.

#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QTreeWidgetItem;
class QWidget;

QString FocusPolicyToString(int policy);
int StringToFocusPolicy(const QString& name);

QString BackgroundModeToString(int mode);
int StringToBackgroundMode(const QString& name); // unknown: 4 (PaletteBackground)

// Font and palette propagation alike.
QString PropagationModeToString(int mode);
int StringToPropagationMode(const QString& name);

QString StyleHintToString(int hint);
int StringToStyleHint(const QString& name);

QString WeightToString(int weight);

QString CharSetToString(int charSet);
int StringToCharSet(const QString& name);

QString SegmentStyleToString(int style);
int StringToSegmentStyle(const QString& name);

QString EchoModeToString(int mode);
int StringToEchoMode(const QString& name);

// orientation: 0 horizontal, 1 vertical.
QString TickSettingToString(int orientation, int ticks);
int StringToTickSetting(const QString& name);

QString TabShapeToString(int shape);
int StringToTabShape(const QString& name);

QString ResizePolicyToString(int policy);
int StringToResizePolicy(const QString& name);

QString ScrollBarModeToString(int mode);
int StringToScrollBarMode(const QString& name);

QString WidthModeToString(int mode);
int StringToWidthMode(const QString& name); // unknown: 1 (Maximum)

// "done(int)", "accept()", "reject()": the slots a dialog's base class has.
QStringList& DialogSlotList();

void AppendStrList(QStringList& destination, const QStringList& source);

// Clear the destination, then append the source's item texts in order.
void CopyListBoxItems(const QListWidget* source, QListWidget* destination);
void CopyComboItemsToList(const QComboBox* source, QListWidget* destination);
void CopyListToComboItems(QComboBox* destination, const QListWidget* source);

// Items from `item` along its next-sibling chain; 0 for none.
int CountListNodes(const QTreeWidgetItem* item);

void SetWidgetVisible(QWidget* widget, bool visible);
// The widget's rectangle in global screen coordinates.
QRect WidgetRect(const QWidget* widget);
