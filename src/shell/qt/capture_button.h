// CaptureButton: a button that shows a key or a pad button and, once clicked, takes the next key the
// player presses, any key, bare Ctrl, Alt, AltGr and Shift included (which QKeySequenceEdit cannot
// record); Esc gives up. For pad buttons it waits for the dialog to hand it the pressed button. Used by
// ControlsDialog.
#pragma once
#include <QPushButton>

namespace ek {

class CaptureButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Key, PadButton };
    CaptureButton(Kind kind, QWidget* parent);

    bool Capturing() const { return capturing_; }
    // The shown choice; a choice taken twice is drawn red.
    void Show(const QString& caption, bool usedTwice);
    // The dialog's pads: a button pressed while this one waits for it.
    void TakePadButton(int button);
    void Cancel();

signals:
    void KeyChosen(int virtualKey);
    void PadButtonChosen(int button);

protected:
    bool event(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Start();
    void Finish();

    Kind kind_;
    bool capturing_ = false;
    QString caption_;
};

} // namespace ek
