/*
 * Edits the class name and header file of a user widget, without a bindings list. The constructor
 * copies both texts into the fields, CheckInput reports the first one that is refused, and Apply
 * stores them. Apply repeats the tests of CheckInput, so a refused text is not stored even when
 * CheckInput was not called before.
 */
#include "properties/userpage.h"

#include "documents/cppnames.h"
#include "documents/propertyforms.h"
#include "shell/prompt.h"
#include "widgets/dlguser.h"

#include <QLineEdit>

UserPage::UserPage(DlgWidget* w, QWidget* parent, const char* name) : UserPageData(parent, name)
{
    if (auto* user = qobject_cast<DlgUser*>(w)) {
        itsUserClassName->setText(user->GetWidgetClassName());
        itsUserClassHeader->setText(user->GetUserClassHeader());
    }
}

// Returns the field to correct and sets message, or returns null and leaves message as it was.
QWidget* UserPage::CheckInput(QString& message) const
{
    const QString className = itsUserClassName->text();
    // Tested ahead of the name rule to give an empty field its own message.
    if (className.isEmpty()) {
        message = QStringLiteral("The user widget needs a class name.");
        return itsUserClassName;
    }
    if (!CppNames::IsClassName(className)) {
        message = "\"" + className + "\" is not a C++ class name.";
        return itsUserClassName;
    }
    if (!IsStorableIncludeName(itsUserClassHeader->text())) {
        message = "The header file name \"" + itsUserClassHeader->text() +
                  "\" may hold no quotes, angle brackets or control characters.";
        return itsUserClassHeader;
    }
    return nullptr;
}

void UserPage::Apply(DlgWidget* w)
{
    auto* user = qobject_cast<DlgUser*>(w);
    if (!user)
        return;
    const QString className = itsUserClassName->text();
    // Nothing is stored before the last branch, so the warnings can quote the name that remains.
    if (className.isEmpty())
        Prompt::warning(window(), "Warning",
                        "The user widget needs a class name; it stays \"" + user->GetWidgetClassName() +
                            "\".");
    else if (!CppNames::IsClassName(className))
        Prompt::warning(window(), "Warning",
                        "\"" + className + "\" " + CppNames::NameProblem(className, true) +
                            "; the class name stays \"" + user->GetWidgetClassName() + "\".");
    else
        user->SetUserClassName(className);
    // Handled apart from the class name: when the name is refused but the header is accepted, the
    // name stays and the header still changes.
    const QString header = itsUserClassHeader->text();
    if (IsStorableIncludeName(header))
        user->SetUserClassHeader(header);
    else
        Prompt::warning(window(), "Warning",
                        "The header file name \"" + header +
                            "\" may hold no quotes, angle brackets or control characters; it stays \"" +
                            user->GetUserClassHeader() + "\".");
}
