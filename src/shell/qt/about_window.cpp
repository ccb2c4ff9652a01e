/*
 * Builds a fixed-size dialog once, with each part at a set pixel position, and then keeps its logo
 * moving. The constructor loads the logo pictures before it starts the timer, so a timeout only
 * has to step the frame index and swap the pixmap. Pressing OK plays the select sound and hides
 * the window.
 */
#include "shell/qt/about_window.h"

#include <QPushButton>
#include <cstdio>

#include "audio/music.h"
#include "shell/qt/dialog_parts.h"
#include "shell/version.h"

namespace ek {

AboutWindow::AboutWindow(Game& g, QWidget* parent) : QDialog(parent), g_(g)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("Emberkeep"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(440, 237);
    setFont(DialogFont());

    // Widgets made later lie above their earlier siblings, so the bevels come before the logo and
    // texts placed on them.
    MakeBevel(this, 8, 8, 369, 217);
    MakeBevel(this, 24, 24, 65, 65);
    for (int i = 0; i < LogoFrames; ++i) {
        char path[32];
        // Two digits with a leading zero: logo00.bmp to logo15.bmp, 19 characters, which fit the
        // buffer.
        std::snprintf(path, sizeof path, "pictures/logo%02d.bmp", i);
        logo_[i] = LoadPicture(path);
    }
    logoLabel = new QLabel(this);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setGeometry(32, 32, 50, 50);
    logoLabel->setPixmap(logo_[0]);

    MakeShadowedTitle(this, QStringLiteral("Emberkeep"), 95, 23);
    MakeGreyNote(this, QStringLiteral("(GPL 3)"), 231, 23);

    MakeWrappedLabel(this,
                     QStringLiteral("Freie Software: weitergeben und verändern nach der GNU GPL, "
                                    "Version 3 oder später."),
                     96, 56, 265, 33);
    MakeLabel(this, QStringLiteral("Programmierung, Grafik, Musik und Level: Ansgar Kohlenbrenner"), 24, 104);
    MakeLabel(this, QStringLiteral("Betatests: Wiebke Sturmfels, Odo Kranichsfeld und viele andere"), 24, 120);
    MakeWrappedLabel(this,
                     QStringLiteral("An alle Programmierer: Der Quelltext liegt bei. Baut eigene Level, "
                                    "Figuren und Zauber, und schickt sie mir!"),
                     24, 152, 336, 41);
    MakeLabel(this, QStringLiteral("Die Anschrift des Autors steht unter Hilfe / Autor..."), 24, 192);
    MakeLabel(this, QStringLiteral("Version ") + QString::fromUtf8(GameVersion), 24, 206)
        ->setObjectName(QStringLiteral("versionLabel"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(384, 8, 49, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { CloseWithOk(); });

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &AboutWindow::OnTimer);
    timer_.start(100);
}

void AboutWindow::OnTimer()
{
    aboutFrame_ = uint8_t(aboutFrame_ + 1);
    // The index must stay below LogoFrames: 15 steps to 16 and wraps to 0, so one round takes 16
    // timeouts, about 1.6 s.
    if (aboutFrame_ > 15)
        aboutFrame_ = 0;
    logoLabel->setPixmap(logo_[aboutFrame_]);
}

void AboutWindow::CloseWithOk()
{
    // Only the OK button comes through here; the title bar's close button and Escape reject the
    // dialog without this sound.
    PlaySelectNow(g_.audio);
    accept();
}

} // namespace ek
