#pragma once

#include <QHash>
#include <QString>

#include <memory>

class DlgWidget;
class QWidget;
struct StandInModel;
struct StandInPlace;

// Lays out the widgets of a dialog read without a window (batch
// generation) without a live widget for each: widgets of one type read with
// the same keys (see DlgWidget::GetReadLook), in one container, measure
// alike, so one live widget, made as the editor would make it for the first
// of them, answers the layouts for all. Each widget takes the place its own
// item is given.
class StandIns
{
public:
    explicit StandIns(QWidget* surface);
    ~StandIns();

    // The place of widget, which a layout lays out in container (the
    // surface when null); its rectangle there is the model's until a layout
    // gives it one. Null for a widget that cannot stand in for itself (one
    // no longer as read, or without a number for its keys).
    std::shared_ptr<StandInPlace> PlaceFor(DlgWidget* widget, QWidget* container);

    // Off, every widget a layout places gets a live widget of its own: the
    // way to check that stand-ins place widgets as their own would.
    static void SetEnabled(bool on) { enabled = on; }

private:
    std::shared_ptr<StandInModel> ModelFor(DlgWidget* widget, QWidget* container);

    static inline bool enabled = true;
    QWidget* surface;
    QHash<QString, std::shared_ptr<StandInModel>> models;
};
