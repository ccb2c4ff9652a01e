// Keys held when a modal window opens act in it only once they are released and pressed anew: the walk
// key held up the stairs must not move the question's focus by its repetition, nor Enter answer it.
// Installed on the application by the window shell for the whole run.
#pragma once
#include <QObject>
#include <QSet>

class QKeyEvent;

namespace ek {

class HeldKeyGuard : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> held_; // keys pressed outside any modal window and not yet released
};

} // namespace ek
