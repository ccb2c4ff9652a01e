// The program's start: the application, the one Game, the audio device, the main window and the three
// dialogs that live for the whole run, then the event loop until the main window closes.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <future>
#include <memory>
#include <string>

#include "audio/music.h"
#include "audio/open_audio_device.h"
#include "audio/silent_audio.h"
#include "render/text_painter.h"
#include "shell/audio_handover.h"
#include "shell/error_guard.h"
#include "shell/window_events.h"
#include "shell/game.h"
#include "shell/qt/about_window.h"
#include "shell/qt/game_folder.h"
#include "shell/qt/help_window.h"
#include "shell/qt/main_window.h"
#include "shell/qt/new_game_dialog.h"
#include "shell/qt/paint_box.h"
#include "shell/qt/no_alt_menu_style.h"
#include "shell/qt/qt_platform.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Emberkeep"));
    QApplication::setStyle(new ek::NoAltMenuStyle);

    const QString folder = ek::EnterGameFolder(QApplication::applicationDirPath());
    if (!folder.isEmpty())
        std::fprintf(stderr, "emberkeep: playing from the game folder %s\n", folder.toLocal8Bit().constData());

    auto game = std::make_unique<ek::Game>();
    // The game's font is registered, and the toolkit's font list built, while the windows are made.
    auto fonts = std::async(std::launch::async, [] { ek::GameFontFamily(); });
    // The sheets are read and decoded while the window is made and shown; the game takes them over
    // after the first frame, long before the first timer event draws.
    ek::StartLoadingSpriteSheets(game->sheets);
    // Opening the sound device can take a tenth of a second; the window comes first, and the silent
    // device stands in until the real one opens, once the event loop runs.
    ek::SilentAudio startAudio;
    std::unique_ptr<ek::AudioDevice> audio;
    ek::QtPlatform platform;
    game->audio = &startAudio;
    game->platform = &platform;

    ek::MainWindow form1(*game, platform);
    // The dialogs belong to the main window and are destroyed with it.
    auto* form2 = new ek::AboutWindow(*game, &form1);
    auto* newGame = new ek::NewGameDialog(*game, &form1);
    auto* help = new ek::HelpWindow(&form1);
    platform.AttachAbout(form2);
    platform.AttachNewGameDialog(newGame);
    platform.AttachHelp(help);

    form1.show();
    QObject::connect(form1.PaintArea(), &ek::PaintBox::FirstPainted, &form1, [&] {
        ek::RunGuarded(*game, [&] { ek::FinishLoadingSheets(*game); });
        audio = ek::OpenAudioDevice();
        game->audio = audio.get();
        ek::RunGuarded(*game, [&] { ek::ResumeMusicOn(*game, startAudio); });
    });
    const int result = QApplication::exec();
    platform.AttachAbout(nullptr);
    platform.AttachNewGameDialog(nullptr);
    platform.AttachHelp(nullptr);
    return result;
}
