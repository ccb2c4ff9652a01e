// Where the windowed game keeps the player's files: the hiscore table (an old one taken over), own
// levels, the save dialogs' folder and the settings, all under fresh XDG folders of this test.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QApplication>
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

// The save dialogs are Qt's own, in detail view, and their size, type and date columns are as wide as
// what they show: a long save name does not squeeze them.
TEST(GamePlaces, SaveDialogColumnsShowWhatTheyHold)
{
    GameFolderCopy folder(GameFiles());
    FreshUserFolders user;
    QDir().mkpath(user.Path("data/emberkeep/saves"));
    QFile save(user.Path("data/emberkeep/saves/ein_sehr_langer_name_fuer_einen_spielstand_im_kerker.sav"));
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    save.write(QByteArray(15508, '\0'));
    save.close();
    bool looked = false;
    ModalCloser closer([&](QDialog& d) {
        auto* files = qobject_cast<QFileDialog*>(&d);
        if (files == nullptr) {
            d.accept();
            return;
        }
        EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
        auto* view = files->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        const bool listed = QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }, 5000);
        EXPECT_TRUE(listed);
        QApplication::processEvents();
        for (int column = 1; column <= 3; ++column)
            EXPECT_GE(view->columnWidth(column), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column))
                << "column " << column;
        looked = true;
        d.reject();
    });
    Shell shell;
    SetUpGamePlaces(*shell.game, shell.platform, folder.Path().toStdString());
    shell.platform.ChooseOpenFile("Spielstand laden", "Spielstände (*.sav)|*.sav", "sav");
    EXPECT_TRUE(looked);
}

} // namespace
} // namespace ek
