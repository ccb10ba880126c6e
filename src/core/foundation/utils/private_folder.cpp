/*
 * Makes a folder by walking up the path to the nearest one that exists, then creating each missing
 * level on the way back down.
 */
#include "core/foundation/utils/private_folder.h"

#include <QDir>
#include <QFileInfo>

Outcome<void> makePrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (info.isDir())
        return Outcome<void>::success();
    const QString path = info.absoluteFilePath();
    if (info.exists())
        return Outcome<void>::failure(QStringLiteral("%1 is not a folder").arg(path));
    const QString parent = info.absoluteDir().absolutePath();
    // The root is its own parent, which ends the recursion.
    if (parent != path) {
        if (Outcome<void> made = makePrivateFolder(parent); !made.ok())
            return made;
    }
    // Without the execute right the user could not enter the folder or make the next level in it.
    if (!QDir().mkdir(path, ownerOnly | QFile::ExeOwner))
        return Outcome<void>::failure(QStringLiteral("The folder %1 could not be made").arg(path));
    return Outcome<void>::success();
}
