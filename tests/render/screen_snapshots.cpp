// Renders the screens with the game's real sheets and levels to PNG files, to look at them the way a
// player sees them: render_snapshots OUTPUT_DIR (run in the game folder).
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "render/map_renderer.h"
#include "render/panels.h"
#include "shell/screens/load_level.h"
#include "shell/headless/headless_game.h"
#include "shell/qt/qt_text_painter.h"
#include "shell/screens/screen_ticks.h"
#include "world/light_map.h"
#include "world/messages.h"

namespace {

using namespace ek;

// The paint box, the frame, the view and the PNG share this size. Save takes the row length from
// it, so a paint box of another width would come out skewed.
constexpr int32_t Width = 640;
constexpr int32_t Height = 480;

// QImage does not copy the pixels it is given here, so they must stay alive until save has
// returned. A failed write is reported and the run goes on, with the exit code unchanged.
void Save(const ScriptedPlatform& p, const std::string& dir, const char* name)
{
    QImage image(reinterpret_cast<const uchar*>(p.PaintPixels().data()), Width, Height, Width * 4,
                 QImage::Format_RGB32);
    const std::string path = dir + "/" + name + ".png";
    if (!image.save(QString::fromStdString(path)))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// Each block in main builds its own Session, so scroll positions, players and messages of one
// screen cannot leak into the next. The text painter uses Qt's fonts, so the QGuiApplication must
// exist first.
struct Session {
    std::unique_ptr<HeadlessGame> headless =
        MakeHeadlessGame(HeadlessOptions{12345, Width, Height, Width, Height, true, ZoomAuto, MakeQtTextPainter});
    Game* game = &headless->game;
    ScriptedPlatform& platform = headless->platform;
    Session()
    {
        CreateFrame(game->frame, Width, Height);
        LoadSpriteSheets(game->sheets);
        game->w.ViewWidth = Width;
        game->w.ViewHeight = Height;
    }
};

// The tick is called directly whatever GameState says, so a screen that hands over to another is
// not followed there.
void Run(void (*tick)(Game&), Game& g, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        tick(g);
}

} // namespace

int main(int argc, char** argv)
{
    // The last argument 0 keeps a platform the user has already set. Qt reads the variable when
    // the application object is built, so this has to come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const std::string dir = argc > 1 ? argv[1] : ".";
    try {
        {
            Session s;
            s.game->w.TextScrollY = 180;
            s.game->w.StoryScrollY = 480;
            Run(TitleTick, *s.game, 1);
            Save(s.platform, dir, "title_rising");
            // At 2 the title has arrived, so this tick moves the story from 150 to 149, which is
            // below 240 and shows the second picture.
            s.game->w.TextScrollY = 2;
            s.game->w.StoryScrollY = 150;
            Run(TitleTick, *s.game, 1);
            Save(s.platform, dir, "title_story");
            s.game->w.StoryScrollY = -40;
            Run(TitleTick, *s.game, 1);
            Save(s.platform, dir, "title_story_end");
        }
        {
            Session s;
            s.game->w.TextScrollY = 380;
            // The text climbs two pixels a tick, so the three pictures are taken at 320, -80 and
            // -380, well before the hand-over at -980.
            Run(CreditsTick, *s.game, 30);
            Save(s.platform, dir, "credits_start");
            Run(CreditsTick, *s.game, 200);
            Save(s.platform, dir, "credits_middle");
            Run(CreditsTick, *s.game, 150);
            Save(s.platform, dir, "credits_end");
        }
        {
            Session s;
            Game& g = *s.game;
            g.w.Players[0].present = 1;
            g.w.Players[0].heroClass = 1;
            g.w.Players[0].name.Set("Held");
            LoadLevel(g, 1);
            Run(DrawBriefing, g, 3);
            Save(s.platform, dir, "briefing");
            // A play frame the way the one-player tick composes it.
            CentreView(g.w, 0);
            // Lights add up, so the layer is emptied first. Door states live in the same layer, so
            // UpdateDoors comes last and overwrites whatever the lights left on door fields.
            // RenderMap then reads the finished layer.
            ResetLightMap(g.w);
            UpdateTileLights(g.w);
            AddLight(g.w, g.w.ObjectTable[0].row, g.w.ObjectTable[0].col, CarriedLight);
            UpdateDoors(g.w);
            RenderMap(g.w, g.frame, g.sheets, true);
            g.w.ObjectTable[0].health = 15;
            g.w.Players[0].mana = 60;
            g.w.Players[0].hasKey = 1;
            g.w.Players[0].score = 1250;
            DrawStatusPanel(g.w, g.frame, g.sheets, 0);
            AddMessage(g.w, "Du hast einen Heiltrank gefunden.");
            AddMessage(g.w, "Der Schlüssel gehört dir!");
            DrawMessages(g.w, g.frame);
            // The screen ticks present their own picture, but this frame was composed by hand, and
            // Save reads what was presented.
            g.platform.PresentFrame(g.frame, Width, Height, 0, 0);
            Save(s.platform, dir, "play");
        }
        {
            Session s;
            s.game->w.TextScrollY = 280;
            Run(EndingTick, *s.game, 1);
            Save(s.platform, dir, "ending_start");
            Run(EndingTick, *s.game, 300);
            Save(s.platform, dir, "ending_middle");
        }
        {
            Session s;
            WorldState& w = s.game->w;
            const char* names[] = {"Siegfried Stahl", "J\xF6rg", "Ute", "Brunhild", "Ansgar"};
            // Scores run 5000, 4100, 3200, 2300, 1400 and levels 12, 10, 8, 6, 4. The other
            // entries stay empty, so the picture also shows unused rows.
            for (int k = 0; k < 5; ++k) {
                w.Hiscores[k].name.Set(names[k]);
                w.Hiscores[k].score = uint16_t(5000 - 900 * k);
                w.Hiscores[k].level = uint8_t(12 - 2 * k);
            }
            Run(HiscoreTick, *s.game, 3);
            Save(s.platform, dir, "hiscores");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
