#include "config/appconf.h"

// Kept apart from the class so that programs using only AppConfig itself
// (the tests) do not read the user's real configuration at start-up.
AppConfig globalConfig(QStringLiteral("Paneforge"), false, false);
