/*
 * Declares a row of tabs and the record that describes one tab. Tabs are enabled and selected by
 * id.
 */
#ifndef QTABBAR_H
#define QTABBAR_H

#include "qstring.h"
#include "qwidget.h"

struct QTab
{
    QTab();
    /* Virtual, so a subclass of QTab can be deleted through a QTab pointer. */
    virtual ~QTab();

    QString label;
    QRect r;
    bool enabled;
    int id;
};

class QTabBar : public QWidget
{
public:
    enum Shape { RoundedAbove, RoundedBelow, TriangularAbove, TriangularBelow };

    QTabBar(QWidget* parent = 0, const char* name = 0);
    ~QTabBar();

    Shape shape() const;
    void setShape(Shape shape);
    virtual int addTab(QTab* tab);
    void setTabEnabled(int id, bool enabled);
    int currentTab() const;

public slots:
    virtual void setCurrentTab(int id);

signals:
    void selected(int id);
};

#endif
