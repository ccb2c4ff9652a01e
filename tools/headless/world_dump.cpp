/*
 * Turns a game state and the record of a scripted run into one JSON text. Every helper appends to
 * the same JsonWriter, so the order of the calls is the order of the output, and each begin needs
 * its matching end before the caller goes on. Helpers write a key with its value, except those for
 * a single object or player, which write a bare value into an array the caller has opened. World
 * members land directly in the root object, followed by a digest computed from that same world,
 * while the platform, audio and key data are gathered in one nested object.
 */
#include "world_dump.h"

#include "digest_file.h"
#include "json_writer.h"
#include "world/cp1252.h"
#include "world/menu_checks.h"
#include "world/world_digest.h"

namespace ek {
namespace {

// Game texts are held as Windows-1252 and JSON wants UTF-8, so the bytes are converted on the way
// out. N is deduced, which lets one function serve texts of different capacity.
template <int N>
void WriteText(JsonWriter& j, std::string_view key, const CountedString<N>& s)
{
    j.Key(key);
    j.String(Cp1252ToUtf8(s.View()));
}

// Narrower integers widen to int64_t without loss, and a bool passed here comes out as 0 or 1, not
// as true or false. Large unsigned 64-bit values would turn negative, so they must not go this
// way.
void WriteField(JsonWriter& j, std::string_view key, int64_t v)
{
    j.Key(key);
    j.Number(v);
}

// Taking the array by reference lets its length come from the type, so it cannot disagree with the
// data; a plain pointer would not compile.
template <typename T, size_t N>
void WriteNumbers(JsonWriter& j, std::string_view key, const T (&values)[N])
{
    j.Key(key);
    j.BeginArray();
    for (const T& v : values)
        j.Number(v);
    j.EndArray();
}

// Writes a value without a key, so it belongs inside an open array or right after a Key. A member
// added to GameObject shows up in the dump only once it gets a line here.
void WriteObject(JsonWriter& j, const GameObject& o)
{
    j.BeginObject(false);
    WriteField(j, "reserved", o.reserved);
    WriteField(j, "x", o.x);
    WriteField(j, "y", o.y);
    WriteField(j, "active", o.active);
    WriteField(j, "walkPhase", o.walkPhase);
    WriteField(j, "stepCount", o.stepCount);
    WriteField(j, "health", o.health);
    WriteField(j, "strength", o.strength);
    WriteField(j, "row", o.row);
    WriteField(j, "col", o.col);
    WriteField(j, "destX", o.destX);
    WriteField(j, "destY", o.destY);
    WriteField(j, "frame", o.frame);
    WriteField(j, "type", o.type);
    WriteField(j, "cooldown", o.cooldown);
    WriteField(j, "target", o.target);
    j.EndObject();
}

void WritePlayer(JsonWriter& j, const PlayerState& p)
{
    j.BeginObject(false);
    WriteField(j, "mana", p.mana);
    WriteField(j, "walk", p.walk);
    WriteField(j, "stairsDelay", p.stairsDelay);
    WriteField(j, "spell", p.spell);
    WriteField(j, "score", p.score);
    WriteField(j, "hasKey", p.hasKey);
    WriteField(j, "heroClass", p.heroClass);
    WriteField(j, "present", p.present);
    WriteText(j, "name", p.name);
    j.EndObject();
}

void WriteLevelInfo(JsonWriter& j, const struct LevelInfo& l)
{
    j.Key("LevelInfo");
    j.BeginObject();
    WriteText(j, "name", l.name);
    j.Key("briefing");
    j.BeginArray(true);
    // Blank lines are written too, so an entry's position is its line number in the briefing.
    for (const LevelText& line : l.briefing)
        j.String(Cp1252ToUtf8(line.View()));
    j.EndArray();
    WriteText(j, "footer", l.footer);
    j.EndObject();
}

void WriteHiscoreTable(JsonWriter& j, const HiscoreEntry (&table)[HiscoreEntries])
{
    j.Key("Hiscores");
    j.BeginArray(true);
    // Rows keep the order of the table; nothing is sorted or left out.
    for (const HiscoreEntry& e : table) {
        j.BeginObject(false);
        WriteText(j, "name", e.name);
        WriteField(j, "score", e.score);
        WriteField(j, "level", e.level);
        j.EndObject();
    }
    j.EndArray();
}

void WriteWorld(JsonWriter& j, const WorldState& w)
{
    WriteNumbers(j, "KeyState", w.KeyState);
    WriteField(j, "ViewX", w.ViewX);
    WriteField(j, "ViewY", w.ViewY);
    WriteField(j, "ViewWidth", w.ViewWidth);
    WriteField(j, "ViewHeight", w.ViewHeight);
    // The map goes out as a flat list: a field's entry is found at its field index, not by a row
    // and column pair.
    WriteNumbers(j, "TileMap", w.TileMap);
    WriteNumbers(j, "LightMap", w.LightMap);
    j.Key("ObjectTable");
    j.BeginArray(true);
    // Slots with active 0 are written as well. That keeps the array index equal to the slot
    // number, which is what an object's target refers to.
    for (const GameObject& o : w.ObjectTable)
        WriteObject(j, o);
    j.EndArray();
    j.Key("MessageLine");
    j.BeginArray(true);
    for (const MessageText& line : w.MessageLine)
        j.String(Cp1252ToUtf8(line.View()));
    j.EndArray();
    WriteField(j, "FrameCounter", w.FrameCounter);
    WriteField(j, "MessageTimer", w.MessageTimer);
    WriteField(j, "GameState", w.GameState);
    WriteField(j, "LevelNumber", w.LevelNumber);
    j.Key("Players");
    j.BeginArray(true);
    for (const PlayerState& p : w.Players)
        WritePlayer(j, p);
    j.EndArray();
    WriteField(j, "FollowedSlot", w.FollowedSlot);
    WriteField(j, "TextScrollY", w.TextScrollY);
    WriteText(j, "PendingSound", w.PendingSound);
    WriteField(j, "PendingPriority", w.PendingPriority);
    WriteField(j, "AboutPending", w.AboutPending);
    WriteField(j, "MusicSwitching", w.MusicSwitching);
    WriteText(j, "CheatBuffer", w.CheatBuffer);
    WriteField(j, "CheatTimeout", w.CheatTimeout);
    WriteField(j, "DebugMode", w.DebugMode);
    WriteField(j, "Deathmatch", w.Deathmatch);
    WriteField(j, "StoryScrollY", w.StoryScrollY);
    WriteField(j, "GameOverTimer", w.GameOverTimer);
    WriteLevelInfo(j, w.LevelInfo);
    WriteHiscoreTable(j, w.Hiscores);
    // 64-bit values do not survive JSON's doubles; hex text does.
    j.Key("Random");
    j.BeginObject(false);
    j.Key("state");
    j.String(FormatHex64(w.Random.state));
    j.Key("inc");
    j.String(FormatHex64(w.Random.inc));
    j.EndObject();
}

// The sounds kept, and under countKey how many there were in all, also past what the record keeps.
template <typename Record>
void WriteSounds(JsonWriter& j, std::string_view key, std::string_view countKey, const Record& sounds)
{
    // Record may be any type that offers Count() and iterates over PlayedSound, so effects and
    // music share this code.
    WriteField(j, countKey, sounds.Count());
    j.Key(key);
    j.BeginArray(true);
    for (const PlayedSound& s : sounds) {
        j.BeginObject(false);
        j.Key("file");
        j.String(s.file);
        WriteField(j, "tick", s.tick);
        j.EndObject();
    }
    j.EndArray();
}

// The player's own keys by action (virtual-key codes) and the pads' buttons by SDL's names.
void WriteKeyMap(JsonWriter& j, const KeyMap& m)
{
    j.Key("keymap");
    j.BeginObject();
    for (int p = 0; p < 2; ++p) {
        j.Key(p == 0 ? "player1" : "player2");
        j.BeginObject(false);
        // The action number doubles as the column in keys, so the cast and the lookup must stay in
        // step.
        for (int a = 0; a < ActionCount; ++a)
            WriteField(j, ActionName(PlayerAction(a)), m.keys[p][a]);
        j.EndObject();
    }
    // Only two names are provided, so a MappedPads above 2 would write the key pad2 more than
    // once.
    for (int pad = 0; pad < MappedPads; ++pad) {
        j.Key(pad == 0 ? "pad1" : "pad2");
        j.BeginObject(false);
        for (int i = 0; i < PadActionCount; ++i) {
            // The index i counts the actions a pad can trigger and is not itself an action number;
            // PadActions translates it. With i = 0, the button in padButtons[pad][0] is listed
            // under the name of PadActions[0].
            j.Key(ActionName(PadActions[i]));
            j.String(PadButtonName(PadButton(m.padButtons[pad][i])));
        }
        j.EndObject();
    }
    j.EndObject();
}

void WriteVolume(JsonWriter& j, const Volumes& v)
{
    j.Key("volume");
    j.BeginObject(false);
    WriteField(j, "effects", v.effects);
    WriteField(j, "music", v.music);
    j.EndObject();
}

void WriteShell(JsonWriter& j, const ScriptedPlatform& p, const ScriptedAudio& a, const KeyMap& keys)
{
    j.Key("shell");
    j.BeginObject();
    WriteField(j, "tick", p.Tick());
    j.Key("caption");
    j.String(p.caption);
    j.Key("appTitle");
    j.String(p.appTitle);
    j.Key("checks");
    j.BeginObject(false);
    j.Key("vieleDetails");
    j.Bool(p.checks.manyDetails);
    j.Key("wenigeDetails");
    j.Bool(p.checks.fewDetails);
    j.Key("sound");
    j.Bool(p.checks.sound);
    j.Key("musik");
    j.Bool(p.checks.music);
    j.Key("directSteering");
    j.Bool(p.checks.directSteering);
    j.Key("zoom");
    // The value is either the text "auto" or a number, so a reader has to accept both types.
    if (p.checks.zoom == ZoomAuto)
        j.String("auto");
    else
        j.Number(p.checks.zoom);
    j.EndObject();
    WriteField(j, "zoomFactor", p.ZoomFactor());
    j.Key("timerRunning");
    j.Bool(p.timerRunning);
    j.Key("fullScreen");
    j.Bool(p.fullScreen);
    j.Key("closeRequested");
    j.Bool(p.closeRequested);
    // Goes out as a number, unlike the flags before it.
    WriteField(j, "aboutShown", p.aboutShown);
    j.Key("helpLines");
    j.BeginArray(true);
    for (const std::string& line : p.helpLines)
        j.String(line);
    j.EndArray();
    j.Key("windows");
    j.BeginArray(true);
    for (const ShownWindow& s : p.windows) {
        j.BeginObject(false);
        j.Key("kind");
        j.String(WindowKindName(s.kind));
        j.Key("text");
        j.String(s.text);
        j.Key("caption");
        j.String(s.caption);
        WriteField(j, "tick", s.tick);
        j.Key("answered");
        j.Bool(s.answered);
        j.EndObject();
    }
    j.EndArray();
    WriteSounds(j, "sounds", "soundCount", a.effects);
    WriteSounds(j, "music", "musicCount", a.music);
    WriteKeyMap(j, keys);
    WriteVolume(j, a.volumes);
    j.EndObject();
}

} // namespace

std::string DumpWorldJson(const WorldState& w, const ScriptedPlatform& p, const ScriptedAudio& a, const KeyMap* keys)
{
    JsonWriter j;
    j.BeginObject();
    WriteWorld(j, w);
    // The digest covers the world alone: two runs may agree on it and still differ in what stands
    // under shell.
    j.Key("Digest");
    j.String(FormatHex64(WorldDigest(w)));
    // A null keys selects the default map. If the choice yields a temporary, it lives until
    // WriteShell returns, which is long enough for the reference passed.
    WriteShell(j, p, a, keys ? *keys : DefaultKeyMap());
    j.EndObject();
    // Text() is taken after the root object is closed; any earlier the JSON would be unfinished.
    return j.Text();
}

} // namespace ek
