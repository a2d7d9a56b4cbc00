#pragma once

#include "documents/dialog.h"
#include "editor/dialogwnd.h"
#include "editor/widgetlayout.h"
#include "properties/dialogpropdialog.h"
#include "scriptedprompt.h"
#include "shell/prompt.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

#include <functional>

// Reaching the dialog property dialog's controls by their object names, and
// running it through the editor as a user would.
namespace DialogPropTest {

inline QWidget* page(QWidget* dialog, const char* pageName)
{
    return dialog->findChild<QWidget*>(QString::fromLatin1(pageName));
}

inline QLineEdit* edit(QWidget* dialog, const char* pageName, const char* editName)
{
    return page(dialog, pageName)->findChild<QLineEdit*>(QString::fromLatin1(editName));
}

inline QAbstractButton* button(QWidget* dialog, const char* pageName, const char* buttonName)
{
    return page(dialog, pageName)->findChild<QAbstractButton*>(QString::fromLatin1(buttonName));
}

// Replaces an edit's text by typing, key by key.
inline void retype(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The document's settings as the file carries them, with the editing
// surface's size.
inline QString settings(const Dialog& document)
{
    QString text;
    QTextStream stream(&text);
    document.WriteDialogBlock(stream);
    const WidgetLayout* set = document.WidgetSet;
    stream << set->GetInitialPos().x() << ' ' << set->GetInitialPos().y() << ' ' << set->GetSize().width()
           << ' ' << set->GetSize().height() << ' ' << set->GetMinSize().width() << ' '
           << set->GetMinSize().height() << ' ' << set->GetMaxSize().width() << ' '
           << set->GetMaxSize().height() << '\n';
    stream.flush();
    return text;
}

// Opens the document's property dialog from its editing window, lets edit
// work on it, then presses OK or Cancel; the editor's result.
inline int run(ScriptedPrompt& prompt, Dialog& document, const std::function<void(DialogPropDialog*)>& edit,
               bool ok)
{
    prompt.dialogAnswers << [&](QDialog* shown) {
        auto* dialog = qobject_cast<DialogPropDialog*>(shown);
        if (!dialog)
            return int(QDialog::Rejected);
        if (edit)
            edit(dialog);
        (ok ? dialog->GetOkButton() : dialog->GetCancelButton())->click();
        return dialog->result();
    };
    return document.GetWindow()->EditDialogProperties();
}

} // namespace DialogPropTest
