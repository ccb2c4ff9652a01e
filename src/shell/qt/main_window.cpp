#include "shell/qt/main_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QShowEvent>

#include "shell/error_guard.h"
#include "shell/form.h"
#include "shell/input.h"
#include "shell/qt/dialog_parts.h"
#include "shell/qt/qt_platform.h"
#include "shell/timer_tick.h"

namespace ek {

TForm1::TForm1(Game& g, QtPlatform& platform) : QMainWindow(nullptr), g_(g), platform_(platform)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Emberkeep"));
    const QPixmap icon = LoadPicture("pictures/icon.bmp");
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    resize(409, 318);
    setWindowState(Qt::WindowMaximized);

    checks_ = BuildMainMenu(g_, menuBar());
    bild_ = new PaintBox(this);
    setCentralWidget(bild_);
    setFocusProxy(bild_);
    bild_->setFocus();
    connect(bild_, &PaintBox::Clicked, this, [this] { RunGuarded(g_, [this] { BildClick(g_); }); });
    connect(bild_, &PaintBox::Resized, this, [this] { RunGuarded(g_, [this] { FormResize(g_); }); });
    // A key let go while a menu, a question, a dialog or another window has the keyboard is never seen
    // here, and the hero would walk or turn on: every held key counts as released.
    connect(bild_, &PaintBox::KeyboardLost, this, [this] { ClearKeyState(g_.w); });

    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);

    platform_.AttachMainWindow(this);
    RunGuarded(g_, [this] { FormCreate(g_); });
    timer1_.start();
}

TForm1::~TForm1()
{
    platform_.AttachMainWindow(nullptr);
}

void TForm1::Timer1Timer()
{
    RunGuarded(g_, [this] { ek::Timer1Timer(g_); });
}

void TForm1::SetFullScreen(bool on)
{
    const bool maximised = on || windowState().testFlag(Qt::WindowMaximized);
    // The caption is the menu command's business (Vollbildanaus1Click); this is only the frame.
    setWindowFlag(Qt::FramelessWindowHint, on);   // hides the window, which comes back below
    // The new frame forgets the desktop's maximising, so the window is maximised afresh; leaving full
    // screen keeps the window as big as it was.
    setWindowState(Qt::WindowNoState);
    if (maximised)
        showMaximized();
    else
        show();
    Reactivate();
}

bool TForm1::IsFullScreen() const
{
    return windowFlags().testFlag(Qt::FramelessWindowHint);
}

void TForm1::Reactivate()
{
    activateWindow();
    raise();
    bild_->setFocus();
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (e->spontaneous() || shown_)
        return;
    shown_ = true;
    // The about window opens over the shown main window, once the event loop runs.
    QTimer::singleShot(0, this, [this] { RunGuarded(g_, [this] { FormShow(g_); }); });
}

void TForm1::closeEvent(QCloseEvent* e)
{
    timer1_.stop();
    RunGuarded(g_, [this] { FormClose(g_); });
    e->accept();
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    // A repeated press reaches both handlers, as the desktop repeats both.
    const int32_t code = keys_.PressCode(*e);
    if (code != NoVirtualKey)
        RunGuarded(g_, [this, code] { FormKeyDown(g_, code); });
    char32_t characters[MaxKeyCharacters];
    const int count = KeyCharacters(*e, characters);
    for (int i = 0; i < count; ++i) {
        const char32_t c = characters[i];
        RunGuarded(g_, [this, c] { FormKeyPress(g_, c); });
    }
    e->accept();
}

void TForm1::keyReleaseEvent(QKeyEvent* e)
{
    const int32_t code = keys_.ReleaseCode(*e);
    if (code != NoVirtualKey)
        RunGuarded(g_, [this, code] { FormKeyUp(g_, code); });
    e->accept();
}

} // namespace ek
