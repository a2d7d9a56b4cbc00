/*
 * Makes the children of a form. Each maker creates its widget with the form as Qt parent, passes
 * it through Place, then sets what is particular to its kind. The form deletes its children, so
 * callers must not free the returned pointers.
 */
#include "project/projectforms.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ProjectForms {

void Place(QWidget* child, const char* name, const QRect& geometry)
{
    child->setObjectName(QString::fromLatin1(name));
    child->setGeometry(geometry);
    child->setMinimumSize(0, 0);
    child->setMaximumSize(32767, 32767);
}

QPushButton* Button(QWidget* form, const char* name, const QRect& geometry, const QString& text,
                    bool autoDefault)
{
    auto* button = new QPushButton(text, form);
    Place(button, name, geometry);
    // Tab reaches the button, but a click does not take the focus from the field being edited.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoRepeat(false);
    button->setCheckable(false);
    button->setDefault(false);
    // Set either way, because a push button inside a QDialog is otherwise auto-default and can
    // answer Return.
    button->setAutoDefault(autoDefault);
    return button;
}

QLabel* Label(QWidget* form, const char* name, const QRect& geometry, const QString& text)
{
    auto* label = new QLabel(text, form);
    Place(label, name, geometry);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFrameStyle(QFrame::NoFrame);
    label->setLineWidth(1);
    label->setMidLineWidth(0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setMargin(0);
    return label;
}

QLineEdit* LineEdit(QWidget* form, const char* name, const QRect& geometry, const QString& text)
{
    auto* edit = new QLineEdit(text, form);
    Place(edit, name, geometry);
    edit->setFocusPolicy(Qt::StrongFocus);
    // Longer text, the initial one included, is cut to this length.
    edit->setMaxLength(32767);
    edit->setFrame(true);
    edit->setEchoMode(QLineEdit::Normal);
    return edit;
}

QGroupBox* GroupBox(QWidget* form, const char* name, const QRect& geometry, const QString& title)
{
    auto* box = new QGroupBox(title, form);
    Place(box, name, geometry);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignLeft);
    return box;
}

void Finish(QWidget* form, int width, int height)
{
    // The size is taken as given, not worked out from the children; whatever lies outside it is
    // clipped.
    form->resize(width, height);
    form->setMinimumSize(0, 0);
    form->setMaximumSize(32767, 32767);
}

} // namespace ProjectForms
