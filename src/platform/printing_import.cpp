// Compiled into each program that links the printing module statically (the tests), so that
// it is among the static plugins there.
#include <QtPlugin>

Q_IMPORT_PLUGIN(PrintingPlugin)
