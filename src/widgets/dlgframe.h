#pragma once

#include "widgets/dlgwidget.h"

class QFrame;

// A frame, and the base of every type whose old live widget was a frame. Its
// style is the old frame style: shape in the low four bits, shadow times 16.
class DlgFrame : public DlgWidget
{
    Q_OBJECT

public:
    DlgFrame();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;
    void PrepareForLayout() override;

    int GetFrameStyle() const { return frameStyle; }
    void SetFrameStyle(int style);
    int GetLineWidth() const { return lineWidth; }
    void SetLineWidth(int width);
    int GetMidLineWidth() const { return midLineWidth; }
    void SetMidLineWidth(int width);
    int GetFrameMargin() const { return frameMargin; }
    void SetFrameMargin(int margin);

protected:
    explicit DlgFrame(int type);
    // Shows the frame settings on the live widget as far as its Qt 6 class can;
    // types whose live widget is no QFrame show what they can of it.
    virtual void ShowFrame();
    // Shows the frame style and line widths on a frame of the live widget's kind.
    void ShowFrameOn(QFrame* frame) const;
    void SetDefaultFrame(int style, int lineWidth);
    // Whether the live widget has margins around its contents.
    bool HasFrameMargin() const { return frameMargin > 0; }

    int frameStyle = 0;
    int lineWidth = 1;
    int midLineWidth = 0;
    int frameMargin = 0;
};
