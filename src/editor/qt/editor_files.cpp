// The window's files: opening sources and level files, saving through the safe writer, saving as a
// level of the game, the autosave beside the file and the question before changes are lost.
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>
#include <fstream>
#include <sstream>

#include "editor/qt/editor_window.h"
#include "editor/qt/map_canvas.h"
#include "level_source.h"
#include "shell/files/user_folders.h"
#include "world/cp1252.h"
#include "world/io_error.h"
#include "world/safe_file.h"

namespace editor {
namespace {

const char* const AutosaveSuffix = ".autosave";
constexpr size_t LargestSource = 4 << 20; // a level source is some 15 kB; nothing sane is bigger

std::string ReadSource(const std::string& path)
{
    if (!ek::FileExists(path))
        throw ek::IoError("Die Datei " + path + " gibt es nicht.");
    // Asks for one byte beyond the limit, so that a file of exactly 4 MiB passes and a longer one
    // shows itself without being read whole.
    const std::vector<uint8_t> bytes = ek::ReadFilePrefix(path, LargestSource + 1);
    if (bytes.size() > LargestSource)
        throw ek::IoError("Die Datei " + path + " ist zu groß für eine Level-Quelle.");
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text)
{
    ek::WriteFileSafely(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool IsLevelFile(const QString& path) { return path.endsWith(QStringLiteral(".map"), Qt::CaseInsensitive); }

} // namespace

// Replaces the open level and drops whatever refers to the old one: undo steps, selection and
// chosen slot.
void EditorWindow::Adopt(LevelDocument d, const QString& path)
{
    d_ = std::move(d);
    undo_.clear();
    selection_.reset();
    canvas_->SetSelection(std::nullopt);
    chosenSlot_ = -1;
    // path_ only ever names a source here. For a .map or a new level it stays empty, so Save asks
    // for a name instead of writing source text over a level file; openedFrom_ keeps the path for
    // the suggested name.
    const bool source = !path.isEmpty() && !IsLevelFile(path);
    path_ = source ? path : QString();
    openedFrom_ = path;
    const ek::GameObject& start = d_.image.objects[0];
    canvas_->CentreOn(ek::InMap(start.row, start.col) ? start.row : 50,
                      ek::InMap(start.row, start.col) ? start.col : 50);
    DocumentChanged();
    // Cleared after DocumentChanged, since a level just adopted has no change worth an autosave.
    autosaveDue_ = false;
}

void EditorWindow::NewLevel()
{
    Adopt(NewLevelDocument(), QString());
    // Must follow Adopt, which empties path_ and so makes AutosavePath name the scratch file.
    OfferAutosave(AutosavePath(), QStringLiteral("Neues Level"));
}

bool EditorWindow::OpenFile(const QString& path)
{
    const std::string name = path.toStdString();
    try {
        // The file is read completely before Adopt runs, so one that cannot be read leaves the
        // open level as it was.
        LevelDocument d = IsLevelFile(path) ? OpenLevelMap(name) : OpenLevelSource(ReadSource(name), name);
        Adopt(std::move(d), path);
    } catch (const std::exception& e) {
        QMessageBox::warning(
            this, QStringLiteral("Öffnen fehlgeschlagen"),
            QStringLiteral("%1 lässt sich nicht öffnen:\n%2").arg(path, QString::fromStdString(e.what())));
        return false;
    }
    // A .map leaves path_ empty, and AutosavePath would then name the scratch file, which belongs
    // to unnamed levels.
    if (!path_.isEmpty())
        OfferAutosave(AutosavePath(), QFileInfo(path).fileName());
    return true;
}

// An autosave newer than its file is what a crash left behind.
void EditorWindow::OfferAutosave(const QString& autosave, const QString& fileName)
{
    const QFileInfo saved(autosave);
    if (!saved.exists())
        return;
    const QFileInfo file(path_);
    // An unnamed level has no file to compare times with, so its autosave is offered whenever it
    // exists. Equal times lead to the question too.
    if (!path_.isEmpty() && file.exists() && file.lastModified() > saved.lastModified())
        return;
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Automatische Sicherung"),
        QStringLiteral("Zu %1 gibt es eine automatische Sicherung mit Änderungen, die nicht gespeichert wurden "
                       "(vom %2). Soll sie wiederhergestellt werden?")
            .arg(fileName, saved.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
    if (answer != QMessageBox::Yes)
        return;
    try {
        const std::string name = autosave.toStdString();
        LevelDocument restored = OpenLevelSource(ReadSource(name), name);
        // The restored level stands as one step on top of the file, unsaved.
        EditStep step;
        // Only the restored image is taken over; d_ keeps the layout of the file that was opened.
        // Tiles that are equal stay out of the step.
        for (int32_t k = 0; k < ek::MapFields; ++k)
            if (restored.image.tiles[k] != d_.image.tiles[k])
                step.fields.push_back({k, d_.image.tiles[k], restored.image.tiles[k]});
        for (int slot = 0; slot < ek::ObjectSlots; ++slot)
            MergeStep(step, SetSlot(d_, slot, restored.image.objects[slot]));
        MergeStep(step, SetTexts(d_, restored.image.info));
        // One pushed step for tiles, objects and texts: a single undo returns to the file's state,
        // and the unclean stack makes closing ask about saving.
        Push(std::move(step), QStringLiteral("Sicherung wiederherstellen"));
    } catch (const std::exception& e) {
        QMessageBox::warning(
            this, QStringLiteral("Automatische Sicherung"),
            QStringLiteral("Die Sicherung lässt sich nicht lesen:\n%1").arg(QString::fromStdString(e.what())));
    }
}

// A level at a/b.lvl is kept as a/b.lvl.autosave, an unnamed one under the scratch path with the
// same suffix.
QString EditorWindow::AutosavePath() const
{
    return (path_.isEmpty() ? QString::fromStdString(places_.scratch) : path_) + QLatin1String(AutosaveSuffix);
}

void EditorWindow::Autosave()
{
    if (!autosaveDue_ || undo_.isClean())
        return;
    try {
        const std::string path = AutosavePath().toStdString();
        ek::MakeParentFolder(path);
        WriteText(path, WriteLevelSource(d_));
        // Reached only after the write succeeded; after a failure the flag stays set and the next
        // call tries again.
        autosaveDue_ = false;
    } catch (const std::exception& e) {
        statusBar()->showMessage(
            QStringLiteral("Automatische Sicherung fehlgeschlagen: %1").arg(QString::fromStdString(e.what())));
    }
}

bool EditorWindow::SaveTo(const QString& path)
{
    try {
        // Written before any state changes: if this throws, the path, the autosave and the unsaved
        // mark all stay.
        WriteText(path.toStdString(), WriteLevelSource(d_));
    } catch (const std::exception& e) {
        QMessageBox::warning(this, QStringLiteral("Speichern fehlgeschlagen"), QString::fromStdString(e.what()));
        return false;
    }
    // Must come before path_ changes. When a.lvl is saved as b.lvl, this removes a.lvl.autosave;
    // afterwards AutosavePath would name b.lvl's, and the old one would be offered again later.
    QFile::remove(AutosavePath());
    path_ = path;
    openedFrom_ = path;
    undo_.setClean();
    RunChecks();
    UpdateTitle();
    return true;
}

bool EditorWindow::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool EditorWindow::SaveAs()
{
    QString suggestion = path_;
    // A level opened from x/level3.map is suggested as level3.lvl; the folder is dropped.
    if (suggestion.isEmpty())
        suggestion = openedFrom_.isEmpty() ? QStringLiteral("neues-level.lvl")
                                           : QFileInfo(openedFrom_).completeBaseName() + QStringLiteral(".lvl");
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Level-Quelle speichern"), suggestion,
                                                      QStringLiteral("Level-Quellen (*.lvl)"));
    // A cancelled dialog gives an empty path and so false, which AskToKeepChanges takes as "not
    // saved".
    return !path.isEmpty() && SaveTo(path.endsWith(QStringLiteral(".lvl")) ? path : path + QStringLiteral(".lvl"));
}

// Exports only: path_ and the undo stack's clean mark are untouched, so unsaved source changes
// still count as unsaved.
bool EditorWindow::SaveAsLevel(const QString& path)
{
    try {
        // Compiled in full before the folder or the file is touched, so a refused level leaves an
        // existing .map as it was. The name passed in serves the compiler's file:line messages.
        const std::vector<uint8_t> bytes =
            CompileDocument(d_, path_.isEmpty() ? std::string("neu.lvl") : path_.toStdString());
        ek::MakeParentFolder(path.toStdString());
        ek::WriteFileSafely(path.toStdString(), bytes);
    } catch (const std::exception& e) {
        QMessageBox::warning(
            this, QStringLiteral("Als Level speichern"),
            QStringLiteral("Das Level lässt sich nicht übersetzen:\n%1").arg(QString::fromStdString(e.what())));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Gespeichert als %1: im Spiel unter \"Eigenes Level\"").arg(path), 8000);
    return true;
}

void EditorWindow::SaveAsLevelChosen()
{
    // Created first, so that the dialog has an existing folder to open in.
    QDir().mkpath(QString::fromStdString(places_.ownLevels));
    QString stem = path_.isEmpty() ? QStringLiteral("MeinLevel") : QFileInfo(path_).completeBaseName();
    const QString suggestion =
        QString::fromStdString(places_.ownLevels) + QLatin1Char('/') + stem + QStringLiteral(".map");
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Als Level speichern"), suggestion,
                                                      QStringLiteral("Leveldateien (*.map)"));
    if (!path.isEmpty())
        SaveAsLevel(path.endsWith(QStringLiteral(".map")) ? path : path + QStringLiteral(".map"));
}

void EditorWindow::OpenChosen()
{
    // Asked before a file is chosen, because Adopt clears the undo steps and the old level cannot
    // be brought back afterwards.
    if (!AskToKeepChanges())
        return;
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Level öffnen"), QString(),
        QStringLiteral("Level (*.lvl *.map);;Level-Quellen (*.lvl);;Leveldateien (*.map)"));
    if (!path.isEmpty())
        OpenFile(path);
}

// True when the changes may go: saved, thrown away, or there were none.
bool EditorWindow::AskToKeepChanges()
{
    if (undo_.isClean())
        return true;
    const auto answer = QMessageBox::question(this, QStringLiteral("Ungespeicherte Änderungen"),
                                              QStringLiteral("Das Level hat ungespeicherte Änderungen. Speichern?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // A save that fails or is cancelled returns false, so the caller keeps the level open.
    if (answer == QMessageBox::Save)
        return Save();
    if (answer == QMessageBox::Discard) {
        // Without this the discarded changes would be offered for restoring the next time the
        // level is opened.
        QFile::remove(AutosavePath());
        return true;
    }
    return false;
}

void EditorWindow::closeEvent(QCloseEvent* e)
{
    if (AskToKeepChanges())
        e->accept();
    else
        e->ignore();
}

} // namespace editor
