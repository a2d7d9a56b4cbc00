#pragma once

#include "documents/dlgvalues.h"
#include "widgets/signalconnection.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QTextStream;
class QWidget;

// One widget placed on a dialog being designed. It owns the properties in the
// old toolkit's meaning, name, geometry and size limits included (they are
// what is saved, restored and generated). A live Qt widget on the drawing
// frame shows them while a window shows the dialog; batch generation makes
// none. Setters change the model first and then show it on the live widget.
class DlgWidget : public QObject
{
    Q_OBJECT

public:
    explicit DlgWidget(int type);
    ~DlgWidget() override;

    // Appends property pages and their tab titles pairwise; the base adds "Bitmap".
    virtual void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles);
    // Writes the widget block (the header and closing lines only when withHeader);
    // the base writes the common keys.
    virtual void SaveProperties(QTextStream& s, bool withHeader) = 0;
    // Applies one key of a widget block; false when no class of the chain knows it.
    virtual bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) = 0;
    virtual QString GetHeaderFile() = 0;
    virtual QString GetWidgetClassName() = 0;
    // Statements that set the widget up after its creation; prefix is a tab, the
    // variable name and "->".
    virtual void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets);
    // Second pass, after every widget of the dialog exists.
    virtual void GeneratePostCreation(QTextStream& s, const QString& prefix,
                                      const QList<DlgWidget*>& widgets);
    virtual void GenerateCreation(QTextStream& s, const QString& variable, const QString& parent);
    // Creates the live widget on parent, named name or, when name is empty, by the
    // type name and its counter.
    virtual void CreateWidget(QWidget* parent, const QString& name = QString()) = 0;
    virtual void GetSignals(QStringList& list);

    // Runs the widget property dialog; 1 accepted, 0 cancelled.
    int EditProperties();

    // Gives a widget read without a live widget one on parent, the one the
    // editor would have made (see NewLiveTwin), and hands its live widget
    // over. Batch generation makes them for the widgets a layout places,
    // which take their geometry from the live layout.
    void CreateLiveView(QWidget* parent);
    // A widget of this type made on parent whose live widget is the one the
    // editor would have made for this one: it takes this widget's keys in
    // the order they were read (some keys act on what came before them, as
    // AdjustSize on the bitmap), or as they are written when that order is
    // not kept, and then this widget's name, geometry and size limits, which
    // the model holds. The name counters stay as they were. Null when none
    // can be made.
    std::unique_ptr<DlgWidget> NewLiveTwin(QWidget* parent);
    // Batch generation lays a widget out without a live widget of its own:
    // it takes the rectangle a layout gave it in parent, the live widget it
    // stands in (surface, the one for the editing widget, or a container),
    // and the size limits its live widget would have, as TakeLiveGeometry
    // takes them.
    void TakeStandInPlace(QWidget* surface, QWidget* parent, const QRect& inParent, const QSize& minimum,
                          const QSize& maximum);
    // The parent of the live widget, or of the place a layout gave the widget
    // without one.
    QWidget* GetLiveParent() const;
    // Widgets of one type read from one file with the same keys (their
    // place, names and connections aside) share this number while they stay
    // as read; -1 for a widget without one.
    int GetReadLook() const { return readLook; }
    // The number, and those keys in the order read, as AppendReadPair joins
    // them; a live view replays them.
    void SetReadLook(int number, const QString& pairs);
    static void AppendReadPair(QString& pairs, const QString& key, const QString& value);

    QPoint GetDialogPos() const;
    // A live widget's rectangle in the editing widget's coordinates.
    QRect GetRect(QWidget* w) const;
    // A live widget's rectangle (its top left corner given in the wanted
    // coordinates) in the old toolkit's range, without overflow.
    static QRect OldRect(const QRect& live, const QPoint& topLeft);

    // The object name, the geometry and the size limits. They follow Qt's
    // rules for a widget: a size stays within the limits (the minimum
    // winning), and new limits resize the widget into them.
    // The geometry is in dialog coordinates, those of the editing widget (the
    // drawing frame), also for a widget a layout has put into another widget;
    // it is what the "Rect" key holds. Every position handed to the model is
    // in these coordinates: one in the live widget's parent goes through
    // DialogPoint first.
    const QString& GetName() const { return name; }
    void SetName(const QString& newName);
    const QRect& GetGeometry() const { return geometry; }
    void SetGeometry(const QRect& rect);
    void Move(const QPoint& position);
    void Resize(const QSize& size);
    const QSize& GetMinimumSize() const { return minimumSize; }
    void SetMinimumSize(const QSize& size);
    const QSize& GetMaximumSize() const { return maximumSize; }
    void SetMaximumSize(const QSize& size);
    void SetFixedSize(const QSize& size);
    void SetFixedWidth(int width);
    void SetFixedHeight(int height);
    // A point in the coordinates of the live widget's parent, in dialog coordinates.
    QPoint DialogPoint(const QPoint& inParent) const;
    // Takes the geometry and size limits of the live widget into the model:
    // for sizes a live widget measured (auto-resize to its text) and for a
    // widget that leaves a layout. The widgets a live layout places follow it
    // through LayoutHelper::TakeLayoutGeometry. Without a live widget, and
    // while the live widget is being given the model's values, it does nothing.
    void TakeLiveGeometry();
    QString GetVariableName() const;
    const char* GetMemberOperator() const { return "->"; }

    void EnterLayout(QWidget* container);
    void LeaveLayout();
    // Called just before a live layout measures the widget. Types whose Qt 6
    // widget measures itself by the size it happens to have make the measure
    // independent of that size, so that the layout is too.
    virtual void PrepareForLayout();
    void FillSignalList(QStringList& list);

    void SetBitmapSettings(bool use, bool adjust, bool addToProject, bool fromData,
                           const QString& dataVarName, const QString& dataLenName, const QString& file);
    void GetBitmapSettings(bool& use, bool& adjust, bool& addToProject, bool& fromData, QString& dataVarName,
                           QString& dataLenName, QString& file) const;
    // Shows the bitmap settings on the live widget: a button shows the bitmap
    // in place of its text while it is in use, as the generated code sets it;
    // another widget shows a bitmap in use as its background.
    void ApplyBackgroundPixmap();
    // Why the data arrays of a bitmap loaded from data cannot be written into
    // the generated code (as "the bitmap file logo.bmp cannot be read: ...");
    // empty when they can, or when the code writes none.
    QString BitmapDataProblem() const;

    QPixmap GetTypePixmap() const;

    // While set, a widget about to measure itself for its contents asks it
    // first: true when a size read later (a Rect further on in the block
    // being read) replaces what it would measure, which then goes unmeasured.
    using LaterSizeCheck = std::function<bool()>;
    static void SetLaterSizeCheck(const LaterSizeCheck* check) { laterSizeCheck = check; }

    QWidget* GetWidget() const { return liveWidget; }
    QWidget* GetEditingWidget() const { return editingWidget; }
    int GetType() const { return type; }
    const QString& GetVariable() const { return Variable; }
    void SetVariable(const QString& variable) { Variable = variable; }
    bool HasVariable() const { return !Variable.isEmpty(); }
    QList<SignalConnection*>& GetConnections() { return connections; }
    const QList<SignalConnection*>& GetConnections() const { return connections; }
    bool IsInLayout() const { return inLayout; }
    bool UsesBackgroundPixmap() const { return UseBackgroundPixmap; }

    // Properties kept in the old toolkit's values (focus policy 0-3, background
    // mode 0-10, propagation 0-2). The live widget never takes focus on the
    // design surface, so the focus policy lives here only.
    int GetFocusPolicy() const { return focusPolicy; }
    void SetFocusPolicy(int policy) { focusPolicy = policy; }
    int GetBackgroundMode() const { return backgroundMode; }
    void SetBackgroundMode(int mode);
    int GetFontPropagation() const { return fontPropagation; }
    void SetFontPropagation(int mode) { fontPropagation = mode; }
    int GetPalettePropagation() const { return palettePropagation; }
    void SetPalettePropagation(int mode) { palettePropagation = mode; }

    // The widget's palette and font; the application's when none of its own was set.
    DlgPalette GetPalette() const;
    void SetPalette(const DlgPalette& palette);
    DlgFont GetFont() const;
    void SetFont(const DlgFont& font);
    // Back to the application's palette or font.
    void ResetPalette();
    void ResetFont();
    bool HasOwnPalette() const;
    bool HasOwnFont() const;
    static DlgPalette ApplicationPalette();
    static DlgFont ApplicationFont();

    // The live widget and every widget below it (viewports and other children
    // Qt creates), so that the editor can filter their events.
    QList<QWidget*> GetLiveWidgets() const;

signals:
    void LayoutStatusChanged(const DlgWidget* w);

protected:
    // Stores the live widget and its editing widget, shows the model's name,
    // geometry and size limits on it and takes focus away from everything of
    // it: on the design surface widgets never react to the user.
    void SetLiveWidget(QWidget* live, QWidget* parent);
    // Shows the model's geometry and size limits on the live widget.
    void ShowGeometry();
    // Applies the background mode to the live widget and lets it fill its
    // background as the mode and the palette say.
    virtual void ShowBackgroundMode();
    // Whether the widget is a button, which shows its bitmap as its label.
    bool ShowsAsButton() const;
    // Shows the bitmap settings on a button; pixmap is the bitmap in use.
    // Types that know the button's text show it while no bitmap is in use.
    virtual void ShowButtonLabel(QAbstractButton* button, const QPixmap& pixmap) const;
    // The bitmap in use, read from its file; null when none is in use or readable.
    QPixmap PixmapInUse() const;
    // The picture in the bitmap file; null when it cannot be read (why in
    // *reason, when given).
    QImage BackgroundImage(QString* reason = nullptr) const;

    // Sizes a widget measures for its contents (auto-resize) are measured on a
    // widget made for the purpose, which needs a widget application.
    static bool CanMeasure();
    // The size the widget measures for its contents; its own without a measure.
    virtual QSize MeasuredContentSize() const { return geometry.size(); }
    // Takes the measured size, unless a size read later replaces it.
    void ResizeToMeasured();
    // Gives a widget made for measuring the model's font and size limits.
    void PrepareMeasuring(QWidget* widget) const;

    // Appends one page made by the property page factory, with its tab title.
    void AddPage(int page, const char* name, const QString& title, QWidget* parent, QList<QWidget*>& pages,
                 QStringList& titles);

    // The common keys; types call these from their overrides.
    void SaveCommonKeys(QTextStream& s);
    bool RestoreCommonKey(const QString& key, const QString& value);
    void RestoreSizeLimit(bool minimum, const QString& value);
    void GenerateCommonStatements(QTextStream& s, const QString& prefix);

    bool UseBackgroundPixmap = false;
    // Guarded: the widget set or the frame may delete the live widget first.
    QPointer<QWidget> liveWidget;
    QString Variable;
    int type;
    QList<SignalConnection*> connections;
    bool inLayout = false;
    QString name;
    // Qt's default for a child widget, which the old toolkit shared.
    QRect geometry = QRect(0, 0, 100, 30);
    QSize minimumSize = QSize(0, 0);
    QSize maximumSize = QSize(OldMaximumSize, OldMaximumSize);
    QPointer<QWidget> editingWidget;
    // Where a layout placed the widget without a live widget, in its parent.
    QPointer<QWidget> standInParent;
    QRect standInRect;
    int readLook = -1;
    // The keys read, kept also when the widget is no longer as read.
    QString readPairs;
    bool readPairsKept = false;
    QString BackgroundPixmap;
    bool AdjustSize = false;
    bool addToProject = false;
    bool ReadPixmapFromData = false;
    QString DataVarName;
    QString DataLenName;

    int focusPolicy = 0;
    int backgroundMode = 4;
    int fontPropagation = 0;
    int palettePropagation = 0;
    std::optional<DlgPalette> ownPalette;
    std::optional<DlgFont> ownFont;
    // Size of the background bitmap file; empty when none could be read.
    QSize backgroundPixmapSize;
    // ShowGeometry is giving the live widget the model's values.
    bool showingGeometry = false;
    // The live widget fills its background because the model says so.
    bool fillingBackground = false;

private:
    static const LaterSizeCheck* laterSizeCheck;
};

// Helpers of the widget block and of generated code, shared by the types.
namespace DlgText {
// A property line: two tabs, key (with its " {"), the value, "}" and a line end.
void WriteKey(QTextStream& s, const char* key, const QString& value);
void WriteKey(QTextStream& s, const char* key, int value);
void WriteBoolKey(QTextStream& s, const char* key, bool value);
QString Bool(bool value);
// A value of a boolean key is true exactly when it is "TRUE".
bool IsTrue(const QString& value);
// An integer value without a validity test: text that is no number gives 0.
int ToInt(const QString& value);
// One statement: prefix, text and a line end.
void Statement(QTextStream& s, const QString& prefix, const QString& text);
// One statement that passes a text: prefix, call, "( ", the literal, " );"
// and a line end.
void TextStatement(QTextStream& s, const QString& prefix, const char* call, const QString& text);
} // namespace DlgText
