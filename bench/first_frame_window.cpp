// ek_bench_window: the yardstick for the game's start-up. It links the libraries the game links (Qt
// Widgets, and through the game's own sound code SDL_mixer with FluidSynth), opens the same kind of
// window (a maximised main window with a menu bar whose paint box shows a black screen-sized picture)
// and, once the window has shown, the same sound device with the soundfont and the title tune, as the
// game does. With EK_EXIT_AFTER_FIRST_FRAME=1 it writes "first frame" after the first paint and quits.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "audio/audio_device.h"
#include "audio/sdl/open_audio_device.h"
#include "world/io_error.h"

namespace {

bool ExitAfterFirstFrame()
{
    const char* v = std::getenv("EK_EXIT_AFTER_FIRST_FRAME");
    return v && std::strcmp(v, "1") == 0;
}

class FrameBox : public QWidget {
public:
    explicit FrameBox(QSize size) : picture_(size, QImage::Format_RGB32)
    {
        picture_.fill(Qt::black);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    std::function<void()> firstPainted;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.drawImage(e->rect().topLeft(), picture_, e->rect());
        if (painted_)
            return;
        painted_ = true;
        QTimer::singleShot(0, this, [this] { firstPainted(); });
        if (!ExitAfterFirstFrame())
            return;
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    QImage picture_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&Spiel", "&Optionen", "&Hilfe"})
        window.menuBar()->addMenu(QString::fromUtf8(title))->addAction(QStringLiteral("-"));
    auto* box = new FrameBox(QGuiApplication::primaryScreen()->size());
    window.setCentralWidget(box);
    window.setWindowState(Qt::WindowMaximized);

    std::unique_ptr<ek::AudioDevice> audio;
    box->firstPainted = [&] {
        audio = ek::OpenAudioDevice();
        try {
            audio->OpenMusic("sound/intro.mid");
            audio->PlayMusicFile();
        } catch (const ek::IoError& e) {
            std::fprintf(stderr, "ek_bench_window: %s\n", e.what());
        }
    };
    window.show();
    return QApplication::exec();
}
