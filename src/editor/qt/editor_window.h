// The level editor's main window: the canvas in the middle, the palettes, the object's values, the
// texts and the check list beside it, the overview; the tools, the undo stack, the files (open, save,
// autosave, save as a level of the game) and the test play. Built by the editor's main and the UI tests.
#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <optional>
#include <string>

#include "editor/area_clip.h"
#include "editor/live_checks.h"
#include "editor/palette.h"
#include "render/sheets.h"

class QActionGroup;
class QTabWidget;
class QProcess;

namespace editor {

class MapCanvas;
class OverviewMap;
class BotRunDialog;

enum class Tool { Brush, Rectangle, Fill, Picker, Select, Object };

// Where the editor finds what lies outside it: the game and the bot, and the player's level folder.
struct EditorPlaces {
    std::string gameProgram;
    std::string botProgram;
    std::string dataDir;
    std::string ownLevels; // $XDG_DATA_HOME/emberkeep/levels
    std::string scratch;   // the autosave of a level without a file
};

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    EditorWindow(const ek::SpriteSheets* sheets, EditorPlaces places, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Opening asks first when there are unsaved changes; a file that cannot be read changes nothing
    // and says why. Returns whether the file was opened.
    bool OpenFile(const QString& path);
    bool SaveTo(const QString& path);
    // Compiles into the level file at path (normally in the player's level folder).
    bool SaveAsLevel(const QString& path);
    void NewLevel();

    void ChooseTool(Tool t);
    void ChooseTile(uint8_t tile);
    void ChooseObject(int paletteIndex);

    const LevelDocument& Document() const { return d_; }
    QUndoStack& UndoStack() { return undo_; }
    MapCanvas& Canvas() { return *canvas_; }
    const std::vector<levelc::LevelProblem>& Problems() const { return problems_; }
    QString FilePath() const { return path_; }
    QSpinBox& HealthBox() { return *health_; }
    // F9: the game on the level as it stands; and the bot's few seeds on it, in a dialog.
    void PlayTest();
    void RunBot();
    bool GameRunning() const;
    // Writes the autosave now (the timer does it every minute).
    void Autosave();
    QString AutosavePath() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildMenus();
    void BuildPanels();
    QWidget* BuildObjectPanel();
    QWidget* BuildTextPanel();
    void Push(EditStep step, const QString& text, int stroke = 0);
    void DocumentChanged();
    void RunChecks();
    void UpdateTitle();
    void ShowTexts();
    void TakeTexts();
    void ShowObjectValues();
    void ApplyObjectValues();
    bool AskToKeepChanges();
    bool Save();
    bool SaveAs();
    void SaveAsLevelChosen();
    void OpenChosen();
    void OfferAutosave(const QString& autosave, const QString& fileName);
    void Adopt(LevelDocument d, const QString& path);

    void Pressed(int row, int col, Qt::MouseButton button);
    void Dragged(int row, int col);
    void Released(int row, int col);
    void Hovered(int row, int col);
    void PaintDab(int row, int col);
    void PlaceChosenObject(int row, int col);
    void PickAt(int row, int col);
    void CopySelection();
    void CutSelection();
    void PasteAtMouse();
    void DeleteSelection();

    std::string CompileToScratch();

    const ek::SpriteSheets* sheets_;
    EditorPlaces places_;
    LevelDocument d_;
    QString path_;       // the .lvl file; empty until saved as one
    QString openedFrom_; // what was opened, for the title when there is no .lvl yet
    QUndoStack undo_;
    std::vector<levelc::LevelProblem> problems_;

    MapCanvas* canvas_ = nullptr;
    OverviewMap* overview_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QListWidget* tileList_ = nullptr;
    QListWidget* objectList_ = nullptr;
    QListWidget* problemList_ = nullptr;
    QSpinBox* health_ = nullptr;
    QSpinBox* strength_ = nullptr;
    QSpinBox* facing_ = nullptr;
    QLabel* objectLabel_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* brief_[ek::BriefingLines] = {};
    QLineEdit* footer_ = nullptr;
    QLabel* fieldLabel_ = nullptr;
    QActionGroup* tools_ = nullptr;
    QAction* playAction_ = nullptr;

    Tool tool_ = Tool::Brush;
    uint8_t tile_ = ek::TileFloor0;
    int objectEntry_ = 0;
    int chosenSlot_ = -1; // the object whose values the panel shows; -1: the palette's for new ones
    int stroke_ = 0;
    bool stroking_ = false;
    ek::Field last_{-1, -1};
    ek::Field anchor_{-1, -1};
    ek::Field mouse_{50, 50};
    std::optional<Area> selection_;
    AreaClip clip_;
    QTimer autosaveTimer_;
    bool autosaveDue_ = false;
    QTemporaryDir scratchDir_;
    QProcess* game_ = nullptr;
};

} // namespace editor
