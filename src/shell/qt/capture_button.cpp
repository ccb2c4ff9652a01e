/*
 * A click starts a capture: the button grabs the keyboard, shows a prompt, and event() swallows
 * key events until a usable key, Esc, a lost focus or a pad button handed in from outside ends it.
 * Finish() runs before a choice is emitted, so a slot that opens a message box finds the keyboard
 * released and the caption back.
 */
#include "shell/qt/capture_button.h"

#include <QKeyEvent>

#include "shell/qt/key_codes.h"

namespace ek {

CaptureButton::CaptureButton(Kind kind, QWidget* parent) : QPushButton(parent), kind_(kind)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, &CaptureButton::Start);
}

void CaptureButton::Show(const QString& caption, bool usedTwice)
{
    caption_ = caption;
    // During a capture the prompt stays; Finish() then puts on whatever caption was stored last.
    if (!capturing_)
        setText(caption);
    setStyleSheet(usedTwice ? QStringLiteral("color: #c00000; font-weight: bold;") : QString());
    setToolTip(usedTwice ? QStringLiteral("Diese Taste ist mehrfach belegt.") : QString());
}

void CaptureButton::Start()
{
    capturing_ = true;
    setText(kind_ == Kind::Key ? QStringLiteral("Taste drücken …") : QStringLiteral("Knopf drücken …"));
    setFocus(Qt::OtherFocusReason);
    grabKeyboard();
}

void CaptureButton::Finish()
{
    capturing_ = false;
    releaseKeyboard();
    setText(caption_);
}

void CaptureButton::Cancel()
{
    if (capturing_)
        Finish();
}

void CaptureButton::TakePadButton(int button)
{
    if (!capturing_ || kind_ != Kind::PadButton)
        return;
    Finish();
    emit PadButtonChosen(button);
}

// Every key goes to the capture before Qt uses it for focus, shortcuts or the dialog's buttons.
bool CaptureButton::event(QEvent* e)
{
    if (!capturing_ ||
        (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyRelease))
        return QPushButton::event(e);
    auto* k = static_cast<QKeyEvent*>(e);
    e->accept();
    // Releases, shortcut queries and repetitions are swallowed without choosing, so a key still
    // held from before the click is not taken.
    if (e->type() != QEvent::KeyPress || k->isAutoRepeat())
        return true;
    if (k->key() == Qt::Key_Escape) {
        Finish();
        return true;
    }
    if (kind_ != Kind::Key)
        return true;
    int32_t code = VirtualKeyFor(k->key(), k->modifiers());
    // Keys that Qt's key value does not identify get a second try by their scan code.
    if (code == NoVirtualKey)
        code = VirtualKeyForScanCode(k->nativeScanCode());
    // Accepted codes run from 1 to 254, so listeners can narrow them to uint8_t without loss.
    if (code <= 0 || code >= 255)
        return true; // a key the game has no code for: keep waiting
    Finish();
    emit KeyChosen(code);
    return true;
}

void CaptureButton::focusOutEvent(QFocusEvent* e)
{
    Cancel();
    QPushButton::focusOutEvent(e);
}

} // namespace ek
