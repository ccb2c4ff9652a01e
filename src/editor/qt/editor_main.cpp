// emberkeep-editor, the level editor: the command line, the application, the game's sheets, the
// player's folders and the programs it starts, then the window and the event loop.
#include <QApplication>
#include <QMessageBox>
#include <QTranslator>
#include <cstdlib>

#include "editor/editor_options.h"
#include "editor/qt/editor_window.h"
#include "shell/files/data_folder.h"
#include "shell/files/user_folders.h"
#include "shell/qt/german_qt.h"
#include "world/safe_file.h"

namespace {

// Returns the first path that exists, in the order given; the fallback is returned without a
// check.
std::string FirstExisting(std::initializer_list<std::string> paths, const std::string& fallback)
{
    for (const std::string& p : paths)
        if (ek::FileExists(p))
            return p;
    return fallback;
}

editor::EditorPlaces FindPlaces(const editor::EditorOptions& options)
{
    const std::string programs = ek::ProgramFolder(".");
    const ek::UserFolders user = ek::FindUserFolders();
    editor::EditorPlaces places;
    // In a build tree the game and the bot lie beside the editor; installed, the game is in games/.
    places.gameProgram = FirstExisting({programs + "/emberkeep", programs + "/../games/emberkeep"}, "emberkeep");
    places.botProgram = FirstExisting({programs + "/ek-playbot"}, "ek-playbot");
    places.dataDir = options.dataDir;
    places.ownLevels = ek::OwnLevelsFolder(user);
    // No level is written under this exact name by the autosave: AutosavePath appends its suffix,
    // giving unbenannt.lvl.autosave.
    places.scratch = user.data + "/editor/unbenannt.lvl";
    return places;
}

} // namespace

int main(int argc, char** argv)
{
    editor::EditorOptions options;
    // Zero or more is an exit code, a negative value means carry on. This runs before QApplication
    // exists, so a call that ends here needs no display.
    if (const int done = editor::HandleEditorCommandLine(argc, argv, options); done >= 0)
        return done;
    // Qt sees only the program name, as the options are already handled. QApplication keeps a
    // reference to this count, so it must live as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Emberkeep-Level-Editor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.emberkeep.emberkeep-editor"));
    QTranslator qtGerman;
    ek::InstallQtGerman(qtGerman);

    const std::string data = ek::FindDataFolder(options.dataDir, std::getenv("EMBERKEEP_DATA"), ek::ProgramFolder("."));
    // Declared before the window, which gets a pointer to it, so the sheets are destroyed after
    // the window.
    ek::SpriteSheets sheets;
    try {
        ek::LoadSpriteSheets(sheets, (data + "/" + ek::SpriteSheetFile).c_str(),
                             (data + "/" + ek::MaskSheetFile).c_str());
    } catch (const std::exception& e) {
        // Missing graphics are no reason to stop: after the warning the window opens all the same.
        QMessageBox::warning(nullptr, QStringLiteral("Emberkeep-Level-Editor"),
                             QStringLiteral("Die Grafik des Spiels fehlt; die Karte bleibt schwarz.\n%1")
                                 .arg(QString::fromStdString(e.what())));
    }
    editor::EditorWindow window(&sheets, FindPlaces(options));
    window.show();
    if (options.file.empty())
        window.NewLevel();
    else
        window.OpenFile(QString::fromStdString(options.file));
    // Screenshot mode never enters the event loop. The events are processed once so that the new
    // size takes effect before the grab; the exit code is 0 when the PNG was saved, otherwise 1.
    if (!options.screenshot.empty()) {
        window.resize(1000, 660);
        QApplication::processEvents();
        return window.grab().save(QString::fromStdString(options.screenshot), "PNG") ? 0 : 1;
    }
    return QApplication::exec();
}
