// The editor's window driven as a maker would: choose a tile, paint a stroke, undo, redo, place an
// orc, save, compile, and the game's loader reads the result; the canvas shows the game's own picture;
// a broken file changes nothing; the check list marks faults; an autosave is offered back.
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "editor/qt/bot_run_dialog.h"
#include "editor/qt/editor_window.h"
#include "editor/qt/map_canvas.h"
#include "game_picture.h"
#include "level_source.h"
#include "shell/headless/headless_game.h"
#include "shell/screens/load_level.h"
#include "world/field.h"

namespace editor {
namespace {

// Reads the bytes unchanged; a file that cannot be opened gives an empty string.
std::string ReadAll(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Answers the message boxes that come up while `action` runs, with `button`; returns their texts.
QStringList AnswerBoxes(QMessageBox::StandardButton button, const std::function<void()>& action)
{
    QStringList texts;
    QTimer timer;
    // A modal box keeps the action from returning but runs an event loop of its own, and in that
    // loop this timer still fires. Each tick looks through the top-level windows for a visible
    // message box. A box without the wanted button is rejected, so that the test does not hang on
    // it.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                texts << box->text();
                if (QAbstractButton* b = box->button(button))
                    b->click();
                else
                    box->reject();
            }
    });
    // The timer has to run before the action starts, since the action may not return until a box
    // is answered.
    timer.start(20);
    action();
    return texts;
}

// Qt reports the button that changed apart from the buttons held: a move changes none but may hold
// the left one, while a release changes the left one and holds none. sendEvent delivers at once,
// so the effect can be checked right after the call.
void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Gives each test a shown window whose level folder and scratch file lie in a temporary directory.
// The window keeps to sheets and places declared before it; members are destroyed in reverse
// order, so the window goes before the sheets it was given by pointer and before the directory.
class EditorWindowTest : public testing::Test {
protected:
    EditorWindowTest()
    {
        ek::LoadSpriteSheets(sheets);
        places.ownLevels = dir.filePath(QStringLiteral("levels")).toStdString();
        places.scratch = dir.filePath(QStringLiteral("unbenannt.lvl")).toStdString();
        window = std::make_unique<EditorWindow>(&sheets, places);
        window->show();
        // Waits until the window is really on screen before a test sends it mouse events. It is an
        // EXPECT because the fatal assertions return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void Stroke(std::initializer_list<ek::Field> fields) { Stroke(window->Canvas(), fields); }
    static void Stroke(MapCanvas& c, std::initializer_list<ek::Field> fields)
    {
        // Press on the first field, move over each field including the first, release on the last.
        // The list must not be empty, as its first and last elements are read.
        const ek::Field first = *fields.begin();
        SendMouse(&c, QEvent::MouseButtonPress, c.FieldToWidget(first.row, first.col), Qt::LeftButton);
        for (const ek::Field& f : fields)
            SendMouse(&c, QEvent::MouseMove, c.FieldToWidget(f.row, f.col), Qt::LeftButton);
        const ek::Field last = *(fields.end() - 1);
        SendMouse(&c, QEvent::MouseButtonRelease, c.FieldToWidget(last.row, last.col), Qt::NoButton);
    }

    // A stroke of one field: press, a move on the spot, release.
    void Click(int32_t row, int32_t col) { Stroke({{row, col}}); }
    uint8_t TileAt(int32_t row, int32_t col) const { return window->Document().image.tiles[ek::FieldIndex(row, col)]; }

    QTemporaryDir dir;
    ek::SpriteSheets sheets;
    EditorPlaces places;
    std::unique_ptr<EditorWindow> window;
};

// Position of the entry with exactly this label, or -1 if the palette has none.
int PaletteIndex(std::string_view label)
{
    for (size_t i = 0; i < std::size(ObjectPalette); ++i)
        if (ObjectPalette[i].label == label)
            return int(i);
    return -1;
}

TEST_F(EditorWindowTest, PaintUndoRedoPlaceSaveAndPlay)
{
    window->Canvas().CentreOn(50, 50);
    window->ChooseTool(Tool::Brush);
    window->ChooseTile(ek::TileWater);
    Stroke({{52, 47}, {52, 48}, {52, 49}, {52, 50}});
    for (int32_t col = 47; col <= 50; ++col)
        EXPECT_EQ(TileAt(52, col), ek::TileWater) << col;
    EXPECT_EQ(window->UndoStack().count(), 1); // the stroke is one step
    // A leading star in the title marks unsaved changes; it has to be gone after SaveTo below.
    EXPECT_TRUE(window->windowTitle().startsWith(QLatin1Char('*')));
    window->UndoStack().undo();
    EXPECT_EQ(TileAt(52, 48), ek::TileFloor0);
    window->UndoStack().redo();
    EXPECT_EQ(TileAt(52, 48), ek::TileWater);

    window->ChooseObject(PaletteIndex("Ork"));
    window->HealthBox().setValue(77);
    Click(47, 53);
    const auto orc = SlotAt(window->Document(), 47, 53);
    // Stops here if no object stands on the field, because the slot is dereferenced below.
    ASSERT_TRUE(orc.has_value());
    EXPECT_EQ(window->Document().image.objects[*orc].type, ek::TypeOrc);
    EXPECT_EQ(window->Document().image.objects[*orc].health, 77);

    // The level leaves the editor in two forms: as source text, which the level compiler
    // translates here, and further down as a finished level file, which the game's loader reads.
    // Both must hold the orc in the same slot.
    const QString source = dir.filePath(QStringLiteral("halle.lvl"));
    ASSERT_TRUE(window->SaveTo(source));
    EXPECT_FALSE(window->windowTitle().startsWith(QLatin1Char('*')));
    const ek::LevelImage compiled = levelc::CompileLevelSource(ReadAll(source), "halle.lvl");
    EXPECT_EQ(compiled.objects[*orc].type, ek::TypeOrc);

    const QString level = dir.filePath(QStringLiteral("levels/Halle.map"));
    ASSERT_TRUE(window->SaveAsLevel(level));
    auto headless = ek::MakeHeadlessGame(ek::HeadlessOptions{});
    ek::LoadLevel(headless->game, 15, level.toStdString());
    EXPECT_EQ(headless->game.w.LevelInfo.name.View(), "Neues Level");
    EXPECT_EQ(headless->game.w.TileMap[ek::FieldIndex(52, 48)], ek::TileWater);
    EXPECT_EQ(headless->game.w.ObjectTable[*orc].type, ek::TypeOrc);
}

TEST_F(EditorWindowTest, CanvasShowsTheGamesPicture)
{
    ASSERT_TRUE(window->OpenFile(QStringLiteral(EK_SOURCE_DIR "/levels/level03.lvl")));
    MapCanvas& canvas = window->Canvas();
    // The reference picture has the lighting of play, so the canvas must not show everything fully
    // lit.
    canvas.SetFullyLit(false);
    // repaint draws at once, where update would only queue the drawing, so Picture() below is
    // current.
    canvas.repaint();
    const QImage& picture = canvas.Picture();
    const int32_t width = picture.width(), height = picture.height();
    ASSERT_GT(width * height, 0);

    const std::vector<uint32_t> pixels = test::GamesPicture(3, width, height, canvas.CentreField());
    // This QImage uses the vector's memory without copying it, so pixels must live as long as
    // game. A row is width * 4 bytes, one 32-bit value per pixel.
    const QImage game(reinterpret_cast<const uchar*>(pixels.data()), width, height, width * 4, QImage::Format_RGB32);
    EXPECT_TRUE(picture == game);
}

TEST_F(EditorWindowTest, BrokenFileChangesNothing)
{
    const std::string before = WriteLevelSource(window->Document());
    const QString title = window->windowTitle();
    const QString broken = dir.filePath(QStringLiteral("kaputt.lvl"));
    std::ofstream(broken.toStdString()) << "name \"Kaputt\"\nmap\n";
    // Starts as true, so that the false expected below can only come from OpenFile.
    bool opened = true;
    const QStringList texts = AnswerBoxes(QMessageBox::Ok, [&] { opened = window->OpenFile(broken); });
    EXPECT_FALSE(opened);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("kaputt.lvl:2:"))) << texts[0].toStdString();
    EXPECT_EQ(WriteLevelSource(window->Document()), before);
    EXPECT_EQ(window->windowTitle(), title);
}

TEST_F(EditorWindowTest, ChecksListAndMarkFaults)
{
    window->Canvas().CentreOn(50, 50);
    EXPECT_TRUE(window->Problems().empty());
    window->ChooseObject(PaletteIndex("Start Spieler 2"));
    // Player 2's start moves into the room, so that the fill below reaches both starts.
    Click(47, 47);
    window->ChooseTool(Tool::Fill);
    window->ChooseTile(ek::TileLava);
    window->ChooseTool(Tool::Fill);
    Click(47, 47); // the whole room: both starts and the key on lava
    const auto& problems = window->Problems();
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().text, "Spieler 1 beginnt auf einem versperrten Feld (Zeile 50, Spalte 50)");
    EXPECT_EQ(problems.size(), CheckDocument(window->Document(), "neu.lvl").size());
    // One undo takes back the whole fill, and the list follows without being asked to check again.
    window->UndoStack().undo();
    EXPECT_TRUE(window->Problems().empty());
}

TEST_F(EditorWindowTest, AutosaveIsOfferedBack)
{
    const QString source = dir.filePath(QStringLiteral("sicher.lvl"));
    // The file is saved before the lava is painted, so the lava can later come only from the
    // autosave.
    ASSERT_TRUE(window->SaveTo(source));
    window->ChooseTile(ek::TileLava);
    window->ChooseTool(Tool::Brush);
    window->Canvas().CentreOn(50, 50);
    Click(53, 53);
    window->Autosave();
    ASSERT_TRUE(QFile::exists(window->AutosavePath()));
    window->UndoStack().setClean(); // as if the editor had crashed: nothing asks on closing
    window.reset();

    EditorWindow again(&sheets, places);
    again.show();
    AnswerBoxes(QMessageBox::Yes, [&] { EXPECT_TRUE(again.OpenFile(source)); });
    EXPECT_EQ(again.Document().image.tiles[ek::FieldIndex(53, 53)], ek::TileLava);
    // The recovered level differs from the file on disk and so counts as unsaved. Marking it clean
    // afterwards lets the window close without a question nobody would answer.
    EXPECT_FALSE(again.UndoStack().isClean());
    again.UndoStack().setClean();
}

// A stand-in for the game or the bot: writes its arguments where the test reads them, and a line of a
// table on its output.
std::string FakeProgram(const QTemporaryDir& dir, const char* name)
{
    const std::string path = dir.filePath(QString::fromUtf8(name)).toStdString();
    // The script appends its arguments, one per line, to a file named after itself with .args
    // added, so several runs add up there. Its second output line repeats the second argument,
    // which for the bot is the seed. The stream closes with the statement, before the file is made
    // executable and run.
    std::ofstream(path)
        << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args\"\necho 'level seed won'\necho \"Testspiel.map $2 won\"\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

QStringList ArgumentsOf(const std::string& program)
{
    // The split drops empty parts, such as the one after the final line break. A program that
    // never ran gives an empty list.
    return QString::fromStdString(ReadAll(QString::fromStdString(program + ".args")))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// F9 and the bot get the level as it stands, unsaved, compiled into a file the game's loader reads.
TEST_F(EditorWindowTest, TestPlayAndBotGetTheUnsavedLevel)
{
    places.gameProgram = FakeProgram(dir, "game");
    places.botProgram = FakeProgram(dir, "bot");
    // A second window is needed, because the programs must be in places before the constructor
    // receives it.
    EditorWindow w(&sheets, places);
    w.show();
    w.ChooseTile(ek::TileLava);
    w.ChooseTool(Tool::Brush);
    w.Canvas().CentreOn(50, 50);
    // Strokes on this window's canvas; Click would go to the fixture's own window.
    Stroke(w.Canvas(), {{53, 53}});
    w.PlayTest();
    // The game runs as a separate process, so its arguments are read only after it has ended, with
    // five seconds at most to do so.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.GameRunning(); }, 5000));
    const QStringList game = ArgumentsOf(places.gameProgram);
    ASSERT_GE(game.size(), 2);
    EXPECT_EQ(game[0], QStringLiteral("--level"));
    auto headless = ek::MakeHeadlessGame(ek::HeadlessOptions{});
    ek::LoadLevel(headless->game, 15, game[1].toStdString());
    EXPECT_EQ(headless->game.w.TileMap[ek::FieldIndex(53, 53)], ek::TileLava);

    QString table;
    QTimer closer;
    // RunBot does not return while its dialog is open, so a timer set up beforehand waits for the
    // runs to end, keeps the table and closes the dialog.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<BotRunDialog*>(top); d && d->isVisible() && !d->Running()) {
                table = d->Table();
                d->accept();
            }
    });
    closer.start(20);
    w.RunBot();
    // One run per seed, the table's head once.
    EXPECT_EQ(table.count(QStringLiteral("level seed won")), 1);
    for (int seed = 1; seed <= 5; ++seed)
        EXPECT_TRUE(table.contains(QStringLiteral("Testspiel.map %1 won").arg(seed))) << table.toStdString();
    const QStringList bot = ArgumentsOf(places.botProgram);
    // Five starts of the program, one for each seed, and below, the same level file that the game
    // was given.
    EXPECT_EQ(bot.count(QStringLiteral("--first-seed")), 5);
    EXPECT_TRUE(bot.contains(game[1]));
    w.UndoStack().setClean();
}

} // namespace
} // namespace editor
