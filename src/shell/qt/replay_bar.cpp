/*
 * Turns button clicks, slider moves and keys into replay commands and shows the playback state
 * they leave behind. Buttons and keys share Run, which calls the command under the error guard and
 * then Update; the slider handlers do the same with their target tick. Update reads g_.playback
 * and writes only to the widgets, so it can be called at any time, also when no replay is active.
 */
#include "shell/qt/replay_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "shell/commands/replay_commands.h"
#include "shell/error_guard.h"
#include "shell/qt/qt_text.h"

namespace ek {
namespace {

// The keyboard stays with the game: the buttons are for the mouse, the keys are the window's.
QPushButton* Button(QWidget* parent, const QString& text, const QString& tip)
{
    auto* b = new QPushButton(text, parent);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(tip);
    return b;
}

} // namespace

ReplayBar::ReplayBar(Game& g, QWidget* parent) : QWidget(parent), g_(g)
{
    setObjectName(QStringLiteral("ReplayBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    pause_ = Button(this, QStringLiteral("Pause"), QStringLiteral("Anhalten und weiter (Leertaste)"));
    QPushButton* slower = Button(this, QStringLiteral("Langsamer"), QStringLiteral("Langsamer, bis 0,25× (Pfeil ab)"));
    QPushButton* faster = Button(this, QStringLiteral("Schneller"), QStringLiteral("Schneller, bis 8× (Pfeil auf)"));
    QPushButton* back = Button(this, QStringLiteral("−10 s"), QStringLiteral("Zehn Sekunden zurück (Pfeil links)"));
    QPushButton* on = Button(this, QStringLiteral("+10 s"), QStringLiteral("Zehn Sekunden vor (Pfeil rechts)"));
    seek_ = new QSlider(Qt::Horizontal, this);
    seek_->setObjectName(QStringLiteral("ReplaySeek"));
    seek_->setFocusPolicy(Qt::NoFocus);
    seek_->setToolTip(QStringLiteral("Zu einer Stelle springen (Pos1, Ende, Bild auf, Bild ab)"));
    position_ = new QLabel(this);
    QPushButton* playOn = Button(this, QStringLiteral("Hier weiterspielen"),
                                 QStringLiteral("Die Wiederholung ab hier als eigenes Spiel weiterspielen"));
    QPushButton* end = Button(this, QStringLiteral("Beenden"), QStringLiteral("Die Wiederholung beenden (Esc)"));
    for (QWidget* w : {static_cast<QWidget*>(pause_), static_cast<QWidget*>(slower), static_cast<QWidget*>(faster),
                       static_cast<QWidget*>(back), static_cast<QWidget*>(on)})
        row->addWidget(w);
    // Only the slider has a stretch factor, so it takes the width the buttons and the label leave
    // over.
    row->addWidget(seek_, 1);
    row->addWidget(position_);
    row->addWidget(playOn);
    row->addWidget(end);

    connect(pause_, &QPushButton::clicked, this, [this] { Run(ToggleReplayPause); });
    connect(slower, &QPushButton::clicked, this, [this] { Run([](Game& g) { ChangeReplaySpeed(g, -1); }); });
    connect(faster, &QPushButton::clicked, this, [this] { Run([](Game& g) { ChangeReplaySpeed(g, 1); }); });
    connect(back, &QPushButton::clicked, this, [this] { Run([](Game& g) { JumpInReplay(g, -10); }); });
    connect(on, &QPushButton::clicked, this, [this] { Run([](Game& g) { JumpInReplay(g, 10); }); });
    connect(playOn, &QPushButton::clicked, this, [this] { Run(PlayOnFromReplay); });
    connect(end, &QPushButton::clicked, this, [this] { Run(EndWatching); });
    // Only what the player does with the slider seeks; Update's own moves do not.
    connect(seek_, &QSlider::actionTriggered, this, [this](int) {
        // Qt emits actionTriggered after moving the slider position but before the value follows,
        // so value() would still give the old tick here.
        const int target = seek_->sliderPosition();
        RunGuarded(g_, [this, target] { SeekReplayTo(g_, target); });
        Update();
    });
    connect(seek_, &QSlider::sliderMoved, this, [this](int target) {
        RunGuarded(g_, [this, target] { SeekReplayTo(g_, target); });
        Update();
    });
    // With no replay active yet this returns at once and leaves the position label blank.
    Update();
}

// Takes a plain function pointer, so the lambdas passed in cannot capture; each has its step
// written into it and gets the game as its argument.
void ReplayBar::Run(void (*action)(Game& g))
{
    RunGuarded(g_, [this, action] { action(g_); });
    Update();
}

void ReplayBar::Update()
{
    const ReplayPlayback& p = g_.playback;
    // Also reached straight after a command that ended the replay; the widgets then keep their
    // last state.
    if (!p.active)
        return;
    pause_->setText(p.paused ? QStringLiteral("Weiter") : QStringLiteral("Pause"));
    // The range is set again only when another length is loaded. It includes TickCount() itself,
    // the place the End key seeks to.
    if (seek_->maximum() != p.file.TickCount())
        seek_->setRange(0, p.file.TickCount());
    // While the player holds the handle, playback must not pull it away from the mouse. Otherwise
    // it follows the tick, with signals blocked so that the move is not taken for input.
    if (!seek_->isSliderDown()) {
        const QSignalBlocker quiet(seek_);
        seek_->setValue(p.tick);
    }
    position_->setText(ToQString(ReplayPositionText(g_)));
}

// The result says only that the key belongs to the bar, not that its command changed anything: Up
// at the highest speed still returns true. Other keys return false and are left to the caller.
bool ReplayBar::TakeKey(int qtKey)
{
    // Tenths of a second: 600 / 10 gives the 60 seconds a page key jumps, six times an arrow key's
    // 10. As a constant it can be read in the lambdas without a capture.
    const int32_t minute = 600;
    switch (qtKey) {
    case Qt::Key_Space: Run(ToggleReplayPause); return true;
    case Qt::Key_Down: Run([](Game& g) { ChangeReplaySpeed(g, -1); }); return true;
    case Qt::Key_Up: Run([](Game& g) { ChangeReplaySpeed(g, 1); }); return true;
    case Qt::Key_Left: Run([](Game& g) { JumpInReplay(g, -10); }); return true;
    case Qt::Key_Right: Run([](Game& g) { JumpInReplay(g, 10); }); return true;
    case Qt::Key_PageUp: Run([](Game& g) { JumpInReplay(g, -minute / 10); }); return true;
    case Qt::Key_PageDown: Run([](Game& g) { JumpInReplay(g, minute / 10); }); return true;
    case Qt::Key_Home: Run([](Game& g) { SeekReplayTo(g, 0); }); return true;
    case Qt::Key_End: Run([](Game& g) { SeekReplayTo(g, g.playback.file.TickCount()); }); return true;
    case Qt::Key_Escape: Run(EndWatching); return true;
    }
    return false;
}

} // namespace ek
