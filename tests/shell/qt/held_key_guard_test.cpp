// Keys held when a modal window opens: their repetitions and their release do nothing in it, a fresh
// press does; outside modal windows every key passes.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "shell/qt/held_key_guard.h"

namespace ek {
namespace {

void Send(QWidget* to, QEvent::Type type, Qt::Key key, const QString& text, bool repeat)
{
    QKeyEvent e(type, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(to, &e);
}

TEST(HeldKeyGuard, KeysHeldWhenAModalWindowOpensWaitForTheirRelease)
{
    HeldKeyGuard guard;
    qApp->installEventFilter(&guard);
    QLineEdit outside;
    Send(&outside, QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"), false); // held before the dialog
    Send(&outside, QEvent::KeyPress, Qt::Key_B, QStringLiteral("b"), false);
    Send(&outside, QEvent::KeyRelease, Qt::Key_B, QStringLiteral("b"), false); // let go before it
    EXPECT_EQ(outside.text(), QStringLiteral("ab"));

    QDialog dialog;
    auto* edit = new QLineEdit(&dialog);
    QString whileHeld;
    QTimer::singleShot(0, &dialog, [&] {
        for (int i = 0; i < 3; ++i)
            Send(edit, QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"), true); // the desktop's repetition
        Send(edit, QEvent::KeyPress, Qt::Key_B, QStringLiteral("b"), false);    // not held: it acts
        whileHeld = edit->text();
        Send(edit, QEvent::KeyRelease, Qt::Key_A, QStringLiteral("a"), false);
        Send(edit, QEvent::KeyPress, Qt::Key_A, QStringLiteral("a"), false); // pressed anew: it acts
        dialog.accept();
    });
    dialog.exec();
    qApp->removeEventFilter(&guard);
    EXPECT_EQ(whileHeld, QStringLiteral("b"));
    EXPECT_EQ(edit->text(), QStringLiteral("ba"));
}

} // namespace
} // namespace ek
