// The program's start: the command line, the application, the one Game, the audio and pad devices, the
// main window (its dialogs are made when first wanted and then live for the whole run), the network,
// then the event loop until the main window closes.
#include <QApplication>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "audio/sdl/open_audio_device.h"
#include "net/enet/enet_link.h"
#include "shell/audio_handover.h"
#include "shell/error_guard.h"
#include "shell/input/window_events.h"
#include "shell/game.h"
#include "shell/commands/game_options.h"
#include "shell/commands/menu_commands.h"
#include "shell/qt/game_places.h"
#include "shell/qt/german_qt.h"
#include "shell/qt/no_alt_menu_style.h"
#include "shell/qt/paint_box.h"
#include "shell/qt/qt_shell.h"
#include "shell/qt/qt_text_painter.h"
#include "shell/qt/window_opening.h"
#include "shell/sdl/open_pad_device.h"

int main(int argc, char** argv)
{
    ek::GameOptions options;
    if (const int done = ek::HandleCommandLine(argc, argv, options); done >= 0)
        return done;
    // Named from where the game was started, before it enters its data folder.
    std::error_code ec;
    if (!options.levelFile.empty())
        options.levelFile = std::filesystem::absolute(options.levelFile, ec).string();
    if (!options.replayFile.empty())
        options.replayFile = std::filesystem::absolute(options.replayFile, ec).string();
    // Qt's own options are not the game's: the platform is chosen with QT_QPA_PLATFORM.
    int qtArgc = 1;
    ek::PreferGermanFileDetails();
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Emberkeep"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.emberkeep.emberkeep"));
    QApplication::setStyle(new ek::NoAltMenuStyle);
    QTranslator qtGerman;
    ek::InstallQtGerman(qtGerman);

    // Opening the sound device can take a tenth of a second; the window comes first, and the silent
    // device stands in until the real one opens, once the event loop runs.
    ek::AudioHandover audio;
    ek::QtPlatform platform;
    ek::net::EnetNetwork network;
    auto game = std::make_unique<ek::Game>(platform, audio);
    game->network = &network;
    game->checks.sound = !options.noSound;
    game->checks.music = !options.noMusic;
    ek::SetUpGamePlaces(*game, platform, options.dataDir);
    // The game's font is registered, and the toolkit's font list built, while the windows are made.
    auto fonts = std::async(std::launch::async, [] { ek::GameFontFamily(); });
    // The sheets are read and decoded while the window is made and shown; the game takes them over
    // after the first frame, long before the first timer event draws.
    ek::StartLoadingSpriteSheets(game->sheets);

    ek::QtShell shell(*game, platform);
    ek::MainWindow& mainWindow = *shell.mainWindow;
    ek::PrepareWindowOpening(mainWindow, options.window);
    mainWindow.show();
    ek::FinishWindowOpening(*game, options.window);
    std::unique_ptr<ek::PadDevice> pads;
    QObject::connect(mainWindow.PaintArea(), &ek::PaintBox::FirstPainted, &mainWindow, [&] {
        ek::RunGuarded(*game, [&] { ek::FinishLoadingSheets(*game); });
        ek::StartDrawingCrew(*game);
        std::unique_ptr<ek::AudioDevice> real = ek::OpenAudioDevice();
        ek::RunGuarded(*game, [&] { audio.HandOver(*game, std::move(real)); });
        pads = ek::OpenPadDevice();
        game->padDevice = pads.get();
        if (!options.levelFile.empty())
            ek::RunGuarded(*game, [&] { ek::StartGameOnLevel(*game, options.levelFile); });
    });
    if (!options.replayFile.empty()) {
        const std::string replay = options.replayFile;
        QTimer::singleShot(0, &mainWindow, [&mainWindow, replay] { mainWindow.OpenReplayFile(replay); });
    }
    const int result = QApplication::exec();
    game->padDevice = nullptr;
    return result;
}
