// The program's start: the application, the one Game, the audio device, the main window and the three
// dialogs that live for the whole run, then the event loop until the main window closes.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <future>
#include <memory>
#include <string>

#include "audio/open_audio_device.h"
#include "render/text_painter.h"
#include "shell/audio_handover.h"
#include "shell/error_guard.h"
#include "shell/window_events.h"
#include "shell/game.h"
#include "shell/qt/game_folder.h"
#include "shell/qt/no_alt_menu_style.h"
#include "shell/qt/paint_box.h"
#include "shell/qt/qt_shell.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Emberkeep"));
    QApplication::setStyle(new ek::NoAltMenuStyle);

    const QString folder = ek::EnterGameFolder(QApplication::applicationDirPath());
    if (!folder.isEmpty())
        std::fprintf(stderr, "emberkeep: playing from the game folder %s\n", folder.toLocal8Bit().constData());

    // Opening the sound device can take a tenth of a second; the window comes first, and the silent
    // device stands in until the real one opens, once the event loop runs.
    ek::AudioHandover audio;
    ek::QtPlatform platform;
    auto game = std::make_unique<ek::Game>(platform, audio);
    // The game's font is registered, and the toolkit's font list built, while the windows are made.
    auto fonts = std::async(std::launch::async, [] { ek::GameFontFamily(); });
    // The sheets are read and decoded while the window is made and shown; the game takes them over
    // after the first frame, long before the first timer event draws.
    ek::StartLoadingSpriteSheets(game->sheets);

    ek::QtShell shell(*game, platform);
    ek::MainWindow& mainWindow = *shell.mainWindow;
    mainWindow.show();
    QObject::connect(mainWindow.PaintArea(), &ek::PaintBox::FirstPainted, &mainWindow, [&] {
        ek::RunGuarded(*game, [&] { ek::FinishLoadingSheets(*game); });
        std::unique_ptr<ek::AudioDevice> real = ek::OpenAudioDevice();
        ek::RunGuarded(*game, [&] { audio.HandOver(*game, std::move(real)); });
    });
    return QApplication::exec();
}
