/*
 * Sizes and places the window for its mode before it is shown; full screen is prepared as
 * maximised and switched on afterwards.
 */
#include "shell/qt/window_opening.h"

#include <QMenuBar>
#include <QScreen>

#include "shell/error_guard.h"
#include "shell/commands/menu_commands.h"

namespace ek {
namespace {

constexpr int WindowedWidth = 640;
constexpr int WindowedHeight = 480;

} // namespace

void PrepareWindowOpening(QMainWindow& window, GameOptions::Window mode)
{
    const QScreen* screen = window.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (mode == GameOptions::Window::Windowed) {
        window.setWindowState(Qt::WindowNoState);
        // The menu bar's height is added so that 640 × 480 remains below it.
        window.resize(WindowedWidth, WindowedHeight + window.menuBar()->sizeHint().height());
        // On a 1920 × 1080 area at the origin, a 640 × 500 window has its corner at (959, 539) -
        // (319, 249) = (640, 290).
        if (available.isValid())
            window.move(available.center() - window.rect().center());
        return;
    }
    if (available.isValid())
        window.setGeometry(available);
    window.setWindowState(Qt::WindowMaximized);
}

void FinishWindowOpening(Game& g, GameOptions::Window mode)
{
    if (mode == GameOptions::Window::FullScreen)
        RunGuarded(g, [&] { ToggleFullScreen(g); });
}

} // namespace ek
