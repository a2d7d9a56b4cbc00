#include "properties/propertypages.h"

namespace PropertyPages {

namespace {
PageFactory& pageFactory()
{
    static PageFactory factory;
    return factory;
}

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
} // namespace

QWidget* CreatePage(int page, DlgWidget* widget, QWidget* parent, const char* name)
{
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

} // namespace PropertyPages
