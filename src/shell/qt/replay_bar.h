// The bar under the paint box while a replay is shown: pause, slower and faster, ten seconds back and
// on, the seek bar, the tick and the time, "Hier weiterspielen" and the end of watching. Made by the
// main window, which shows it only while the game shows a replay and updates it after every timer event.
#pragma once
#include <QWidget>

#include "shell/game.h"

class QLabel;
class QPushButton;
class QSlider;

namespace ek {

class ReplayBar : public QWidget {
    Q_OBJECT
public:
    ReplayBar(Game& g, QWidget* parent);
    // Follows the replay: its position, its speed, whether it is paused.
    void Update();
    // The bar's keys while a replay is shown: true when the key was one of them.
    bool TakeKey(int qtKey);

private:
    void Run(void (*action)(Game& g));

    Game& g_;
    QPushButton* pause_ = nullptr;
    QSlider* seek_ = nullptr;
    QLabel* position_ = nullptr;
};

} // namespace ek
