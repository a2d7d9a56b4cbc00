/*
 * Keeps the program-wide hooks through which property pages and their dialog are reached. Each
 * hook is a function-local static made on first use, so it can be set at any point of start-up.
 * Without a usable hook, CreatePage gives null, RunWidgetPropDialog 0 and CodeNamesOf the widget
 * alone.
 */
#include "properties/propertypages.h"

#include "codegen/dataclasswriter.h"

namespace PropertyPages {

namespace {
PageFactory& pageFactory()
{
    static PageFactory factory;
    return factory;
}

// Does not check page; callers first make sure it lies between 0 and PageCount - 1.
PageBuilder& pageBuilder(int page)
{
    static PageBuilder builders[PageCount];
    return builders[page];
}

DialogRunner& dialogRunner()
{
    static DialogRunner runner;
    return runner;
}

CodeNamesSource& codeNamesSource()
{
    static CodeNamesSource source;
    return source;
}
} // namespace

QWidget* CreatePage(int page, DlgWidget* widget, QWidget* parent, const char* name)
{
    // An installed factory takes every request, even for a page with a registered builder, and
    // gets the page number unchecked.
    if (pageFactory())
        return pageFactory()(page, widget, parent, name);
    if (page < 0 || page >= PageCount || !pageBuilder(page))
        return nullptr;
    return pageBuilder(page)(widget, parent, name);
}

int RunWidgetPropDialog(DlgWidget* widget)
{
    if (!dialogRunner())
        return 0;
    return dialogRunner()(widget);
}

void RegisterPage(int page, PageBuilder builder)
{
    if (page >= 0 && page < PageCount)
        pageBuilder(page) = std::move(builder);
}

PageFactory SetPageFactory(PageFactory factory)
{
    PageFactory previous = pageFactory();
    pageFactory() = std::move(factory);
    return previous;
}

DialogRunner SetDialogRunner(DialogRunner runner)
{
    DialogRunner previous = dialogRunner();
    dialogRunner() = std::move(runner);
    return previous;
}

CodeNamesSource SetCodeNamesSource(CodeNamesSource source)
{
    CodeNamesSource previous = codeNamesSource();
    codeNamesSource() = std::move(source);
    return previous;
}

DialogCodeNames CodeNamesOf(DlgWidget* widget)
{
    if (codeNamesSource()) {
        DialogCodeNames code = codeNamesSource()(widget);
        if (code.index >= 0)
            return code;
    }
    DialogCodeNames alone;
    // The list holds just this widget, hence index 0 below.
    alone.names.widgets.append(DataClassWriter::WidgetCode(widget));
    alone.index = 0;
    return alone;
}

} // namespace PropertyPages
