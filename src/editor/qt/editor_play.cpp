// Playing the level as it stands, unsaved: F9 compiles it into a scratch file and starts the game on
// it; the bot plays the same file with a few seeds.
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

#include "editor/qt/bot_run_dialog.h"
#include "editor/qt/editor_window.h"
#include "world/safe_file.h"

namespace editor {
namespace {

constexpr int BotSeeds = 5;

} // namespace

// Empty (after saying why) when the level cannot be compiled.
std::string EditorWindow::CompileToScratch()
{
    // Whatever throws here, the missing folder, CompileDocument or WriteFileSafely, ends in the
    // one warning below and an empty path, which PlayTest and RunBot take as the sign to stop.
    try {
        if (!scratchDir_.isValid())
            throw std::runtime_error("Kein Ordner für das Testspiel.");
        const std::string path = scratchDir_.filePath(QStringLiteral("Testspiel.map")).toStdString();
        // A level without a file is compiled under the name neu.lvl, the same one RunChecks uses.
        ek::WriteFileSafely(path, CompileDocument(d_, path_.isEmpty() ? std::string("neu.lvl") : path_.toStdString()));
        return path;
    } catch (const std::exception& e) {
        QMessageBox::warning(
            this, QStringLiteral("Testspielen"),
            QStringLiteral("Das Level lässt sich nicht übersetzen:\n%1").arg(QString::fromStdString(e.what())));
        return {};
    }
}

// game_ is null until the first play. A process that is still starting counts as running too.
bool EditorWindow::GameRunning() const { return game_ && game_->state() != QProcess::NotRunning; }

void EditorWindow::PlayTest()
{
    if (GameRunning())
        return;
    const std::string level = CompileToScratch();
    if (level.empty())
        return;
    // The process object is made once and used again, so the two handlers are connected a single
    // time.
    if (!game_) {
        game_ = new QProcess(this);
        connect(game_, &QProcess::finished, this, [this] {
            playAction_->setEnabled(true);
            raise();
            activateWindow();
        });
        // After a failed start QProcess sends no finished signal, so the action has to be enabled
        // here. A crash does bring finished, so the other errors are left to that handler.
        connect(game_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            playAction_->setEnabled(true);
            QMessageBox::warning(this, QStringLiteral("Testspielen"),
                                 QStringLiteral("Das Spiel lässt sich nicht starten: %1").arg(game_->program()));
        });
    }
    QStringList arguments{QStringLiteral("--level"), QString::fromStdString(level), QStringLiteral("--windowed")};
    if (!places_.dataDir.empty())
        arguments << QStringLiteral("--data-dir") << QString::fromStdString(places_.dataDir);
    // Disabled before start, because a failed start may be reported from within it and its handler
    // must have the last word.
    playAction_->setEnabled(false);
    game_->start(QString::fromStdString(places_.gameProgram), arguments);
}

void EditorWindow::RunBot()
{
    const std::string level = CompileToScratch();
    if (level.empty())
        return;
    QStringList arguments;
    if (!places_.dataDir.empty())
        arguments << QStringLiteral("--game-dir") << QString::fromStdString(places_.dataDir);
    arguments << QString::fromStdString(level);
    BotRunDialog dialog(QString::fromStdString(places_.botProgram), arguments, BotSeeds, this);
    dialog.exec();
}

} // namespace editor
