// TForm2, the about window: the animated logo, the title and the game's notices and credits. Shown once
// after start and by "&Info..." (through QtPlatform::ShowAbout); lives for the whole run.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <cstdint>

#include "shell/game.h"

namespace ek {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    static constexpr int LogoFrames = 16;

    TForm2(Game& g, QWidget* parent);
    uint8_t AboutFrame() const { return aboutFrame_; }

public slots:
    // The logo's own 100 ms timer; it also runs while the window is hidden.
    void Timer1Timer();

private:
    void Button2Click();

    Game& g_;
    QLabel* Image1 = nullptr;
    QPixmap logo_[LogoFrames];
    QTimer timer1_;
    uint8_t aboutFrame_ = 0;
};

} // namespace ek
