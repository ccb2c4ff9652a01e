// Where the windowed game keeps the player's files: the hiscore table (an old one taken over), own
// levels, the save dialogs' folder and the settings, all under fresh XDG folders of this test.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

#include "shell/qt/game_places.h"
#include "shell/qt/main_window.h"
#include "shell/qt/ui_fixture.h"

namespace ek {
namespace {

// Points the XDG variables (and the settings) at a folder of the test's own and back again.
class FreshUserFolders {
public:
    FreshUserFolders()
    {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            old_.push_back(std::getenv(name) ? std::getenv(name) : "");
        setenv("XDG_DATA_HOME", qPrintable(dir_.filePath(QStringLiteral("data"))), 1);
        setenv("XDG_CONFIG_HOME", qPrintable(dir_.filePath(QStringLiteral("config"))), 1);
    }
    ~FreshUserFolders()
    {
        setenv("XDG_DATA_HOME", old_[0].c_str(), 1);
        setenv("XDG_CONFIG_HOME", old_[1].c_str(), 1);
        // The game's start-up pointed the settings at this folder; later tests get the old place back.
        for (QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(f, QSettings::UserScope, QString::fromStdString(old_[1]));
    }
    QString Path(const char* relative) const { return dir_.filePath(QString::fromLatin1(relative)); }

private:
    QTemporaryDir dir_;
    std::vector<std::string> old_;
};

TEST(GamePlaces, PlayersFilesSaveDialogsAndSettingsGoToTheXdgFolders)
{
    GameFolderCopy folder(GameFiles());
    FreshUserFolders user;
    {
        QFile old(QStringLiteral("hiscore.ek"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the table of the old place");
    }
    QString dialogFolder;
    ModalCloser closer([&](QDialog& d) {
        if (auto* files = qobject_cast<QFileDialog*>(&d))
            dialogFolder = files->directory().absolutePath();
        d.reject();
    });
    Shell shell;
    SetUpGamePlaces(*shell.game, shell.platform, folder.Path().toStdString());

    EXPECT_EQ(QDir::currentPath(), QDir(folder.Path()).absolutePath());
    const QString hiscores = user.Path("data/emberkeep/hiscore.ek");
    EXPECT_EQ(QString::fromStdString(shell.game->files.hiscoreFile), hiscores);
    QFile taken(hiscores);
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("the table of the old place"));
    EXPECT_EQ(QString::fromStdString(shell.game->files.ownLevelFolder), user.Path("data/emberkeep/levels"));
    EXPECT_EQ(QString::fromStdString(shell.game->files.replayFolder), user.Path("data/emberkeep/replays"));
    // The file is named after the application (Emberkeep in the game, the test program here).
    EXPECT_EQ(QFileInfo(QSettings().fileName()).absolutePath().toStdString(),
              user.Path("config/emberkeep").toStdString());

    EXPECT_EQ(shell.platform.ChooseSaveFile("Spielstand speichern", "Spielstände (*.sav)|*.sav", "sav"), "");
    EXPECT_EQ(dialogFolder, user.Path("data/emberkeep/saves"));
    EXPECT_TRUE(QDir(user.Path("data/emberkeep/saves")).exists());
}

} // namespace
} // namespace ek
