#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class LayoutItemPropPage;
class QBoxLayout;

// The right-hand side of the layout window: the current item's page, or
// "No Properties", with an "Apply" button below. It owns the page.
class LayoutPropFrame : public QFrame
{
    Q_OBJECT

public:
    explicit LayoutPropFrame(QWidget* parent = nullptr, const char* name = nullptr);
    ~LayoutPropFrame() override;

    // Applies the old page, replaces it; the old page's answer to Apply().
    bool SetPage(LayoutItemPropPage* newPage);
    // Gives up the page without applying it.
    void ClearPage();
    LayoutItemPropPage* GetPage() const { return page; }
    QPushButton* GetApplyButton() { return &button; }

signals:
    void ApplyProperties();

public slots:
    void ApplyClicked();

private:
    void ArrangePage();
    void Replace(LayoutItemPropPage* newPage);

    QLabel label;
    LayoutItemPropPage* page = nullptr;
    QBoxLayout* layout = nullptr;
    QPushButton button;
};
