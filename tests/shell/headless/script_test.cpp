// The script language of the headless runner: what each line becomes, and which lines are refused.
#include <gtest/gtest.h>

#include <utility>

#include "headless_script.h"
#include "menu_table.h"
#include "shell/commands/menu_items.h"
#include "world/menu_checks.h"

namespace ek {
namespace {

// One script line and the event it has to give. Members that a kind does not use stay 0 or empty
// and are compared as such where the loop reads them.
struct LineCase {
    const char* line;
    ScriptEventKind kind;
    int32_t key; // key code, character, or width
    int32_t height;
    // Empty also for a cancelled file choice, which is an event without a name.
    const char* text;
};

TEST(ScriptParser, EachEventLineBecomesItsEvent)
{
    // Key lines and character lines treat letters differently: keydown w gives the key code of the
    // capital, while char a keeps the small letter. Keys can be given by number or by name, so 17
    // and ctrl are the same key. A character is decoded from UTF-8, so the three bytes of the euro
    // sign become the one value 0x20AC, and # after char is a character and starts no comment. A
    // file name runs to the end of the line, blanks included.
    const LineCase cases[] = {
        {"3 keydown 17", ScriptEventKind::KeyDown, 17, 0, ""},
        {"3 keyup ctrl", ScriptEventKind::KeyUp, 17, 0, ""},
        {"3 keydown left", ScriptEventKind::KeyDown, 37, 0, ""},
        {"3 keydown w", ScriptEventKind::KeyDown, 'W', 0, ""},
        {"3 char a", ScriptEventKind::Char, 'a', 0, ""},
        {"3 char ä", ScriptEventKind::Char, 0xE4, 0, ""},
        {"3 char €", ScriptEventKind::Char, 0x20AC, 0, ""},
        {"3 char \\r", ScriptEventKind::Char, 13, 0, ""},
        {"3 char \\\\", ScriptEventKind::Char, '\\', 0, ""},
        {"3 char space", ScriptEventKind::Char, ' ', 0, ""},
        {"3 char #", ScriptEventKind::Char, '#', 0, ""},
        {"3 click", ScriptEventKind::Click, 0, 0, ""},
        {"3 menu AbortToTitle", ScriptEventKind::Menu, 0, 0, "AbortToTitle"},
        {"3 menu AbbrechenzumIntro1", ScriptEventKind::Menu, 0, 0, "AbbrechenzumIntro1"},
        {"3 resize 800 600", ScriptEventKind::Resize, 800, 600, ""},
        {"3 close", ScriptEventKind::Close, 0, 0, ""},
        {"3 file saves/mein spiel.sav", ScriptEventKind::File, 0, 0, "saves/mein spiel.sav"},
        {"3 file cancel", ScriptEventKind::File, 0, 0, ""},
    };
    for (const LineCase& c : cases) {
        Script s;
        std::string error;
        // Fatal, as is the count below, because the first event is read right after and would not
        // exist for a refused line.
        ASSERT_TRUE(ParseScript(c.line, s, error)) << c.line << ": " << error;
        ASSERT_EQ(s.events.size(), 1u) << c.line;
        const ScriptEvent& e = s.events[0];
        EXPECT_EQ(e.tick, 3) << c.line;
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_EQ(e.text, c.text) << c.line;
        // The expected number sits in one column but belongs to a different member depending on
        // the kind. Kinds without a key end in the last branch, where the key has to be 0.
        if (c.kind == ScriptEventKind::Char)
            EXPECT_EQ(int32_t(e.character), c.key) << c.line;
        else if (c.kind == ScriptEventKind::Resize)
            EXPECT_EQ(std::make_pair(e.width, e.height), std::make_pair(c.key, c.height)) << c.line;
        else
            EXPECT_EQ(e.key, c.key) << c.line;
    }
}

TEST(ScriptParser, AnswersAndNewGameSettings)
{
    Script s;
    std::string error;
    // The deathmatch line is split over two literals that the compiler joins, so the script has
    // five lines and gives five events. Quotes hold a name with a blank together.
    ASSERT_TRUE(ParseScript("0 answer yes\n"
                            "0 answer no\n"
                            "1 newgame players=deathmatch name1=\"Sir Kai\" name2=Anja class1=kriegerin "
                            "class2=krieger map=eigene.map\n"
                            "2 newgame players=coop map=none\n"
                            "2 newgame cancel\n",
                            s, error))
        << error;
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_TRUE(s.events[0].yes);
    EXPECT_FALSE(s.events[1].yes);
    // A reference into the event list, valid as long as the script is not parsed into again.
    const NewGameSettings& dm = s.events[2].settings;
    EXPECT_TRUE(s.events[2].ok);
    EXPECT_EQ(dm.kind, NewGameSettings::Deathmatch);
    EXPECT_EQ(dm.name1, "Sir Kai");
    EXPECT_EQ(dm.name2, "Anja");
    // The class word also decides the hero's sex: kriegerin for player 1 gives false, krieger for
    // player 2 gives true.
    EXPECT_FALSE(dm.maleHero1);
    EXPECT_TRUE(dm.maleHero2);
    // A map name both switches to an own level and becomes its label, while map=none in the next
    // event leaves the switch off.
    EXPECT_TRUE(dm.ownLevel);
    EXPECT_EQ(dm.mapLabel, "eigene.map");
    EXPECT_EQ(s.events[3].settings.kind, NewGameSettings::Cooperative);
    EXPECT_FALSE(s.events[3].settings.ownLevel);
    // Cancelling is still an event of its own, told from accepted settings by this flag alone.
    EXPECT_FALSE(s.events[4].ok);
}

// Pads under SDL's names for buttons and axes; the zoom as the menu offers it.
TEST(ScriptParser, ZoomAndPadLines)
{
    // A case fills in the zoom or the pad event, according to its kind, and the other member is a
    // filler that the loop does not compare. The axis cases use both ends of the signed 16-bit
    // range, -32768 and 32767.
    const struct {
        const char* line;
        ScriptEventKind kind;
        uint8_t zoom;
        PadEvent pad;
    } cases[] = {
        {"3 zoom auto", ScriptEventKind::Zoom, ZoomAuto, {}},
        {"3 zoom 4", ScriptEventKind::Zoom, 4, {}},
        {"3 pad 1 attach", ScriptEventKind::Pad, 0, {PadEvent::Attach, 1, 0, 0}},
        {"3 pad 2 detach", ScriptEventKind::Pad, 0, {PadEvent::Detach, 2, 0, 0}},
        {"3 pad 1 down a", ScriptEventKind::Pad, 0, {PadEvent::ButtonDown, 1, uint8_t(PadButton::A), 0}},
        {"3 pad 1 up dpup", ScriptEventKind::Pad, 0, {PadEvent::ButtonUp, 1, uint8_t(PadButton::DpadUp), 0}},
        {"3 pad 2 down rightshoulder",
         ScriptEventKind::Pad,
         0,
         {PadEvent::ButtonDown, 2, uint8_t(PadButton::RightShoulder), 0}},
        {"3 pad 1 axis lefty -32768", ScriptEventKind::Pad, 0, {PadEvent::Axis, 1, uint8_t(PadAxis::LeftY), -32768}},
        {"3 pad 1 axis righttrigger 32767",
         ScriptEventKind::Pad,
         0,
         {PadEvent::Axis, 1, uint8_t(PadAxis::TriggerRight), 32767}},
    };
    for (const auto& c : cases) {
        Script s;
        std::string error;
        ASSERT_TRUE(ParseScript(c.line, s, error)) << c.line << ": " << error;
        ASSERT_EQ(s.events.size(), 1u) << c.line;
        const ScriptEvent& e = s.events[0];
        EXPECT_EQ(e.kind, c.kind) << c.line;
        // Leaves before the pad comparisons, which mean nothing for a zoom line.
        if (c.kind == ScriptEventKind::Zoom) {
            EXPECT_EQ(e.zoom, c.zoom) << c.line;
            continue;
        }
        EXPECT_EQ(e.pad.kind, c.pad.kind) << c.line;
        EXPECT_EQ(e.pad.pad, c.pad.pad) << c.line;
        EXPECT_EQ(e.pad.control, c.pad.control) << c.line;
        EXPECT_EQ(e.pad.value, c.pad.value) << c.line;
    }
}

TEST(ScriptParser, KeyMapAndVolumeLines)
{
    // Scripts count players from 1 and events from 0, so keymap 2 gives player 1. A single digit
    // means the key with that digit, so 7 becomes the character code 55, whereas the longer number
    // 100 is taken as the key code itself.
    const struct {
        const char* line;
        int player;
        PlayerAction action;
        int32_t key;
    } keys[] = {
        {"3 keymap 2 sword x", 1, PlayerAction::Sword, 'X'},     {"3 keymap 1 cast ctrl", 0, PlayerAction::Cast, 17},
        {"3 keymap 1 forward 7", 0, PlayerAction::Forward, '7'}, {"3 keymap 2 spell ,", 1, PlayerAction::Spell, 188},
        {"3 keymap 1 back 100", 0, PlayerAction::Back, 100},
    };
    for (const auto& c : keys) {
        Script s;
        std::string error;
        ASSERT_TRUE(ParseScript(c.line, s, error)) << c.line << ": " << error;
        // Unlike the index operator, at() throws on an empty list, so a line that gave no event
        // fails the test instead of reading past the end.
        const ScriptEvent& e = s.events.at(0);
        EXPECT_EQ(e.kind, ScriptEventKind::KeyMap) << c.line;
        EXPECT_EQ(e.player, c.player) << c.line;
        EXPECT_EQ(e.action, c.action) << c.line;
        EXPECT_EQ(e.key, c.key) << c.line;
    }
    Script s;
    std::string error;
    // The second line has no line end and still has to count. The loudness of 0 is accepted here,
    // and 101 is refused below.
    ASSERT_TRUE(ParseScript("3 volume music 50\n4 volume effects 0", s, error)) << error;
    EXPECT_EQ(s.events.at(0).kind, ScriptEventKind::Volume);
    EXPECT_EQ(s.events.at(0).channel, VolumeChannel::Music);
    EXPECT_EQ(s.events.at(0).percent, 50);
    EXPECT_EQ(s.events.at(1).channel, VolumeChannel::Effects);
    EXPECT_EQ(s.events.at(1).percent, 0);
    // One mistake per line: a third player, an unknown action, a missing key, a key code out of
    // range, a word too many, a loudness above 100, an unknown channel and a missing loudness.
    for (const char* bad : {"3 keymap 3 sword x", "3 keymap 1 jump x", "3 keymap 1 sword", "3 keymap 1 sword 255",
                            "3 keymap 1 sword x y", "3 volume music 101", "3 volume speech 50", "3 volume music"})
        EXPECT_FALSE(ParseScript(bad, s, error)) << bad;
}

TEST(ScriptParser, EventsAreOrderedByTickKeepingTheLineOrderWithinATick)
{
    Script s;
    std::string error;
    // Comments and blank lines give no event but still count as lines. Tick 5 comes first in the
    // text and tick 2 later, once with a carriage return before its line end, which must not
    // become part of the character.
    ASSERT_TRUE(
        ParseScript("# a comment\n\n5 keydown 38\n  # indented comment\n2 char b\r\n5 keyup 38\n2 click\n", s, error))
        << error;
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].line, 5);
    EXPECT_EQ(s.events[1].line, 7);
    EXPECT_EQ(s.events[2].line, 3);
    EXPECT_EQ(s.events[3].line, 6);
}

TEST(ScriptParser, BadLinesAreRefusedWithTheirLineNumber)
{
    // The entries without a remark have a wrong value, a missing one or an unclosed quote. 40000
    // is beyond the 16-bit range of an axis, and 5 is one more than the zoom of 4 accepted above.
    const char* bad[] = {
        "x click",         // no tick
        "-1 click",        // negative tick
        "4",               // no event
        "4 jump",          // unknown event
        "4 menu Neu",      // unknown menu item
        "4 menu GameMenu", // a menu, not an item
        "4 keydown 256",   // key code out of range
        "4 keydown",       // missing key
        "4 char ab",       // two characters
        "4 char",          // none
        "4 char \xC3",     // broken UTF-8
        "4 click now",     // extra words
        "4 resize 800",    // missing height
        "4 answer maybe",
        "4 file",
        "4 newgame players=3",
        "4 newgame class1=zauberer",
        "4 newgame colour=red",
        "4 newgame name1=\"open",
        "4 zoom 5",
        "4 zoom",
        "4 pad 1",
        "4 pad 1 down",
        "4 pad 1 down trigger", // not SDL's name
        "4 pad 1 axis leftx",
        "4 pad 1 axis leftx 40000",
        "4 pad 1 attach now",
        "4 pad x attach",
    };
    for (const char* line : bad) {
        Script s;
        std::string error;
        // The bad line stands third, after a valid event and a comment, so its number can be right
        // only if comments are counted. The valid line after it must not rescue the script.
        const std::string text = std::string("0 click\n# fine so far\n") + line + "\n9 click\n";
        EXPECT_FALSE(ParseScript(text, s, error)) << line;
        // The position 0 makes this a test of the prefix, so the message has to begin with the
        // line number.
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << line << " gave: " << error;
        EXPECT_TRUE(s.events.empty()) << line;
    }
}

// Every item under the form's old component name, as the golden scripts name it, and under its name by
// meaning: both reach the item's one command.
TEST(MenuNames, OldAndNewNamesReachTheSameCommand)
{
    // The old component name comes first and the name by meaning second. An item that gets a new
    // name needs its pair here, or nothing in this test notices when old scripts stop reaching it.
    const std::pair<const char*, const char*> names[] = {
        {"Neu1", "NewGame"},
        {"Laden1", "LoadGame"},
        {"Speichern1", "SaveGame"},
        {"AbbrechenzumIntro1", "AbortToTitle"},
        {"Hiscoresansehen1", "Hiscores"},
        {"Beenden1", "Quit"},
        {"Vollbildanaus1", "FullScreen"},
        {"VieleDetails1", "ManyDetails"},
        {"WenigeDetails1", "FewDetails"},
        {"Sound1", "Sound"},
        {"Musik1", "Music"},
        {"Bedienung1", "ControlsHelp"},
        {"Tips1", "TipsHelp"},
        {"Technisches1", "TechnicalHelp"},
        {"Autor1", "AuthorHelp"},
        {"Info1", "About"},
        {"Automatisch1", "ZoomAutomatic"},
        {"DirekteSteuerung1", "DirectSteering"},
        {"HeldenHinterMauern1", "HeroOutlines"},
        {"Tastenbelegung1", "ChooseControls"},
        {"Lautstaerke1", "ChooseVolumes"},
    };
    for (const auto& [old, now] : names) {
        // Needed before the comparison, because two unknown names would both give a null pointer
        // and count as equal.
        EXPECT_NE(FindMenuHandler(now), nullptr) << now;
        EXPECT_EQ(FindMenuHandler(old), FindMenuHandler(now)) << old << " and " << now;
    }
    // Ties the lookup by name to the command stored in the menu table, so the pairs above cannot
    // agree on a handler that the table does not use. The item is dereferenced unchecked, so
    // NewGame has to stay in the table.
    EXPECT_EQ(FindMenuHandler("NewGame"), FindMenuItem("NewGame")->command);
}

} // namespace
} // namespace ek
