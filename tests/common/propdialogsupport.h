#pragma once

#include "editorsupport.h"
#include "scriptedprompt.h"

#include "properties/propertysetup.h"
#include "properties/widgetpropdialog.h"
#include "shell/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

// Drives the widget property dialog of the editor's selected widget through
// the prompt seam: each step works on the open dialog.
namespace PropDialogTest {

using Step = std::function<void(TabDialog*)>;

template <class T> T* On(QWidget* dialog, const char* page, const char* name)
{
    QWidget* p = dialog->findChild<QWidget*>(QString::fromLatin1(page));
    return p ? p->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

inline void SetText(QWidget* dialog, const char* page, const char* name, const QString& text)
{
    On<QLineEdit>(dialog, page, name)->setText(text);
}

inline void Choose(QWidget* dialog, const char* page, const char* name, const QString& item)
{
    auto* combo = On<QComboBox>(dialog, page, name);
    combo->setCurrentIndex(combo->findText(item));
    emit combo->activated(combo->currentIndex());
}

inline QStringList TabTitles(TabDialog* dialog)
{
    QStringList titles;
    for (int i = 0; i < dialog->GetTabWidget()->count(); ++i)
        titles << dialog->GetTabWidget()->tabText(i).replace(QLatin1String("&&"), QLatin1String("&"));
    return titles;
}

// Queues an answer for the next modal run: the steps, then the button
// ("OK", "Apply then Cancel", "Cancel") that ends it.
inline void Answer(ScriptedPrompt& prompt, Step step, const QString& end = QStringLiteral("OK"))
{
    prompt.dialogAnswers.append([step, end](QDialog* d) {
        auto* dialog = qobject_cast<TabDialog*>(d);
        if (!dialog)
            return int(QDialog::Rejected);
        step(dialog);
        if (end == QLatin1String("OK")) {
            dialog->GetOkButton()->click();
        } else if (end == QLatin1String("Apply then Cancel")) {
            dialog->GetApplyButton()->click();
            dialog->GetCancelButton()->click();
        } else {
            dialog->GetCancelButton()->click();
        }
        return dialog->result();
    });
}

// An answer for a selector: the steps, then its Ok button by object name.
inline void AnswerSelector(ScriptedPrompt& prompt, std::function<void(QDialog*)> step, const char* okName)
{
    const QString ok = QString::fromLatin1(okName);
    prompt.dialogAnswers.append([step, ok](QDialog* d) {
        step(d);
        d->findChild<QPushButton*>(ok)->click();
        return d->result();
    });
}

} // namespace PropDialogTest
