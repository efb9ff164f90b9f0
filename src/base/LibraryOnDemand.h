#pragma once

#include <QString>
#include <QtGlobal>

// The program's own small libraries that bring a large Qt module with them (Qt Multimedia, QtPdf) are
// not linked: the code that needs one loads it on first use, so that the start of the program does not
// load and relocate what that module brings. A library stays loaded once loaded, as the objects made
// by its code may live until the end.
namespace LibraryOnDemand {

// The function that the library at `path` exports as `symbol`, the library loaded by the first call
// for it. Null when the library or the function is not there, with the reason in `*error` (also
// logged once).
QFunctionPointer resolve(const QString &path, const char *symbol, QString *error = nullptr);

} // namespace LibraryOnDemand
