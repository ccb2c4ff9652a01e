// emberkeep-headless: the game without a window, driven by a script, for replays, pictures and dumps.
#include <QGuiApplication>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "headless_command.h"
#include "shell/commands/game_options.h"

namespace {

// Text drawing needs a QGuiApplication; the offscreen platform gives one without a display, and a
// private runtime folder keeps Qt from warning about a missing one.
void PrepareOffscreenQt()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("emberkeep-headless-" + std::to_string(getuid()));
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    ek::HeadlessCommand command;
    std::string error;
    if (!ek::ParseHeadlessArguments(argc, argv, command, error)) {
        std::cerr << "emberkeep-headless: " << error << "\n" << ek::HeadlessUsage();
        return ek::ExitBadInput;
    }
    if (command.help || command.version) {
        std::cout << (command.help ? ek::HeadlessHelpText() : ek::VersionLine("emberkeep-headless"));
        return ek::ExitDone;
    }
    PrepareOffscreenQt();
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return ek::RunHeadlessCommand(command);
}
