#pragma once

#include <QString>

// The account the program and its tools use on every server, the one the installation has
// always had. On the private server only the owner reaches it, through a socket in a folder
// nobody else may enter; a tool gets the password from an option file, never on its command line.
namespace UcetDatabazy {

inline QString meno() { return QStringLiteral("root"); }
inline QString heslo() { return QStringLiteral("kvtx"); }

} // namespace UcetDatabazy
