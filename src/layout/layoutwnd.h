#pragma once

#include <QWidget>

class QTreeWidget;

// The layout window of one dialog. Until the layout manager is in place it
// shows the dialog's layout item blocks as they were read, without editing.
class LayoutWnd : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutWnd(QWidget* parent = nullptr, const char* name = nullptr);
    ~LayoutWnd() override;

    // One line per layout item: its kind and path, then its keys.
    void ShowItems(const QList<QPair<QString, QStringList>>& items);

signals:
    void ContentsChanged();
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTreeWidget* tree;
};
