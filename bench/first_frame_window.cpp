// ek_bench_window: the least a Qt Widgets program does to show a frame of the screen's size, the yardstick
// for the game's start-up. It paints one black screen-sized picture; with EK_EXIT_AFTER_FIRST_FRAME=1 it
// writes "first frame" after the first paint and quits.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class FrameWindow : public QWidget {
public:
    explicit FrameWindow(QSize size) : picture_(size, QImage::Format_RGB32)
    {
        picture_.fill(Qt::black);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.drawImage(e->rect().topLeft(), picture_, e->rect());
        if (reported_ || !ExitAfterFirstFrame())
            return;
        reported_ = true;
        std::fputs("first frame\n", stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    static bool ExitAfterFirstFrame()
    {
        const char* v = std::getenv("EK_EXIT_AFTER_FIRST_FRAME");
        return v && std::strcmp(v, "1") == 0;
    }

    QImage picture_;
    bool reported_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FrameWindow window(QGuiApplication::primaryScreen()->size());
    window.show();
    return QApplication::exec();
}
