#include "properties/propertysetup.h"

#include "properties/typepages.h"

namespace PropertySetup {

void Install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Each set of pages and the dialogs install themselves here, one call each.
    TypePages::Register();
}

} // namespace PropertySetup
