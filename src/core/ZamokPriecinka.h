#pragma once

#include <QLockFile>
#include <QString>

// One copy of the program at a time decides in a species' data folder whether the private
// server starts or stops and creates the species' database: the lock file there is held while
// this object lives. A lock left by a copy that died is taken over.
class ZamokPriecinka
{
public:
    // Throws ServerChyba when the folder cannot be made or another copy keeps it locked too long.
    explicit ZamokPriecinka(const QString &priecinok);

private:
    QLockFile m_zamok;
};
