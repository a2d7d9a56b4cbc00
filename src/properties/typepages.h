#pragma once

// Registers the pages of the widget types with the page seam.
namespace TypePages {

void Register();

} // namespace TypePages
