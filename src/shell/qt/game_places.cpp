/*
 * Settles the data folder first and the player's folders second, then hands the resulting paths to
 * the game, the platform and QSettings. The order matters: the old hiscore table is looked up by a
 * bare file name, which resolves against the working directory chosen at the start. Problems are
 * reported on stderr and do not stop the start.
 */
#include "shell/qt/game_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "shell/files/data_folder.h"
#include "shell/qt/qt_platform.h"
#include "shell/files/user_folders.h"
#include "world/io_error.h"

namespace ek {
namespace {

void EnterDataFolder(const std::string& askedDataDir)
{
    const std::string folder = FindDataFolder(askedDataDir, std::getenv("EMBERKEEP_DATA"),
                                              QCoreApplication::applicationDirPath().toStdString());
    if (!QDir::setCurrent(QString::fromStdString(folder)))
        std::fprintf(stderr, "emberkeep: in den Datenordner %s kann nicht gewechselt werden\n", folder.c_str());
    else if (!HoldsGameData("."))
        std::fprintf(stderr, "emberkeep: im Datenordner %s fehlen die Spieldaten (gfx256.bmp)\n",
                     QDir::currentPath().toLocal8Bit().constData());
}

// QSettings() then means $XDG_CONFIG_HOME/emberkeep/Emberkeep.conf, by the same XDG rules as the
// player's other folders.
void PointSettingsAt(const UserFolders& user)
{
    QCoreApplication::setOrganizationName(QStringLiteral("emberkeep"));
    // QSettings appends the organization's folder itself, so it needs the parent: a config folder
    // of /cfg/emberkeep gives the base /cfg.
    const QString base = QString::fromStdString(std::filesystem::path(user.config).parent_path().string());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, base);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, base);
}

} // namespace

void SetUpGamePlaces(Game& g, QtPlatform& platform, const std::string& askedDataDir)
{
    EnterDataFolder(askedDataDir);
    const UserFolders user = FindUserFolders();
    g.files.hiscoreFile = HiscorePath(user);
    g.files.ownLevelFolder = OwnLevelsFolder(user);
    g.files.replayFolder = ReplaysFolder(user);
    platform.SetSaveFolder(SavesFolder(user));
    platform.SetReplayFolder(ReplaysFolder(user));
    g.recording.folder = ReplaysFolder(user);
    // Has to run before the first default QSettings is made, which would otherwise use Qt's own
    // path and no organization name.
    PointSettingsAt(user);
    // Until now the table lived beside the data; the first start after the move takes it along.
    try {
        if (AdoptOldHiscores(HiscoreFileName, g.files.hiscoreFile))
            std::fprintf(stderr, "emberkeep: die Hiscores wurden nach %s übernommen\n", g.files.hiscoreFile.c_str());
    } catch (const IoError& e) {
        // A table that cannot be taken over costs only a message; the paths set above stay in
        // force.
        std::fprintf(stderr, "emberkeep: %s\n", e.what());
    }
}

} // namespace ek
