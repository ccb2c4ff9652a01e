// AboutWindow, the about window: the animated logo, the title and the game's notices and credits. Shown once
// after start and by "&Info..." (through QtPlatform::ShowAbout); lives for the whole run.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <cstdint>

#include "shell/game.h"

namespace ek {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int LogoFrames = 16;

    AboutWindow(Game& g, QWidget* parent);
    uint8_t AboutFrame() const { return aboutFrame_; }

public slots:
    // The logo's own 100 ms timer; it also runs while the window is hidden.
    void OnTimer();

private:
    void CloseWithOk();

    Game& g_;
    QLabel* logoLabel = nullptr;
    QPixmap logo_[LogoFrames];
    QTimer timer_;
    uint8_t aboutFrame_ = 0;
};

} // namespace ek
