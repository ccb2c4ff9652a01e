/*
 * Lists the current directory, so the game must have entered its data folder first; names are
 * sorted within each folder, not across the two.
 */
#include "shell/qt/level_maps.h"

#include <QDir>

namespace ek {

QStringList ListLevelMaps(const Game& g)
{
    QStringList maps = QDir::current().entryList({QStringLiteral("*.map")}, QDir::Files, QDir::Name);
    if (!g.files.ownLevelFolder.empty()) {
        const QDir own(QString::fromStdString(g.files.ownLevelFolder));
        for (const QString& name : own.entryList({QStringLiteral("*.map")}, QDir::Files, QDir::Name))
            if (!maps.contains(name))
                maps.append(name);
    }
    return maps;
}

} // namespace ek
