/*
 * Declares a combo box whose items are texts or pixmaps addressed by index.
 */
#ifndef QCOMBOBOX_H
#define QCOMBOBOX_H

#include "qwidget.h"

class QComboBox : public QWidget
{
public:
    /* RandomDialog writes these same six names as Policy values, so a rename here must be matched
       there. */
    enum Policy { NoInsertion, AtTop, AtCurrent, AtBottom, AfterCurrent, BeforeCurrent };

    QComboBox(QWidget* parent = 0, const char* name = 0);
    /* A widget pointer also converts to bool, but overload resolution prefers the constructor
       above for it. */
    QComboBox(bool rw, QWidget* parent = 0, const char* name = 0);
    ~QComboBox();

    int count() const;
    void insertItem(const char* text, int index = -1);
    void insertItem(const QPixmap& pixmap, int index = -1);
    void removeItem(int index);
    void clear();
    const char* text(int index) const;
    int currentItem() const;
    void setCurrentItem(int index);
    bool autoResize() const;
    void setAutoResize(bool enable);
    int sizeLimit() const;
    void setSizeLimit(int lines);
    int maxCount() const;
    void setMaxCount(int count);
    Policy insertionPolicy() const;
    void setInsertionPolicy(Policy policy);
    bool autoCompletion() const;
    void setAutoCompletion(bool enable);

signals:
    void activated(int index);
    void highlighted(int index);
    /* Overloads the int signal, so a connection must spell the argument type. */
    void activated(const char* text);
    void highlighted(const char* text);
};

#endif
