#pragma once

#include "core/foundation/outcome.h"

#include <QFile>
#include <QString>

// Read and write for the user alone: the permissions of the files that hold the login.
inline constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

// Makes the missing folders of the path for the user alone (0700), as for a file only the
// user may read; folders that exist keep their permissions. The error names the path that is
// no folder or could not be made.
Outcome<void> makePrivateFolder(const QString& folder);
