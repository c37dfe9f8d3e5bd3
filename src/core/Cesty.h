#pragma once

#include <QString>

// Maps the installation's Windows folders to this platform.
//   "C:\TULMA\..."                 -> data root:    ZOLVAN_DATA_ROOT, else ~/TULMA
//   "C:\Program Files\TULMA\..."   -> program root: ZOLVAN_PROGRAM_ROOT, else <shared files>/program
// On Windows the paths are used as they stand.
namespace Cesty {

QString korenDat();
QString korenProgramu();
// Folder of the files shipped with the program (SQL scripts, report layouts).
QString zdielaneSubory();
QString naPlatformu(const QString &windowsCesta);

} // namespace Cesty
