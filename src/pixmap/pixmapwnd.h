#pragma once

#include <QMainWindow>

class ColorFrame;
class Pixmap;
class PixmapDraw;
class Previewer;
class ProjectWnd;
class QAction;
class QButtonGroup;
class QLabel;
class QMenu;

// The editing window of one bitmap document: menus, tool bars and status bar
// around the drawing canvas, the colour frame and the preview. It holds no
// image of its own; it turns the user's choices into calls on the canvas.
class PixmapWnd : public QMainWindow
{
    Q_OBJECT

public:
    PixmapWnd(Pixmap* owner, ProjectWnd* projectWindow, const char* name);
    ~PixmapWnd() override;

    // Caption "Paneforge : <name>", also the icon text.
    void SetName(const QString& name);
    PixmapDraw* GetPixmapDraw() const { return canvas; }
    ColorFrame* GetColorFrame() const { return colorFrame; }
    Previewer* GetPreviewer() const { return previewer; }
    QMenu* GetEditMenu() const { return editMenu; }
    QMenu* GetToolMenu() const { return toolMenu; }
    QMenu* GetDrawMenu() const { return drawMenu; }
    QMenu* GetPixelSizeMenu() const { return pixelSizeMenu; }
    QMenu* GetLineStyleMenu() const { return lineStyleMenu; }
    QButtonGroup* GetToolGroup() const { return toolGroup; }

public slots:
    void MouseTracking(int x, int y, int w, int h);
    void ColorChanged(int which, const QColor& colour);
    void ZoomChanged(int zoom);
    void Import();
    void Export();
    void Close();
    void SetOptions();
    void Rotate();
    void ModeChange(int mode);
    void PixelSize(int id);
    void LineStyles(int style);
    void UseGrid();
    void Select();
    void Deselect();
    void Clip();
    void Cut();
    void Copy();
    void CPAvailable();

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The parts of the window, built in this order.
    void BuildMenus();
    void BuildToolBars();
    void BuildStatusLine();
    // Checks the item with the id and unchecks every other one.
    static void CheckOnly(QMenu* menu, int id);

    PixmapDraw* canvas = nullptr;
    Pixmap* owner = nullptr;
    QAction* deselectItem = nullptr;
    QAction* clipItem = nullptr;
    QAction* cutItem = nullptr;
    QAction* copyItem = nullptr;
    QAction* pasteItem = nullptr;
    QButtonGroup* toolGroup = nullptr;
    QLabel* zoomLabel = nullptr;
    QLabel* sizeLabel = nullptr;
    QLabel* positionLabel = nullptr;
    QLabel* dragLabel = nullptr;
    QAction* gridItem = nullptr;
    ProjectWnd* projectWindow = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* toolMenu = nullptr;
    QMenu* drawMenu = nullptr;
    QMenu* pixelSizeMenu = nullptr;
    QMenu* lineStyleMenu = nullptr;
    ColorFrame* colorFrame = nullptr;
    Previewer* previewer = nullptr;
};
