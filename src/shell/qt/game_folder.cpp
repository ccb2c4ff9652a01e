/*
 * Looks for the sprite sheet to settle the working directory, and tries the folder beside the
 * executable only when the current one lacks it.
 */
#include "shell/qt/game_folder.h"

#include <QDir>
#include <QFileInfo>

#include "render/sheets.h"

namespace ek {

QString EnterGameFolder(const QString& executableDir)
{
    const QString sheet = QString::fromLatin1(SpriteSheetFile);
    if (QFileInfo::exists(sheet))
        return QString();
    const QString folder = QDir(executableDir).filePath(QStringLiteral("game"));
    // The sheet is checked before changing, so a failed search leaves the directory as it was.
    if (!QFileInfo::exists(QDir(folder).filePath(sheet)) || !QDir::setCurrent(folder))
        return QString();
    return QDir::currentPath();
}

} // namespace ek
