#pragma once

#include "widgets/dlgframe.h"

// A group box; its title alignment is one of the old flags 1 left, 2 right, 4 centred.
class DlgGroupBox : public DlgFrame
{
    Q_OBJECT

public:
    DlgGroupBox();

    void AddPropertyPages(QWidget* parent, QList<QWidget*>& pages, QStringList& titles) override;
    void SaveProperties(QTextStream& s, bool withHeader) override;
    bool RestoreKeyValue(const QString& key, const QString& value, bool mostDerived) override;
    QString GetHeaderFile() override;
    QString GetWidgetClassName() override;
    void GenerateProperties(QTextStream& s, const QString& prefix, const QList<DlgWidget*>& widgets) override;
    void CreateWidget(QWidget* parent, const QString& name = QString()) override;

    const QString& GetTitle() const { return title; }
    void SetTitle(const QString& title);
    int GetAlignment() const { return alignment; }
    void SetAlignment(int alignment);

protected:
    explicit DlgGroupBox(int type);
    // Qt 6 group boxes are no frames: they show a frame or are flat.
    void ShowFrame() override;
    void CreateLive(QWidget* parent, const QString& name);

    QString title;
    int alignment = 1;
};
