// The program's start: the application, the one Game, the audio device, the main window and the three
// dialogs that live for the whole run, then the event loop until the main window closes.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "audio/open_audio_device.h"
#include "shell/game.h"
#include "shell/qt/about_window.h"
#include "shell/qt/game_folder.h"
#include "shell/qt/help_window.h"
#include "shell/qt/main_window.h"
#include "shell/qt/new_game_dialog.h"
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
    std::unique_ptr<ek::AudioDevice> audio = ek::OpenAudioDevice();
    ek::QtPlatform platform;
    game->audio = audio.get();
    game->platform = &platform;

    ek::TForm1 form1(*game, platform);
    // The dialogs belong to the main window and are destroyed with it.
    auto* form2 = new ek::TForm2(*game, &form1);
    auto* newGame = new ek::TOKBottomDlg(*game, &form1);
    auto* help = new ek::THelpdlg(&form1);
    platform.AttachAbout(form2);
    platform.AttachNewGameDialog(newGame);
    platform.AttachHelp(help);

    form1.show();
    const int result = QApplication::exec();
    platform.AttachAbout(nullptr);
    platform.AttachNewGameDialog(nullptr);
    platform.AttachHelp(nullptr);
    return result;
}
