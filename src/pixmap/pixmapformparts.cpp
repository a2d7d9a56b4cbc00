/*
 * Builds the labels, fields, buttons and boxes of a form and then sizes the form itself. Each
 * maker creates its widget under the given parent, which owns it, and passes it through one shared
 * helper before setting what its kind needs. A form creates its children first and calls Finish
 * last, because the font fitting works on what the form holds.
 */
#include "pixmap/pixmapformparts.h"

#include "shell/formfitter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace PixmapFormParts {

namespace {

// Resets the size limits, so a caller that wants a limit must set it on the returned widget
// afterwards.
template <typename W> W* placed(W* widget, const char* name, const QRect& geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(32767, 32767);
    return widget;
}

} // namespace

QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = placed(new QLabel(text, parent), name, geometry);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLineEdit* Edit(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* edit = placed(new QLineEdit(parent), name, geometry);
    // The limit also shrinks a taller rectangle: one 45 pixels high ends at 30.
    edit->setMaximumHeight(30);
    edit->setFocusPolicy(Qt::StrongFocus);
    edit->setMaxLength(32767);
    return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* button = placed(new QPushButton(text, parent), name, geometry);
    button->setMaximumHeight(30);
    button->setFocusPolicy(Qt::TabFocus);
    // Buttons in a dialog are auto-default in Qt; with both settings off, Enter in a field does
    // not press this one.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QGroupBox* Group(QWidget* parent, const char* name, const QString& title, const QRect& geometry)
{
    return placed(new QGroupBox(title, parent), name, geometry);
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    return placed(new QCheckBox(text, parent), name, geometry);
}

void Finish(QWidget* form, int width, int height, const QList<QWidget*>& texts)
{
    form->resize(width, height);
    form->setMinimumSize(0, 0);
    form->setMaximumSize(32767, 32767);
    if (texts.isEmpty())
        FormFitter::FitToFont(form);
    else
        FormFitter::FitToFont(form, texts);
}

} // namespace PixmapFormParts
