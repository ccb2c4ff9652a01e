#include "shell/qt/main_window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QShowEvent>

#include "shell/error_guard.h"
#include "shell/game_music.h"
#include "shell/input/window_events.h"
#include "shell/input/input.h"
#include "shell/input/key_map.h"
#include "shell/commands/settings_commands.h"
#include "shell/qt/dialog_parts.h"
#include "shell/qt/kept_controls.h"
#include "shell/qt/kept_options.h"
#include "shell/net/network_game.h"
#include "shell/qt/qt_platform.h"
#include "shell/qt/qt_text.h"
#include "shell/qt/qt_text_painter.h"
#include "shell/qt/replay_bar.h"
#include "shell/commands/replay_commands.h"
#include "shell/screens/timer_tick.h"

namespace ek {

MainWindow::MainWindow(Game& g, QtPlatform& platform) : QMainWindow(nullptr), g_(g), platform_(platform)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Emberkeep"));
    const QPixmap icon = LoadPicture("pictures/icon.bmp");
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    resize(409, 318);
    setWindowState(Qt::WindowMaximized);

    LoadKeptOptions(g_.checks);
    Volumes volumes = g_.volumes;
    LoadKeptControls(g_.keyMap, volumes);
    SetVolumes(g_, volumes);
    checks_ = BuildMainMenu(g_, menuBar());
    paintBox_ = new PaintBox(this);
    setCentralWidget(paintBox_);
    setFocusProxy(paintBox_);
    paintBox_->setFocus();
    connect(paintBox_, &PaintBox::Clicked, this, [this] { RunGuarded(g_, [this] { OnPaintBoxClick(g_); }); });
    connect(paintBox_, &PaintBox::Resized, this, [this] { RunGuarded(g_, [this] { OnWindowResize(g_); }); });
    // A key let go while a menu, a question, a dialog or another window has the keyboard is never seen
    // here, and the hero would walk or turn on: every held key counts as released.
    connect(paintBox_, &PaintBox::KeyboardLost, this, [this] { ReleaseKeyboard(g_); });
    replayToolBar_ = new QToolBar(QStringLiteral("Wiederholung"), this);
    replayToolBar_->setObjectName(QStringLiteral("ReplayToolBar"));
    replayToolBar_->setMovable(false);
    replayToolBar_->setFloatable(false);
    replayToolBar_->toggleViewAction()->setVisible(false);
    replayBar_ = new ReplayBar(g_, replayToolBar_);
    replayToolBar_->addWidget(replayBar_);
    addToolBar(Qt::BottomToolBarArea, replayToolBar_);
    replayToolBar_->hide();
    setAcceptDrops(true);

    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::OnTimer);
    netTimer_.setInterval(20);
    connect(&netTimer_, &QTimer::timeout, this, [this] { RunGuarded(g_, [this] { ServiceNetwork(g_); }); });

    platform_.AttachMainWindow(this);
    // The window's frame draws its texts with Qt's fonts, as every text the window shows.
    g_.frame.makeText = MakeQtTextPainter;
    SeedTunes(g_, platform_.ClockSeed());
    RunGuarded(g_, [this] { OnWindowCreate(g_); });
    timer_.start();
    netTimer_.start();
}

MainWindow::~MainWindow() { platform_.AttachMainWindow(nullptr); }

void MainWindow::OnTimer()
{
    StartDrawingCrew(g_); // in case the window was never painted
    RunGuarded(g_, [this] { ek::OnTimer(g_); });
    FollowReplay();
}

void MainWindow::FollowReplay()
{
    const bool watching = IsWatchingReplay(g_);
    if (replayToolBar_->isVisible() != watching)
        replayToolBar_->setVisible(watching);
    if (watching)
        replayBar_->Update();
}

void MainWindow::OpenReplayFile(const std::string& path)
{
    RunGuarded(g_, [this, &path] { OpenReplay(g_, path); });
    FollowReplay();
    Reactivate();
}

namespace {

QString DroppedReplay(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".ekrep"), Qt::CaseInsensitive))
            return url.toLocalFile();
    return {};
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* e)
{
    if (!DroppedReplay(e->mimeData()).isEmpty())
        e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e)
{
    const QString path = DroppedReplay(e->mimeData());
    if (path.isEmpty())
        return;
    e->acceptProposedAction();
    OpenReplayFile(ToUtf8(path));
}

void MainWindow::SetFullScreen(bool on)
{
    const bool maximised = on || windowState().testFlag(Qt::WindowMaximized);
    // The caption is the menu command's business (ToggleFullScreen); this is only the frame.
    setWindowFlag(Qt::FramelessWindowHint, on); // hides the window, which comes back below
    // The new frame forgets the desktop's maximising, so the window is maximised afresh; leaving full
    // screen keeps the window as big as it was.
    setWindowState(Qt::WindowNoState);
    if (maximised)
        showMaximized();
    else
        show();
    Reactivate();
}

bool MainWindow::IsFullScreen() const { return windowFlags().testFlag(Qt::FramelessWindowHint); }

void MainWindow::Reactivate()
{
    activateWindow();
    raise();
    paintBox_->setFocus();
}

void MainWindow::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (e->spontaneous() || shown_)
        return;
    shown_ = true;
    // The about window opens over the shown main window once the player sees it: after its first
    // paint, so that making the about window does not keep the first frame waiting.
    const auto showAbout = [this] { RunGuarded(g_, [this] { OnWindowShow(g_); }); };
    if (paintBox_->Painted())
        QTimer::singleShot(0, this, showAbout);
    else
        connect(paintBox_, &PaintBox::FirstPainted, this, showAbout, Qt::SingleShotConnection);
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    timer_.stop();
    netTimer_.stop();
    // Closing the window is leaving, as "Beenden" is: the partner is told at once.
    RunGuarded(g_, [this] { LeaveNetworkGame(g_); });
    RunGuarded(g_, [this] { OnWindowClose(g_); });
    e->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* e)
{
    // A replay brings its own keys; the player's steer the bar.
    if (IsWatchingReplay(g_)) {
        replayBar_->TakeKey(e->key());
        FollowReplay();
        e->accept();
        return;
    }
    // A repeated press reaches both handlers, as the desktop repeats both.
    const int32_t code = keys_.PressCode(*e);
    if (code != NoVirtualKey)
        RunGuarded(g_, [this, code] { OnPhysicalKeyDown(g_, code); });
    char32_t characters[MaxKeyCharacters];
    const int count = KeyCharacters(*e, characters);
    for (int i = 0; i < count; ++i) {
        const char32_t c = characters[i];
        RunGuarded(g_, [this, c] { OnCharacter(g_, c); });
    }
    e->accept();
}

void MainWindow::keyReleaseEvent(QKeyEvent* e)
{
    const int32_t code = keys_.ReleaseCode(*e);
    if (code != NoVirtualKey)
        RunGuarded(g_, [this, code] { OnPhysicalKeyUp(g_, code); });
    e->accept();
}

} // namespace ek
