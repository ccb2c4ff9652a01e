// ek-fuzz-seeds: writes the fuzz targets' starting inputs into OUT/<target>/: the shipped levels and the
// user map, save games made by playing levels for a while, hiscore files, each followed by some play
// actions (the maps and saves also by openers of a few chosen ones); and every regression input of
// fuzz/regressions/<target>/*.hex decoded. Runs in the game folder.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hex_text.h"
#include "play_actions.h"
#include "shell/error_guard.h"
#include "shell/input/window_events.h"
#include "shell/input/input.h"
#include "shell/screens/load_level.h"
#include "shell/files/save_game.h"
#include "shell/headless/headless_game.h"
#include "shell/screens/timer_tick.h"
#include "net/packets.h"
#include "world/hiscores.h"
#include "world/io_error.h"
#include "world/level_file.h"
#include "world/random.h"
#include "world/safe_file.h"
#include "world/save_file.h"

namespace fs = std::filesystem;

namespace {

// RandomActions returns this many bytes, and WriteOpenerSeeds cuts its tail from them, so
// OpenerTailBytes must stay at or below this value or the tail would run past the end of the
// vector.
constexpr int ActionBytes = 300;
constexpr int OpenerTailBytes = 24;
constexpr int SaveAfterTicks = 40;

// The same seed gives the same bytes, so a rebuilt corpus gets the same actions for the same
// input.
std::vector<uint8_t> RandomActions(uint64_t seed)
{
    ek::RandomState r;
    ek::SeedRandom(r, seed);
    std::vector<uint8_t> bytes;
    for (int i = 0; i < ActionBytes; ++i)
        bytes.push_back(uint8_t(ek::RandomBelow(r, 256)));
    return bytes;
}

// Takes the bytes by value because the actions are appended to that copy and the caller goes on
// using its own. The loader targets split an input at a fixed length, so the file part must have
// its full size; behind a shorter one the first actions would be read as part of the file.
void WriteSeed(const fs::path& dir, const std::string& name, std::vector<uint8_t> bytes, uint64_t actionSeed)
{
    const std::vector<uint8_t> actions = RandomActions(actionSeed);
    bytes.insert(bytes.end(), actions.begin(), actions.end());
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// One packet of every kind as the two machines send them, as they are: a packet takes no action bytes.
void WritePacketSeeds(const fs::path& dir)
{
    ek::net::InputsPacket inputs;
    inputs.sendTime = 1000;
    inputs.echoTime = 900;
    inputs.inputAck = 12;
    inputs.digestAck = 10;
    // Three inputs from tick 11 cover ticks 11, 12 and 13, so inputs[2] below, with the typed
    // letters, belongs to tick 13. inputs[1] keeps its defaults.
    inputs.firstTick = 11;
    inputs.inputCount = 3;
    inputs.inputs[0].keys = ek::net::ForwardBit;
    inputs.inputs[2].typedCount = 2;
    inputs.inputs[2].typed[0] = 'h';
    inputs.inputs[2].typed[1] = 'o';
    // Two digests from tick 9 cover ticks 9 and 10; the second keeps its default value.
    inputs.firstDigestTick = 9;
    inputs.digestCount = 2;
    inputs.digests[0] = 0x1234;
    ek::net::StartPacket start;
    start.names[0] = "Wirt";
    start.names[1] = "Gast";
    // A short filler in place of a level: the packet target decodes and encodes the packet again
    // but loads no map from it.
    start.ownLevel.assign(64, 7);
    const ek::net::Packet packets[] = {
        inputs,
        ek::net::HelloPacket{ek::net::ProtocolVersion, "1.0", 1, 99, "Gast", 0},
        start,
        ek::net::CommandPacket{40, ek::net::CommandKind::StairsYes, 1},
        ek::net::WorldRequestPacket{40},
        ek::net::WorldPacket{40, std::vector<uint8_t>(300, 1)},
        ek::net::ByePacket{"Spiel verlassen"},
    };
    fs::create_directories(dir);
    // Numbers the files in array order, packet0 to packet6, so a packet inserted in the middle
    // renames those after it.
    int n = 0;
    for (const ek::net::Packet& p : packets) {
        const std::vector<uint8_t> bytes = ek::net::EncodePacket(p);
        std::ofstream(dir / ("packet" + std::to_string(n++)), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
}

// The loader targets play a dozen ticks of each input, so beside its random play every level and save
// comes with openers that reach in those ticks what a long play reaches by chance: blows and casts,
// every spell, the cheats, a jump to another level and to the ending, a second player and a deathmatch
// (the first action byte chooses them on a map: odd for two players, 3 mod 4 for a deathmatch).
struct Opener {
    // Becomes the end of the file name, as in "level3.map-fight", so two openers with one name
    // would overwrite each other.
    const char* name;
    std::vector<ek::PlayAction> actions;
};

ek::PlayAction Act(ek::PlayActionKind kind, int key = 0)
{
    ek::PlayAction a;
    a.kind = kind;
    a.key = uint8_t(key);
    return a;
}

// The key is a place in the play keys' order below, not a key code: 0 to 5 are the first player's,
// 6 to 11 the second's, so the second player's forward is 6 + 2 = 8.
ek::PlayAction Down(int key) { return Act(ek::PlayActionKind::KeyDown, key); }
ek::PlayAction Up(int key) { return Act(ek::PlayActionKind::KeyUp, key); }
ek::PlayAction Wait() { return Act(ek::PlayActionKind::None); }
ek::PlayAction Spell() { return Act(ek::PlayActionKind::NextSpell1); }

// Copies exactly two characters, so a one-digit level needs its leading zero, as in "03". Cheats
// other than the level jump carry the default "01".
ek::PlayAction Cheat(ek::CheatCode code, const char* jump = "01")
{
    ek::PlayAction a = Act(ek::PlayActionKind::Cheat);
    a.cheat = code;
    a.jump[0] = jump[0];
    a.jump[1] = jump[1];
    return a;
}

// The openers put this ahead of the level jump, so that the answer is there before the game asks
// whether to leave the running level.
ek::PlayAction Yes()
{
    ek::PlayAction a = Act(ek::PlayActionKind::Answer);
    a.yes = true;
    return a;
}

// The play keys' order: each player's turn left, turn right, forward, backward, cast, sword.
constexpr int Right1 = 1, Forward1 = 2, Back1 = 3, Cast1 = 4, Sword1 = 5, Forward2 = 8, Cast2 = 10, Sword2 = 11;

// On a map the first byte of an opener is both the choice of players and the start of its first
// action, because level_loader reads in.actions[0] and then plays the same bytes. Putting another
// action in front of "two" or "deathmatch" can therefore change the mode they run in. The "ending"
// opener jumps to 16, one past the last level.
std::vector<Opener> Openers()
{
    using ek::CheatCode;
    return {
        {"fight",
         {Down(Forward1), Down(Sword1), Wait(), Up(Sword1), Down(Cast1), Wait(), Up(Cast1), Down(Right1), Wait(),
          Down(Sword1), Wait(), Up(Sword1)}},
        {"spells",
         {Spell(), Down(Cast1), Spell(), Wait(), Spell(), Wait(), Spell(), Wait(), Spell(), Wait(), Up(Cast1), Wait()}},
        {"cheats",
         {Cheat(CheatCode::Megacheat), Cheat(CheatCode::Transformation), Cheat(CheatCode::DebugMode), Down(Cast1),
          Wait(), Cheat(CheatCode::Purge), Down(Forward1), Wait(), Up(Cast1), Wait()}},
        {"jump",
         {Yes(), Cheat(CheatCode::LevelJump, "03"), Wait(), Down(Forward1), Down(Cast1), Wait(), Up(Cast1), Wait()}},
        {"ending", {Yes(), Cheat(CheatCode::LevelJump, "16"), Wait(), Wait(), Wait(), Wait()}},
        {"two",
         {Down(Right1), Down(Forward2), Down(Sword2), Down(Cast2), Wait(), Up(Cast2), Down(Forward1), Wait(),
          Up(Sword2), Wait()}},
        {"deathmatch",
         {Down(Back1), Down(Forward2), Down(Sword2), Wait(), Down(Cast2), Down(Cast1), Wait(), Up(Cast2), Wait()}},
    };
}

std::vector<uint8_t> OpenerBytes(const Opener& o)
{
    std::vector<uint8_t> bytes;
    for (const ek::PlayAction& a : o.actions) {
        // Room for three bytes, so no action may encode to more. The returned length decides how
        // many are kept, as actions may differ in size.
        uint8_t encoded[3];
        const int n = ek::EncodePlayAction(a, encoded);
        bytes.insert(bytes.end(), encoded, encoded + n);
    }
    return bytes;
}

// The file followed by each opener, then a little random play.
void WriteOpenerSeeds(const fs::path& dir, const std::string& name, const std::vector<uint8_t>& file,
                      uint64_t actionSeed)
{
    for (const Opener& o : Openers()) {
        std::vector<uint8_t> bytes = file;
        const std::vector<uint8_t> opener = OpenerBytes(o);
        bytes.insert(bytes.end(), opener.begin(), opener.end());
        // With the seed WriteSeed got for the same file, these 24 bytes are the beginning of that
        // file's random play.
        const std::vector<uint8_t> tail = RandomActions(actionSeed);
        bytes.insert(bytes.end(), tail.begin(), tail.begin() + OpenerTailBytes);
        fs::create_directories(dir);
        std::ofstream(dir / (name + "-" + o.name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
}

// A save game as the menu would write it: the level played for a few seconds with keys held.
std::vector<uint8_t> PlayedSave(int level, bool twoPlayers)
{
    // Both this and the world's random state below are given the level number, so the play does
    // not depend on a seed taken from the clock.
    const auto h = ek::MakeHeadlessGame(ek::HeadlessOptions{uint64_t(level), 320, 240, 320, 240, true});
    ek::Game* g = &h->game;
    ek::SeedRandom(g->w.Random, uint64_t(level));
    ek::CreateFrame(g->frame, 320, 240);
    ek::LoadSpriteSheets(g->sheets);
    ek::OnWindowResize(*g);
    g->w.Players[0].present = 1;
    g->w.Players[1].present = twoPlayers ? 1 : 0;
    // Level 1 is loaded in every case, so levels 8 and 15 are loaded over a world that already
    // holds a game; for level 1 itself the second load is skipped.
    ek::LoadLevel(*g, 1);
    if (level > 1)
        ek::LoadLevel(*g, uint8_t(level));
    ek::OnCharacter(*g, U' ');
    // Neither key is let go, so both stay down through all 40 ticks.
    ek::OnKeyDown(*g, 38);
    ek::OnKeyDown(*g, 18);
    for (int t = 0; t < SaveAfterTicks; ++t) {
        // The clock is set by hand, one step per timer call, so the play does not hang on real
        // time.
        h->platform.SetTick(t);
        ek::RunGuarded(*g, [&] { ek::OnTimer(*g); });
    }
    return ek::EncodeSaveGame(g->w);
}

// Goes through the game's own writer and reads the file back, so the seed has the layout the game
// writes. Every call uses the same scratch file, which main removes after the last one. With
// purged set, the table stays as ResetHiscores left it.
std::vector<uint8_t> HiscoreFile(const fs::path& scratch, bool purged)
{
    auto w = std::make_unique<ek::WorldState>();
    ek::ResetHiscores(*w);
    // One byte of this name lies above 127, so the seeds include a name that is not plain ASCII.
    w->Players[0].name.Set("Gr\xfc"
                           "nwald");
    w->Players[1].name.Set("Anna");
    if (!purged) {
        // Score and level have to be in place before InsertHiscore enters the result of player 0.
        w->Players[0].score = 5000;
        w->LevelNumber = 7;
        ek::InsertHiscore(*w, 0);
    }
    const std::string path = (scratch / "hiscore.ek").string();
    ek::WriteHiscores(*w, path);
    return ek::ReadFilePrefix(path, ek::HiscoreFileBytes);
}

// Returns how many files were refused. A missing folder counts as no failure, and a bad file is
// reported and passed over so the others are still written. The name of each subfolder is the name
// of the target its inputs go to.
int DecodeRegressions(const fs::path& from, const fs::path& out)
{
    int failures = 0;
    if (!fs::is_directory(from))
        return 0;
    for (const fs::directory_entry& target : fs::directory_iterator(from)) {
        if (!target.is_directory())
            continue;
        for (const fs::directory_entry& e : fs::directory_iterator(target.path())) {
            if (e.path().extension() != ".hex")
                continue;
            std::stringstream text;
            // An empty file leaves the text empty, which decodes to an input of no bytes and is
            // written as such.
            text << std::ifstream(e.path()).rdbuf();
            std::vector<uint8_t> bytes;
            if (!ek::DecodeHexText(text.str(), bytes)) {
                std::fprintf(stderr, "ek-fuzz-seeds: %s is not hex text\n", e.path().c_str());
                ++failures;
                continue;
            }
            const fs::path dir = out / target.path().filename();
            fs::create_directories(dir);
            // No actions are added, since a regression is already a complete input. The prefix
            // keeps it apart from the generated seeds in the same folder.
            std::ofstream(dir / ("regression-" + e.path().stem().string()), std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    }
    return failures;
}

// A replay as the game records it: the level played for a while with keys held and let go, a cheat typed.
std::vector<uint8_t> RecordedReplay(const fs::path& out, int level, bool twoPlayers)
{
    const auto h = ek::MakeHeadlessGame(ek::HeadlessOptions{uint64_t(level), 160, 120, 320, 240, true});
    ek::Game& g = h->game;
    ek::SeedRandom(g.w.Random, uint64_t(level));
    g.w.Players[0].present = 1;
    g.w.Players[1].present = twoPlayers ? 1 : 0;
    // The two-player recordings are deathmatches, unlike the two-player saves.
    g.w.Deathmatch = twoPlayers ? 1 : 0;
    ek::StartHeadlessGame(*h);
    ek::LoadLevel(g, level);
    const fs::path path = out / "recorded.ekrep";
    // All recordings use this one path, so an older file must be gone before the next begins.
    fs::remove(path);
    g.recording.path = path.string();
    // Comes after the path is set and the level loaded, and before the first tick.
    ek::NoteGameStart(g);
    const int32_t keys[] = {38, 37, 17, 39, 82, 89, 40};
    for (int tick = 0; tick < 240; ++tick) {
        // Each key is held for 12 ticks of a 20-tick step and then left up for 8. At tick 140 the
        // step is 7, and 7 % 7 = 0 starts the list again; the last key goes down at 220 and up at
        // 232, before the recording ends.
        if (tick % 20 == 0)
            ek::OnKeyDown(g, keys[(tick / 20) % 7]);
        if (tick % 20 == 12)
            ek::OnKeyUp(g, keys[(tick / 20) % 7]);
        if (tick == 100)
            for (const char c : std::string("brav"))
                ek::OnCharacter(g, char32_t(c));
        ek::RunGuarded(g, [&] { ek::OnTimer(g); });
    }
    // The recording is ended before the file is read, so that what is read back is the finished
    // replay.
    ek::EndRecording(g);
    // Reads at most 1 MiB; a longer recording would come back cut short.
    std::vector<uint8_t> bytes = ek::ReadFilePrefix(path.string(), 1 << 20);
    fs::remove(path);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ek-fuzz-seeds OUT_DIR REGRESSIONS_DIR (run in the game folder)\n");
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    // Everything in OUT_DIR is deleted first, so no seed of an earlier run stays behind. The
    // folder must hold nothing else of value, and the regressions must not lie inside it, as they
    // are read at the end.
    fs::remove_all(out);
    fs::create_directories(out);
    try {
        for (int level = 1; level <= 15; ++level) {
            const std::vector<uint8_t> bytes = ek::ReadFilePrefix(ek::LevelFileName(level), ek::LevelFileBytes);
            WriteSeed(out / "level_loader", "level" + std::to_string(level) + ".map", bytes, uint64_t(level));
            WriteOpenerSeeds(out / "level_loader", "level" + std::to_string(level) + ".map", bytes, uint64_t(level));
            WriteSeed(out / "level_decoder", "level" + std::to_string(level) + ".map", bytes, uint64_t(level));
        }
        const std::vector<uint8_t> ownMap = ek::ReadFilePrefix("Rivaver.map", ek::LevelFileBytes);
        WriteSeed(out / "level_loader", "Rivaver.map", ownMap, 99);
        WriteOpenerSeeds(out / "level_loader", "Rivaver.map", ownMap, 99);
        for (int level : {1, 8, 15})
            for (bool two : {false, true}) {
                const std::string name = "level" + std::to_string(level) + (two ? "-two" : "-one") + ".sav";
                const std::vector<uint8_t> save = PlayedSave(level, two);
                // Gives every save its own actions: level 8 has seed 16 for one player and 17 for
                // two.
                WriteSeed(out / "save_game", name, save, uint64_t(level * 2 + two));
                WriteOpenerSeeds(out / "save_game", name, save, uint64_t(level * 2 + two));
                WriteSeed(out / "save_decoder", name, save, uint64_t(level * 2 + two));
            }
        for (const char* target : {"hiscore", "hiscore_decoder"}) {
            WriteSeed(out / target, "entered.ek", HiscoreFile(out, false), 7);
            WriteSeed(out / target, "default.ek", HiscoreFile(out, true), 8);
        }
        std::vector<uint8_t> shortTable = HiscoreFile(out, false);
        // Written without actions on purpose: the 300 extra bytes alone exceed the 252 of a whole
        // table, and the input would no longer count as a short one. The folder exists already
        // from the WriteSeed calls above.
        shortTable.resize(32 + 3 * ek::HiscoreEntryBytes + 5);
        ek::WriteFileSafely((out / "hiscore_decoder" / "short.ek").string(), shortTable);
        fs::remove(out / "hiscore.ek");
        WritePacketSeeds(out / "net_packet_decoder");
        for (int level : {1, 9})
            for (bool two : {false, true}) {
                const std::string name = "level" + std::to_string(level) + (two ? "-two" : "-one") + ".ekrep";
                const std::vector<uint8_t> replay = RecordedReplay(out, level, two);
                // Both replay targets hand the whole input to the reader, so here the appended
                // bytes are not played as actions but stand as extra data behind the recording.
                WriteSeed(out / "replay_player", name, replay, uint64_t(level * 2 + two));
                WriteSeed(out / "replay_decoder", name, replay, uint64_t(level * 2 + two));
            }
    } catch (const ek::IoError& e) {
        std::fprintf(stderr, "ek-fuzz-seeds: %s\n", e.what());
        return 1;
    }
    // Reached only when all seeds were made: an IoError above returns 1 before any regression is
    // decoded. A refused hex file also gives 1, but after the rest have been written.
    return DecodeRegressions(argv[2], out) == 0 ? 0 : 1;
}
