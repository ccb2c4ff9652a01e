/*
 * The dialog edits its own copy of the key map, keys_, and draws it on a grid of capture buttons.
 * A finished capture reaches TakeKey or TakeButton, which looks for another action with the same
 * key or button, asks about swapping if there is one, changes keys_ and redraws through ShowKeys.
 * Keys arrive through the capture button itself, while pad presses are polled by a timer and
 * handed to the button that waits. The caller fills in the map with SetKeys before showing the
 * dialog and reads it back with Keys.
 */
#include "shell/qt/controls_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/input/key_names.h"
#include "shell/input/pads.h"
#include "shell/qt/dialog_parts.h"
#include "shell/qt/qt_text.h"

namespace ek {
namespace {

QString Caption(PlayerAction a) { return ToQString(ActionCaption(a)); }

QLabel* ColumnHead(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

ControlsDialog::ControlsDialog(Game& g, QWidget* parent) : QDialog(parent), g_(g)
{
    setObjectName(QStringLiteral("ControlsDialog"));
    setWindowTitle(QStringLiteral("Steuerung"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(DialogFont());
    auto* layout = new QVBoxLayout(this);

    auto* keyboard = new QGroupBox(QStringLiteral("Tastatur"), this);
    auto* keyGrid = new QGridLayout(keyboard);
    // Row 0 holds the column heads and column 0 the action names, hence the + 1 on rows and
    // columns below.
    keyGrid->addWidget(ColumnHead(QStringLiteral("Spieler 1"), keyboard), 0, 1);
    keyGrid->addWidget(ColumnHead(QStringLiteral("Spieler 2"), keyboard), 0, 2);
    for (int a = 0; a < ActionCount; ++a) {
        keyGrid->addWidget(new QLabel(Caption(PlayerAction(a)), keyboard), a + 1, 0);
        for (int p = 0; p < 2; ++p) {
            auto* b = new CaptureButton(CaptureButton::Kind::Key, keyboard);
            // The name counts players from 1: p = 1 with an action named "sword" gives
            // "key2_sword".
            b->setObjectName(QStringLiteral("key%1_").arg(p + 1) + ToQString(ActionName(PlayerAction(a))));
            b->setMinimumWidth(130);
            // p and a are captured by value, because the loop variables are gone by the time a key
            // is chosen.
            connect(b, &CaptureButton::KeyChosen, this, [this, p, a](int key) { TakeKey(p, PlayerAction(a), key); });
            keyButtons_[p][a] = b;
            keyGrid->addWidget(b, a + 1, p + 1);
        }
    }
    layout->addWidget(keyboard);

    auto* pads = new QGroupBox(QStringLiteral("Gamepads (Stick und Steuerkreuz laufen)"), this);
    auto* padGrid = new QGridLayout(pads);
    padGrid->addWidget(ColumnHead(QStringLiteral("1. Gamepad"), pads), 0, 1);
    padGrid->addWidget(ColumnHead(QStringLiteral("2. Gamepad"), pads), 0, 2);
    // Here i is an index into PadActions, not an action number; padButtons_ and keys_.padButtons
    // share this index, so the grid and the map have to walk PadActions in the same order.
    for (int i = 0; i < PadActionCount; ++i) {
        const PlayerAction a = PadActions[i];
        padGrid->addWidget(new QLabel(Caption(a), pads), i + 1, 0);
        for (int pad = 0; pad < MappedPads; ++pad) {
            auto* b = new CaptureButton(CaptureButton::Kind::PadButton, pads);
            b->setObjectName(QStringLiteral("pad%1_").arg(pad + 1) + ToQString(ActionName(a)));
            b->setMinimumWidth(130);
            connect(b, &CaptureButton::PadButtonChosen, this,
                    [this, pad, a](int button) { TakeButton(pad, a, button); });
            padButtons_[pad][i] = b;
            padGrid->addWidget(b, i + 1, pad + 1);
        }
    }
    layout->addWidget(pads);

    auto* note = new QLabel(QStringLiteral("Eine Aktion anklicken und dann die neue Taste oder den neuen Knopf "
                                           "drücken; Esc bricht ab. Rot: mehrfach belegt."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* defaults = buttons->addButton(QStringLiteral("Standard"), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("defaultsButton"));
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // An auto-default button becomes the dialog's default as soon as it has the focus; none of
    // these three should change what Enter does that way.
    for (QPushButton* b : {defaults, ok, cancel})
        b->setAutoDefault(false);
    // Resets only the working copy. The reset role neither accepts nor rejects, so the dialog
    // stays open and the player can still go on changing keys.
    connect(defaults, &QPushButton::clicked, this, [this] {
        keys_ = DefaultKeyMap();
        ShowKeys();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Rejecting does not roll keys_ back: after it Keys() still returns the edited map, so the
    // caller must look at the dialog's result, and call SetKeys before the next run.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The timer stands still under the dialog, so the dialog reads the pads itself.
    padPoll_.setInterval(30);
    connect(&padPoll_, &QTimer::timeout, this, &ControlsDialog::ReadPads);
    // Comes after both grids are built, since ShowKeys follows every button pointer without a null
    // check.
    ShowKeys();
}

void ControlsDialog::SetKeys(const KeyMap& keys)
{
    keys_ = keys;
    ShowKeys();
}

void ControlsDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The pads are polled only while the dialog is visible; hideEvent stops the timer again.
    padPoll_.start();
}

void ControlsDialog::hideEvent(QHideEvent* e)
{
    padPoll_.stop();
    QDialog::hideEvent(e);
}

bool ControlsDialog::AskSwap(const QString& what, const QString& where)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Steuerung"),
                    what + QStringLiteral(" ist schon belegt: ") + where +
                        QStringLiteral(".\nSollen die beiden ihre Belegung tauschen?\n(Nein: beide behalten sie.)"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // The standard buttons exist once the box is constructed, so only their texts are replaced and
    // exec() still reports Yes or No. Esc counts as No.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Tauschen"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ControlsDialog::TakeKey(int player, PlayerAction a, int key)
{
    // The action being changed is passed along with the key, and a negative player in the result
    // means no other use was found.
    const KeyUse other = FindKeyUse(keys_, uint8_t(key), player, a);
    bool swap = false;
    if (other.player >= 0)
        swap = AskSwap(QStringLiteral("Die Taste „%1“").arg(ToQString(KeyCaption(uint8_t(key)))),
                       QStringLiteral("„%1“ von Spieler %2").arg(Caption(other.action)).arg(other.player + 1));
    // Called after a No as well, with swap false: the new key is still taken, and the question
    // promises that the other action keeps it too.
    ChooseKey(keys_, player, a, uint8_t(key), swap);
    // Everything is redrawn, not just the clicked button, because a swap changes two captions and
    // one choice can set or clear the red mark on others.
    ShowKeys();
}

void ControlsDialog::TakeButton(int pad, PlayerAction a, int button)
{
    const KeyUse other = FindButtonUse(keys_, uint8_t(button), pad, a);
    bool swap = false;
    if (other.player >= 0)
        swap = AskSwap(QStringLiteral("Der Knopf „%1“").arg(ToQString(PadButtonCaption(uint8_t(button)))),
                       QStringLiteral("„%1“ am %2. Gamepad").arg(Caption(other.action)).arg(pad + 1));
    ChooseButton(keys_, pad, a, uint8_t(button), swap);
    ShowKeys();
}

// The pads keep their table up to date here; a pressed button goes to the button that waits for one.
void ControlsDialog::ReadPads()
{
    if (!g_.padDevice)
        return;
    PadEvent batch[32];
    const int n = g_.padDevice->ReadPadEvents(batch);
    for (int i = 0; i < n; ++i) {
        // Every event goes into the pad table, not just presses, so this must stay ahead of the
        // filter below.
        NotePadEvent(g_.pads, batch[i]);
        if (batch[i].kind != PadEvent::ButtonDown)
            continue;
        for (auto& pad : padButtons_)
            for (CaptureButton* b : pad)
                if (b->Capturing())
                    b->TakePadButton(batch[i].control);
    }
}

void ControlsDialog::ShowKeys()
{
    for (int p = 0; p < 2; ++p)
        for (int a = 0; a < ActionCount; ++a) {
            const uint8_t key = keys_.keys[p][a];
            // A key is checked against the whole map, covering both players, while the pad check
            // below also gets the pad number.
            keyButtons_[p][a]->Show(ToQString(KeyCaption(key)), KeyUsedTwice(keys_, key));
        }
    for (int pad = 0; pad < MappedPads; ++pad)
        for (int i = 0; i < PadActionCount; ++i) {
            const uint8_t b = keys_.padButtons[pad][i];
            padButtons_[pad][i]->Show(ToQString(PadButtonCaption(b)), ButtonUsedTwice(keys_, pad, b));
        }
}

} // namespace ek
