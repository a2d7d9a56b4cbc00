#include "config/appconf.h"

// Apart from the class, so that a program using AppConfig alone does not
// link the program's store. Built before main, the store reads the user's
// file in whatever folder HOME names and rewrites it at exit: the test
// programs that link it (most of them do) run with a HOME of their own.
AppConfig globalConfig(QStringLiteral("Paneforge"), false, false);
