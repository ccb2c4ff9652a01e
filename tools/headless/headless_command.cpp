/*
 * Turns the command line into a run of the game without a window and writes what the run produced.
 * Parsing just fills a HeadlessCommand. Running it first makes the file paths absolute, because
 * the working directory changes to the data or replay folder before the game is made. The run then
 * plays a replay, a network game or a local script. Each way ends in WriteOutputs, whose exit code
 * counts unless the replay differed or the network game reported a status of its own.
 */
#include "headless_command.h"

#include <algorithm>
#include <cstdio>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "digest_file.h"
#include "network_run.h"
#include "replay/replay_format.h"
#include "replay/replay_reader.h"
#include "replay_run.h"
#include "paint_picture.h"
#include "replay_folder.h"
#include "shell/files/data_folder.h"
#include "shell/files/user_folders.h"
#include "shell/qt/qt_text_painter.h"
#include "world/io_error.h"
#include "world/menu_checks.h"
#include "world/safe_file.h"
#include "world/world_digest.h"
#include "world_dump.h"

namespace ek {
namespace fs = std::filesystem;
namespace {

// Succeeds when the number takes up the whole text. "12x" stops at 'x' and fails, "" fails, and a
// value too large for T fails, so 70000 is refused for a uint16_t port. Blanks in front and a plus
// sign are refused as well. After a failure v may already hold the digits read so far, so callers
// must not use it.
template <typename T>
bool ParseWhole(std::string_view s, T& v)
{
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool ParseSize(std::string_view s, int32_t& w, int32_t& h)
{
    // Splits at the first 'x': "640x480" gives 640 and 480, while "640x480x2" leaves "480x2" for
    // the height and fails. With "640x" the height is empty and fails too.
    const size_t x = s.find('x');
    return x != std::string_view::npos && ParseWhole(s.substr(0, x), w) && ParseWhole(s.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 8192 && h <= 8192;
}

bool ParseZoom(std::string_view s, uint8_t& zoom)
{
    if (s == "auto") {
        zoom = ZoomAuto;
        return true;
    }
    // Read as an int and checked before the cast, so that 257 is refused instead of wrapping to 1.
    // On failure zoom keeps its old value.
    int factor = 0;
    if (!ParseWhole(s, factor) || factor < 1 || factor > MaxZoom)
        return false;
    zoom = uint8_t(factor);
    return true;
}

// Output and script paths are meant from where the command was given, not from the game folder.
std::string FromHere(const std::string& path) { return path.empty() ? path : fs::absolute(path).string(); }

bool ReadScript(const std::string& path, Script& script)
{
    // No script is no error: the script stays as the caller passed it, and the run just lets the
    // timer events pass.
    if (path.empty())
        return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "emberkeep-headless: das Skript " << path << " kann nicht gelesen werden\n";
        return false;
    }
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, but its string is still "", which parses to a
    // script without events.
    text << in.rdbuf();
    std::string error;
    if (!ParseScript(text.str(), script, error)) {
        std::cerr << "emberkeep-headless: " << path << ": " << error << "\n";
        return false;
    }
    return true;
}

// Replaces the file's content. A failed open leaves the stream in a failed state through the write
// and the close, so the one test at the end covers opening, writing and the final flush.
bool WriteText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return bool(out);
}

// The game's error boxes and the windows nobody answered, so a failing script shows why at once.
void ReportWindows(const ScriptedPlatform& p)
{
    for (const ShownWindow& s : p.windows) {
        // Error boxes come first and are told whether or not they were answered; other windows are
        // told when no answer was waiting for them.
        if (s.kind == WindowKind::Error)
            std::cerr << "Timer-Ereignis " << s.tick << ": Fehlerfenster: " << s.text << "\n";
        else if (!s.answered)
            std::cerr << "Timer-Ereignis " << s.tick << ": " << WindowKindName(s.kind)
                      << " ohne vorbereitete Antwort: " << s.text << "\n";
    }
}

// Writes each output that has a path, even after an earlier one failed, so one bad path does not
// cost the others. An empty path means the output was not asked for. The digests must have been
// collected during the run; picture and dump are taken from the game as it stands now.
int WriteOutputs(const HeadlessCommand& c, HeadlessGame& h, const std::vector<uint64_t>& digests)
{
    // An error box is how the game says that something failed; the caller hears it too.
    const bool errorShown = std::any_of(h.platform.windows.begin(), h.platform.windows.end(),
                                        [](const ShownWindow& s) { return s.kind == WindowKind::Error; });
    // From here on the result can change to ExitFailed but not back, so a written picture does not
    // hide an error box.
    int result = errorShown ? ExitFailed : ExitDone;
    if (!c.digestsPath.empty()) {
        // WriteDigestFile reports by throwing. Caught here, the failure becomes an exit code and
        // the picture and the dump still get their turn.
        try {
            WriteDigestFile(c.digestsPath, digests);
        } catch (const std::exception& e) {
            std::cerr << "emberkeep-headless: " << e.what() << "\n";
            result = ExitFailed;
        }
    }
    if (!c.pngPath.empty() && !SavePaintPicture(h.platform, c.pngPath)) {
        std::cerr << "emberkeep-headless: das Bild " << c.pngPath << " kann nicht geschrieben werden\n";
        result = ExitFailed;
    }
    if (!c.dumpPath.empty() && !WriteText(c.dumpPath, DumpWorldJson(h.game.w, h.platform, h.audio, &h.game.keyMap))) {
        std::cerr << "emberkeep-headless: der Auszug " << c.dumpPath << " kann nicht geschrieben werden\n";
        result = ExitFailed;
    }
    return result;
}

// The run's working directory for the rest of the process; says why in German when it cannot be entered.
bool EnterFolder(const std::string& folder)
{
    // With an error_code a folder that cannot be entered gives a message and an exit code instead
    // of an exception.
    std::error_code ec;
    fs::current_path(folder, ec);
    if (!ec)
        return true;
    std::cerr << "emberkeep-headless: der Ordner " << folder
              << " kann nicht betreten werden: " << SystemErrorText(ec.value()) << "\n";
    return false;
}

// A run in the data folder itself writes where the game writes: never into the data.
void UsePlayerFolders(PlayerFiles& files, GameRecording& recording)
{
    // Needs the data folder as working directory, since HiscoreFileName is used without a folder
    // in front; RunHeadlessCommand therefore calls EnterFolder first.
    const UserFolders user = FindUserFolders();
    recording.folder = ReplaysFolder(user);
    files.hiscoreFile = HiscorePath(user);
    files.ownLevelFolder = OwnLevelsFolder(user);
    // Old hiscores that cannot be taken over are told on stderr but neither stop the run nor
    // change its exit code.
    try {
        AdoptOldHiscores(HiscoreFileName, files.hiscoreFile);
    } catch (const IoError& e) {
        std::cerr << "emberkeep-headless: " << e.what() << "\n";
    }
}

} // namespace

const char* HeadlessUsage()
{
    return "Aufruf: emberkeep-headless [--data-dir ORDNER] [--replay-dir ORDNER] [--seed N] [--size BxH]\n"
           "                          [--screen BxH] [--zoom N|auto] [--lenient-music] [--script DATEI]\n"
           "                          [--ticks N] [--png DATEI] [--dump DATEI] [--digests DATEI]\n"
           "                          [--record DATEI.ekrep]\n"
           "       emberkeep-headless --play-replay DATEI.ekrep [--digests] [--png DATEI] [--dump DATEI]\n"
           "       emberkeep-headless --host PORT | --join ADRESSE:PORT [--script DATEI] [--ticks N] ...\n"
           "       emberkeep-headless --help | --version\n";
}

// Puts the usage lines in front of the explanations. A new option needs its place in both texts
// and in ParseHeadlessArguments, and the exit codes listed at the end must keep step with the Exit
// constants in the header.
std::string HeadlessHelpText()
{
    return std::string(HeadlessUsage()) +
           "Emberkeep ohne Fenster: spielt ein Skript Timer-Ereignis für Timer-Ereignis und schreibt danach\n"
           "ein Bild, einen JSON-Auszug der Welt oder die Prüfsummen jedes Timer-Ereignisses.\n"
           "\n"
           "Optionen:\n"
           "      --data-dir ORDNER    die Spieldaten aus ORDNER lesen (auch --game-dir)\n"
           "      --replay-dir ORDNER  in einem frischen Ordner spielen, der auf die Daten verweist; die\n"
           "                           Hiscores liegen dann dort und nicht beim Spieler\n"
           "      --seed N             der Startwert des Zufallsgenerators (0)\n"
           "      --size BxH           die Größe der Malfläche (640x480)\n"
           "      --screen BxH         die Größe des Bildschirms (mindestens 1024x768)\n"
           "      --zoom N|auto        die Vergrößerung: 1 bis 4, oder auto wie das Fenster (auto)\n"
           "      --lenient-music      fehlende Musikstücke gelten als gespielt\n"
           "      --script DATEI       die Ereignisse, eine Zeile je Ereignis: TICK EREIGNIS [ARGUMENT...];\n"
           "                           eigene Tasten mit TICK keymap SPIELER AKTION TASTE (Aktionen forward\n"
           "                           back left right sword cast spell), die Lautstärke mit\n"
           "                           TICK volume effects|music PROZENT\n"
           "      --ticks N            so viele Timer-Ereignisse spielen (0)\n"
           "      --png DATEI          die Malfläche zuletzt als PNG schreiben\n"
           "      --dump DATEI         die Welt zuletzt als JSON schreiben\n"
           "      --digests DATEI      die Prüfsumme der Simulation nach jedem Timer-Ereignis schreiben\n"
           "      --record DATEI       das Spiel als Wiederholung (.ekrep) in DATEI aufnehmen; ohne\n"
           "                           --replay-dir wird sonst wie im Spiel in den Wiederholungsordner\n"
           "                           aufgenommen, mit --replay-dir gar nicht\n"
           "      --play-replay DATEI  eine Wiederholung ohne Bild so schnell wie möglich abspielen\n"
           "      --digests            (mit --play-replay) die Prüfsummen alle 100 Ticks ausgeben\n"
           "      --host PORT          ein Netzwerkspiel auf PORT eröffnen (0: ein freier), auf einen\n"
           "                           Mitspieler warten und dann das Skript spielen; dessen newgame-Zeile\n"
           "                           wählt Modus, Level, Name und Figur\n"
           "      --join ADRESSE:PORT  einem Netzwerkspiel beitreten und das Skript spielen, mit den Tasten\n"
           "                           von Spieler 1 am eigenen Rechner; newgame wählt Name und Figur\n"
           "      --lost-after N       den Mitspieler nach N Sekunden ohne Antwort aufgeben (30)\n"
           "  -h, --help               diese Hilfe zeigen und beenden\n"
           "      --version            die Version zeigen und beenden\n"
           "\n"
           "Ohne --data-dir werden die Daten gesucht wie vom Spiel: $EMBERKEEP_DATA, neben dem Programm\n"
           "(game/ oder ../share/games/emberkeep), sonst der aktuelle Ordner. Die Hiscores stehen in\n"
           "$XDG_DATA_HOME/emberkeep/hiscore.ek (sonst ~/.local/share/emberkeep), die Wiederholungen in\n"
           "$XDG_DATA_HOME/emberkeep/replays. Exit-Status: 0 fertig, 1 das Spiel zeigte einen Fehler (etwa\n"
           "beim Laden oder Speichern) oder eine Ausgabe konnte nicht geschrieben werden, 2 falsche\n"
           "Befehlszeile, falsches Skript oder unlesbare Wiederholung, 3 die Wiederholung weicht von ihren\n"
           "gespeicherten Prüfsummen ab, 4 das Netzwerkspiel endete vorher (Mitspieler weg, Spiele\n"
           "auseinandergelaufen, nicht einig). Im Netzwerkspiel zählen TICK, --ticks und --digests die\n"
           "gemeinsamen Ticks.\n";
}

// Fills `out` option by option and stops at the first bad argument, so after a false return `out`
// holds whatever came before it. A repeated option overwrites its earlier value. Whether options
// fit together is not checked here: giving --host and --join together parses without an error.
bool ParseHeadlessArguments(int argc, const char* const* argv, HeadlessCommand& out, std::string& error)
{
    // The options that take the next argument as their value. One added here also needs a branch
    // in the chain below, because the last else takes everything left over as the --digests file.
    static constexpr std::string_view ValueOptions[] = {
        "--game-dir", "--data-dir", "--replay-dir", "--seed",   "--size",       "--screen",
        "--zoom",     "--script",   "--ticks",      "--png",    "--dump",       "--digests",
        "--host",     "--join",     "--lost-after", "--record", "--play-replay"};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lenient-music") {
            out.options.lenientMusic = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so an unknown option behind it still gives an error.
            out.help = true;
            continue;
        }
        if (arg == "--version") {
            out.version = true;
            continue;
        }
        // Given no file, --digests prints a played replay's digests instead of writing every tick's.
        if (arg == "--digests" && (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--"))) {
            // In "--digests --png a.png" the next word starts with "--", so it stays for the next
            // round. In "--digests d.txt" this branch is passed over and d.txt is read as a value
            // below.
            out.printDigests = true;
            continue;
        }
        if (std::find(std::begin(ValueOptions), std::end(ValueOptions), arg) == std::end(ValueOptions)) {
            error = "unbekannte Option \"" + std::string(arg) + "\" (--help zeigt alle Optionen)";
            return false;
        }
        if (i + 1 >= argc) {
            error = "die Option " + std::string(arg) + " braucht einen Wert";
            return false;
        }
        // Taken as it stands, even with a dash in front. The ++i keeps the loop from reading the
        // value as an option.
        const std::string value = argv[++i];
        bool ok = true;
        if (arg == "--game-dir" || arg == "--data-dir")
            out.gameDir = value;
        else if (arg == "--replay-dir")
            out.replayDir = value;
        else if (arg == "--seed")
            ok = ParseWhole(value, out.options.seed);
        else if (arg == "--size")
            ok = ParseSize(value, out.options.width, out.options.height);
        else if (arg == "--screen")
            ok = ParseSize(value, out.options.screenWidth, out.options.screenHeight);
        else if (arg == "--zoom")
            ok = ParseZoom(value, out.options.zoom);
        else if (arg == "--script")
            out.scriptPath = value;
        else if (arg == "--ticks")
            ok = ParseWhole(value, out.ticks) && out.ticks >= 0;
        else if (arg == "--png")
            out.pngPath = value;
        else if (arg == "--dump")
            out.dumpPath = value;
        else if (arg == "--host") {
            // Hosting has a flag of its own because port 0 is a valid choice and so cannot stand
            // for "not hosting".
            out.host = true;
            ok = ParseWhole(value, out.hostPort);
        } else if (arg == "--join")
            out.joinAddress = value;
        else if (arg == "--lost-after")
            ok = ParseWhole(value, out.lostAfterSeconds) && out.lostAfterSeconds >= 1 && out.lostAfterSeconds <= 30;
        else if (arg == "--record")
            out.recordPath = value;
        else if (arg == "--play-replay")
            out.playReplayPath = value;
        else
            out.digestsPath = value;
        // The branches above just set `ok`, so the wrong value is worded in one place, with the
        // option it belongs to.
        if (!ok) {
            error = "falscher Wert für " + std::string(arg) + ": " + value;
            return false;
        }
    }
    return true;
}

// Plays a replay file and returns its exit code. Expects absolute paths in `c`, since it changes
// the working directory before it writes. A replay that cannot be used or a folder that cannot be
// entered ends with ExitBadInput before a game is made.
int PlayReplayCommand(const HeadlessCommand& c)
{
    ReplayFile file;
    std::string error;
    // Reading can fail in two ways, by returning false with a text or by throwing IoError; both
    // end as bad input.
    try {
        if (!ReadReplayFile(c.playReplayPath, file, error)) {
            std::cerr << "emberkeep-headless: " << c.playReplayPath << ": " << error << "\n";
            return ExitBadInput;
        }
    } catch (const IoError& e) {
        std::cerr << "emberkeep-headless: " << e.what() << "\n";
        return ExitBadInput;
    }
    const std::string gameDir = FindDataFolder(c.gameDir, std::getenv("EMBERKEEP_DATA"), ProgramFolder(""));
    if (!EnterFolder(gameDir))
        return ExitBadInput;
    // The paint size comes from the replay's header whatever --size says, and missing music counts
    // as played even without --lenient-music. The header must be read here, before `file` is moved
    // into the playback.
    HeadlessOptions o = c.options;
    o.width = file.header.paintWidth;
    o.height = file.header.paintHeight;
    o.lenientMusic = true;
    const auto h = MakeHeadlessGame(o);
    StartHeadlessGame(*h);
    std::vector<uint64_t> digests;
    // Two outputs hang on this callback. The file gets a SimulationDigest of the world at each
    // call, while stdout gets the digest handed in, and that at multiples of ReplayDigestInterval:
    // with the 100 named in the help text, tick 300 is printed and tick 250 is not.
    const ReplayOutcome outcome = PlayWholeReplay(*h, std::move(file), [&](int32_t tick, uint64_t digest) {
        if (!c.digestsPath.empty())
            digests.push_back(SimulationDigest(h->game.w));
        if (c.printDigests && tick % ReplayDigestInterval == 0)
            std::printf("%d %016llx\n", tick, static_cast<unsigned long long>(digest));
    });
    // The printed digests may still sit in the buffer of stdout; flushing brings them out before
    // the outcome's message on stderr.
    std::fflush(stdout);
    if (!outcome.text.empty())
        std::cerr << "emberkeep-headless: " << outcome.text << "\n";
    // The outputs are written even when the replay differed, so the dump can show the state it
    // ended in. The difference then outranks an output that failed.
    const int written = WriteOutputs(c, *h, digests);
    return outcome.diverged ? ExitReplayDiffers : written;
}

// The order of the steps matters: paths are made absolute, the script is read, the folder is found
// and entered, the game is made and given its folders, and then it is started. Each failure before
// the game exists returns ExitBadInput.
int RunHeadlessCommand(const HeadlessCommand& command)
{
    HeadlessCommand c = command;
    c.scriptPath = FromHere(c.scriptPath);
    c.pngPath = FromHere(c.pngPath);
    c.dumpPath = FromHere(c.dumpPath);
    c.digestsPath = FromHere(c.digestsPath);
    c.recordPath = FromHere(c.recordPath);
    c.playReplayPath = FromHere(c.playReplayPath);
    // A replay brings its own input, so the script, --ticks, --record and --replay-dir have no
    // effect on this way.
    if (!c.playReplayPath.empty())
        return PlayReplayCommand(c);

    // Read before any folder is prepared or entered, so a mistake in the script leaves no replay
    // folder behind.
    Script script;
    if (!ReadScript(c.scriptPath, script))
        return ExitBadInput;
    // gameDir and replayDir were not made absolute above. That works because finding, preparing
    // and entering the folders all start from the directory the command was given in; using a
    // relative one after EnterFolder would look in the wrong place.
    c.gameDir = FindDataFolder(c.gameDir, std::getenv("EMBERKEEP_DATA"), ProgramFolder(""));
    std::string runDir = c.gameDir;
    if (!c.replayDir.empty()) {
        std::string error;
        if (!PrepareReplayFolder(c.gameDir, c.replayDir, error)) {
            std::cerr << "emberkeep-headless: " << error << "\n";
            return ExitBadInput;
        }
        runDir = c.replayDir;
    }
    if (!EnterFolder(runDir))
        return ExitBadInput;

    // The runner's pictures show the texts as the window does.
    HeadlessOptions options = c.options;
    options.text = MakeQtTextPainter;
    const auto h = MakeHeadlessGame(options);
    if (c.replayDir.empty())
        UsePlayerFolders(h->game.files, h->game.recording);
    else
        h->game.files.hiscoreFile = HiscoreFileName; // the replay folder's own
    // --record names one file, so the folder that UsePlayerFolders may have set is cleared; this
    // has to come after that call. With --replay-dir and no --record, neither folder nor path is
    // set here.
    if (!c.recordPath.empty()) {
        h->game.recording.folder.clear();
        h->game.recording.path = c.recordPath;
    }
    // Only a run that writes digests keeps anything per timer event.
    std::vector<uint64_t> digests;
    StartHeadlessGame(*h);
    // The outputs are written even when the network game ended early, but its status then outranks
    // theirs.
    if (c.host || !c.joinAddress.empty()) {
        const int status = RunNetworkScript(*h, c, script, digests);
        ReportWindows(h->platform);
        const int written = WriteOutputs(c, *h, digests);
        return status != ExitDone ? status : written;
    }
    // The callback comes once after each timer event, counted from 0, so digests[i] belongs to
    // timer event i, as the digest file expects.
    RunHeadlessScript(*h, script, c.ticks, [&](int32_t) {
        if (!c.digestsPath.empty())
            digests.push_back(SimulationDigest(h->game.w));
    });
    // Ended before lastError is read, so that an error met while finishing the recording is told
    // too. The message alone does not change the exit code.
    EndRecording(h->game);
    if (!h->game.recording.lastError.empty())
        std::cerr << "emberkeep-headless: " << h->game.recording.lastError << "\n";
    ReportWindows(h->platform);
    // Timer events run from 0 to ticks - 1: with --ticks 100 an event at tick 99 can be delivered
    // and one at tick 100 cannot. With the default of 0 ticks the whole script is late. Events
    // lost because the window closed early are not counted here.
    const auto late = std::count_if(script.events.begin(), script.events.end(),
                                    [&](const ScriptEvent& e) { return e.tick >= c.ticks; });
    if (late > 0)
        std::cerr << "emberkeep-headless: " << late << " Skript-Ereignisse kommen bei oder nach Timer-Ereignis "
                  << c.ticks << " und wurden nicht zugestellt\n";
    return WriteOutputs(c, *h, digests);
}

} // namespace ek
