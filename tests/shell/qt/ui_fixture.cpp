/*
 * Sets up and drives what the window tests share. A folder copy changes the working directory of
 * the whole process, so it has to exist before anything that loads pictures by relative path. The
 * closer works from a timer, so it acts only while an event loop runs, be it that of a modal
 * dialog or of WaitFor. What it has recorded is what WaitForAboutWindow asks for.
 */
#include "shell/qt/ui_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include "shell/qt/about_window.h"
#include "shell/qt/help_window.h"
#include "shell/qt/main_window.h"
#include "shell/qt/new_game_dialog.h"

namespace ek {

GameFolderCopy::GameFolderCopy(const std::vector<QString>& files) : before_(QDir::currentPath())
{
    const QDir source(QStringLiteral(EK_GAME_DIR));
    for (const QString& f : files) {
        const QString target = dir_.filePath(f);
        // QFile::copy creates no folders, so "pictures" has to exist before its first file
        // arrives.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source.filePath(f), target);
    }
    QDir::setCurrent(dir_.path());
}

// Runs before dir_ is destroyed, so the process has left the temporary folder by the time it is
// removed.
GameFolderCopy::~GameFolderCopy() { QDir::setCurrent(before_); }

std::vector<QString> GameFiles(bool withColourSheet)
{
    std::vector<QString> files = {QStringLiteral("inv256.bmp"), QStringLiteral("pictures/icon.bmp"),
                                  QStringLiteral("pictures/krieger.bmp"), QStringLiteral("pictures/kriegerin.bmp")};
    if (withColourSheet)
        files.push_back(QStringLiteral("gfx256.bmp"));
    // Numbers are padded to two digits: 3 gives "pictures/logo03.bmp".
    for (int i = 0; i < 16; ++i)
        files.push_back(QStringLiteral("pictures/logo%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
    return files;
}

ModalCloser::ModalCloser(Answer answer) : answer_(std::move(answer))
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(10);
}

bool ModalCloser::SawKind(const QString& kind) const
{
    for (const SeenWindow& s : seen_)
        if (s.kind == kind)
            return true;
    return false;
}

void ModalCloser::Poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    SeenWindow seen{QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle(), QString()};
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        seen.text = box->text();
    // Recorded before it is answered, since the answer may close the window or open another. One
    // still open at the next poll is recorded and answered again.
    seen_.push_back(seen);
    if (answer_)
        answer_(*dialog);
    else
        dialog->accept();
}

// The game already exists here, built by its member initialiser from the platform and audio
// declared above it.
Shell::Shell()
{
    windows = std::make_unique<QtShell>(*game, platform);
    mainWindow = windows->mainWindow.get();
}

bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }

bool WaitForAboutWindow(const ModalCloser& closer)
{
    return WaitFor([&] { return closer.SawKind(QStringLiteral("ek::AboutWindow")); });
}

} // namespace ek
