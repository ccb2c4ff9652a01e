// ControlsDialog, "Steuerung": both players' keys for every action and the buttons of the first and the
// second pad, each changed by clicking it and pressing the new key or button; a key taken twice is
// marked and the dialog offers to swap; "Standard" brings back the game's keys. Run by
// QtPlatform::RunControlsDialog for ChooseControls; lives for the whole run.
#pragma once
#include <QDialog>
#include <QTimer>

#include "shell/game.h"
#include "shell/input/key_map.h"
#include "shell/qt/capture_button.h"

namespace ek {

class ControlsDialog : public QDialog {
    Q_OBJECT
public:
    ControlsDialog(Game& g, QWidget* parent);

    void SetKeys(const KeyMap& keys);
    const KeyMap& Keys() const { return keys_; }
    // The button of a player's key ("key2_sword") or a pad's button ("pad1_cast"), for the tests.
    CaptureButton* KeyButton(int player, PlayerAction a) const { return keyButtons_[player][int(a)]; }
    CaptureButton* PadButtonOf(int pad, PlayerAction a) const { return padButtons_[pad][PadActionIndex(a)]; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void TakeKey(int player, PlayerAction a, int key);
    void TakeButton(int pad, PlayerAction a, int button);
    // Whether the choice swaps with the action that has it already (asked only then).
    bool AskSwap(const QString& what, const QString& where);
    void ReadPads();
    void ShowKeys();

    Game& g_;
    KeyMap keys_ = DefaultKeyMap();
    CaptureButton* keyButtons_[2][ActionCount] = {};
    CaptureButton* padButtons_[MappedPads][PadActionCount] = {};
    QTimer padPoll_;
};

} // namespace ek
