#pragma once

// Installs the widget property dialog and registers every property page with
// the page seam. Called once at start-up; tests call it to get the real pages.
namespace PropertySetup {

void Install();

} // namespace PropertySetup
