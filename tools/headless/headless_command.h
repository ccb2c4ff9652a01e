// The command line of emberkeep-headless: what to run, for how long, and what to write afterwards.
// Called by its main.
#pragma once
#include <cstdint>
#include <string>

#include "headless_runner.h"

namespace ek {

struct HeadlessCommand {
    bool help = false;
    bool version = false;
    std::string gameDir;   // empty: found as the game finds its data (see shell/data_folder.h)
    std::string replayDir; // run in a fresh folder linked to gameDir instead of gameDir itself
    std::string scriptPath;
    int32_t ticks = 0;
    std::string pngPath;
    std::string dumpPath;
    std::string digestsPath;
    // A network game instead of a local one: host on this port (0: any free one), or join this address.
    bool host = false;
    uint16_t hostPort = 0;
    std::string joinAddress;
    uint32_t lostAfterSeconds = 30;
    bool printDigests = false;  // --digests without a file: the replay's digests on stdout
    std::string recordPath;     // --record: the run's replay goes there
    std::string playReplayPath; // --play-replay: play this replay instead of a script
    HeadlessOptions options;
};

// Exit codes: 0 done, 1 the game showed an error box (a save or load failed, say) or an output could not
// be written, 2 a bad command line or script.
constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitBadInput = 2;
// A played replay differed from a digest it stores.
constexpr int ExitReplayDiffers = 3;
// The network game ended before its ticks: the partner left or was lost, the games parted, or the two
// machines could not agree.
constexpr int ExitNetworkEnded = 4;

// The usage lines, and the whole help text for --help (German, as the game speaks).
const char* HeadlessUsage();
std::string HeadlessHelpText();
bool ParseHeadlessArguments(int argc, const char* const* argv, HeadlessCommand& out, std::string& error);
// Changes the working directory to the game (or replay) folder for the rest of the process. Without a
// replay folder the hiscore table is the player's own, in $XDG_DATA_HOME/emberkeep, as for the game.
int RunHeadlessCommand(const HeadlessCommand& c);

} // namespace ek
