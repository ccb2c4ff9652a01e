#include "shell/qt/held_key_guard.h"

#include <QApplication>
#include <QKeyEvent>

namespace ek {
namespace {

// The physical key where the platform tells it, so that a key's press, repetitions and release match
// whatever modifiers change in between.
int KeyOf(const QKeyEvent& e) { return e.nativeScanCode() != 0 ? int(e.nativeScanCode()) : e.key(); }

} // namespace

bool HeldKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto& e = static_cast<const QKeyEvent&>(*event);
    const int key = KeyOf(e);
    const bool modal = QApplication::activeModalWidget() != nullptr;
    const bool held = held_.contains(key);
    if (event->type() == QEvent::KeyPress) {
        if (!modal && !e.isAutoRepeat())
            held_.insert(key);
        return modal && held;
    }
    if (!e.isAutoRepeat())
        held_.remove(key);
    return modal && held;
}

} // namespace ek
