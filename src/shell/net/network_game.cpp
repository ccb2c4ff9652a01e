/*
 * Runs a two-player network game from connecting to its end. NetworkTimer drives it:
 * ServiceNetwork takes in packets and TakeControl hands them on by type, then the phase decides
 * whether to draw the waiting screen, play or close. The guest's hello makes the host answer and
 * send the start, from which both machines build the same world and a lockstep session. Ending has
 * two steps: EndNetworkGame just marks the shared record g.netGame as Over, and CloseEndedGame
 * later removes it, so that the connection can still carry the worlds for a desync report.
 */
#include "shell/net/network_game.h"

#include <algorithm>
#include <cstring>

#include "audio/sound_queue.h"
#include "net/address.h"
#include "shell/commands/menu_commands.h"
#include "shell/commands/new_game.h"
#include "shell/files/user_folders.h"
#include "shell/game.h"
#include "shell/game_music.h"
#include "shell/input/input.h"
#include "shell/modal_pause.h"
#include "shell/net/network_tick.h"
#include "shell/platform.h"
#include "shell/replay/game_recording.h"
#include "shell/screens/present.h"
#include "render/panels.h"
#include "shell/version.h"
#include "world/cp1252.h"
#include "world/io_error.h"
#include "world/level_file.h"
#include "world/limits.h"
#include "world/safe_file.h"
#include "world/world_digest.h"
#include "world/world_difference.h"

namespace ek {
namespace {

using namespace net;

// The rules' version both machines must share; raised with every change that plays a game differently.
constexpr uint32_t NetSimulationVersion = 1;
// LevelFilesDigest counts up to this number too, so changing it also changes which level files
// both machines must share.
constexpr uint8_t OwnLevelNumber = 15;

uint32_t Now(Game& g) { return g.network->NowMs(); }

// Once a session exists, control packets must go through it; before that they are encoded and put
// straight on the reliable channel. The host's start packet takes the direct way, because
// BeginNetworkGame creates the session after it was sent.
void Send(NetworkGame& n, const Packet& p)
{
    if (n.session) {
        n.session->SendControl(p);
        return;
    }
    const std::vector<uint8_t> bytes = EncodePacket(p);
    n.connection->Send(Channel::Reliable, bytes);
}

HelloPacket OwnHello(const NetworkGame& n)
{
    HelloPacket h;
    h.gameVersion = GameVersion;
    h.simulationVersion = NetSimulationVersion;
    h.contentDigest = LevelFilesDigest();
    // The name is cut after the conversion to one byte per character, so the cut cannot split a
    // UTF-8 sequence.
    h.name = Utf8ToCp1252(n.settings.name).substr(0, NameCapacity);
    h.maleHero = n.settings.maleHero ? 1 : 0;
    return h;
}

std::string VersionText(uint16_t protocol, const std::string& game, uint32_t rules)
{
    return "Version " + game + " (Regeln " + std::to_string(rules) + ", Protokoll " + std::to_string(protocol) + ")";
}

// Empty when both machines can play together; else the reason, naming both sides.
std::string Disagreement(const HelloPacket& theirs)
{
    if (theirs.protocol != ProtocolVersion || theirs.gameVersion != GameVersion ||
        theirs.simulationVersion != NetSimulationVersion)
        return "Die Spiele passen nicht zusammen: hier " +
               VersionText(ProtocolVersion, GameVersion, NetSimulationVersion) + ", beim Mitspieler " +
               VersionText(theirs.protocol, Cp1252ToUtf8(theirs.gameVersion), theirs.simulationVersion) + ".";
    // Reached only when the versions match, so the level files are not read again for a partner
    // who is refused anyway.
    if (theirs.contentDigest != LevelFilesDigest())
        return "Die Level-Dateien der beiden Spiele sind verschieden; beide brauchen dieselben Level.";
    return {};
}

void Finish(Game& g, const std::string& message) { EndNetworkGame(g, message); }

// The host's own level travels as its bytes; the guest keeps them in a file of its own to load from.
std::string KeepLevelCopy(Game& g, const std::vector<uint8_t>& bytes)
{
    std::string folder = g.files.replayFolder.empty() ? std::string(".") : g.files.replayFolder;
    MakeFolder(folder);
    const std::string path = folder + "/netzwerk-level.map";
    WriteFileSafely(path, bytes);
    return path;
}

// Both machines begin from the same world: a fresh record with only this machine's screen part and
// hiscores carried over, the host's seed, and the new game's own steps.
void BeginNetworkGame(Game& g, const StartPacket& start)
{
    // Runs on the host right after it sends the start and on the guest when that packet arrives. A
    // failure creates no session, so the goodbye still goes out directly, and the partner shows
    // its text.
    NetworkGame& n = *g.netGame;
    try {
        std::string levelPath;
        if (!start.ownLevel.empty())
            levelPath = n.local == 0 ? n.settings.mapPath : KeepLevelCopy(g, start.ownLevel);
        BeginSharedGame(g, start, levelPath);
    } catch (const IoError& e) {
        Send(n, ByePacket{"Das Level konnte nicht geladen werden."});
        Finish(g, std::string("Das Netzwerkspiel kann nicht beginnen: ") + e.what());
        return;
    }
    // Set after BeginSharedGame, which replaces the whole world. This value differs between the
    // machines: 0 on the host, 1 on the guest.
    g.w.FollowedSlot = uint8_t(n.local);
    n.start = start;
    n.partnerName = Cp1252ToUtf8(start.names[1 - n.local]);
    // The session works on the connection by reference, so the connection must outlive it;
    // NetworkGame declares it first and therefore destroys it last.
    n.session = std::make_unique<LockstepSession>(*n.connection, n.local, start.inputDelay);
    n.recent.assign(RecentWorlds, WorldState{});
    EnterNetworkBriefing(g);
}

// The host decides the start as soon as the guest has said hello and agrees.
void StartAsHost(Game& g)
{
    // Seed, mode, level, names and input delay are all fixed here and travel in one packet. The
    // host then starts from that same packet rather than from its settings, so both sides work
    // from equal values.
    NetworkGame& n = *g.netGame;
    StartPacket start;
    start.seed = g.platform.ClockSeed();
    start.mode = n.settings.deathmatch ? NetMode::Deathmatch : NetMode::Cooperative;
    start.levelNumber = 1;
    if (n.settings.ownLevel) {
        start.levelNumber = OwnLevelNumber;
        start.ownLevel = ReadFilePrefix(n.settings.mapPath, MaxLevelBytes);
    }
    start.names[0] = Utf8ToCp1252(n.settings.name).substr(0, NameCapacity);
    start.names[1] = Utf8ToCp1252(n.partnerName).substr(0, NameCapacity);
    start.maleHero[0] = n.settings.maleHero ? 1 : 0;
    start.maleHero[1] = n.partnerMaleHero;
    start.inputDelay = InputDelayFor(n.connection->RoundTripMs());
    Send(n, start);
    BeginNetworkGame(g, start);
}

void TakeHello(Game& g, const HelloPacket& hello)
{
    // Both sides check the other's hello, but the host alone moves on to the start. It sends its
    // own hello first, so the guest knows its partner before the start packet comes. A refusal
    // carries the reason, so both players read why.
    NetworkGame& n = *g.netGame;
    n.partnerHello = true;
    n.partnerName = Cp1252ToUtf8(hello.name);
    n.partnerMaleHero = hello.maleHero;
    const std::string why = Disagreement(hello);
    if (!why.empty()) {
        Send(n, ByePacket{why});
        Finish(g, why);
        return;
    }
    if (n.local == 0) {
        Send(n, OwnHello(n));
        StartAsHost(g);
    }
}

void TakeCommand(Game& g, const CommandPacket& c)
{
    NetworkGame& n = *g.netGame;
    switch (c.kind) {
    case CommandKind::StairsYes:
    case CommandKind::StairsNo: AgreeAnswer(n, c.tick, c.player, c.kind == CommandKind::StairsYes); break;
    case CommandKind::Ready: n.readyRemote = true; break;
    case CommandKind::Leave: Finish(g, n.partnerName + " hat das Spiel verlassen."); break;
    }
}

// The partner's world at the tick where the two parted, against ours: the report both sides write.
void TakeWorld(Game& g, const WorldPacket& p)
{
    // Needs our world of the same tick to be still among the recent ones. The packet is a raw
    // memory image, so one of a different size cannot be compared and is ignored.
    NetworkGame& n = *g.netGame;
    const WorldState* ours = RecentWorld(n, p.tick);
    if (n.desyncReported || !ours || p.bytes.size() != sizeof(WorldState))
        return;
    auto theirs = std::make_unique<WorldState>();
    std::memcpy(static_cast<void*>(theirs.get()), p.bytes.data(), sizeof(WorldState));
    std::string text = "Auseinandergelaufen bei Tick " + std::to_string(p.tick) + "\n";
    if (g.recording.writer.IsOpen())
        text += "Wiederholung dieses Rechners: " + g.recording.writer.Path() + "\n";
    text += DescribeWorldDifference(*ours, *theirs, "hier", "beim Mitspieler");
    // Set before the file is written: a failed write is then not tried again, and CloseEndedGame
    // stops waiting. The path is stored only after the write succeeded, so the closing message
    // does not name a file that was not written.
    n.desyncReported = true;
    try {
        std::string folder = g.files.replayFolder.empty() ? std::string(".") : g.files.replayFolder;
        MakeFolder(folder);
        const std::string path = folder + "/auseinandergelaufen-tick" + std::to_string(p.tick) + ".txt";
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        WriteFileSafely(path, bytes);
        n.reportPath = path;
    } catch (const IoError&) {
        // The report is a help for finding the fault; the game has ended either way.
    }
}

void SendWorld(Game& g, uint32_t tick)
{
    NetworkGame& n = *g.netGame;
    const WorldState* ours = RecentWorld(n, tick);
    // Without an answer the partner gets no report and closes after ReportWaitMs.
    if (!ours)
        return;
    WorldPacket p;
    p.tick = tick;
    const auto* bytes = reinterpret_cast<const uint8_t*>(ours);
    p.bytes.assign(bytes, bytes + sizeof(WorldState));
    Send(n, p);
}

void TakeControl(Game& g, const Packet& p)
{
    NetworkGame& n = *g.netGame;
    // A second hello is ignored, as it would make the host start again. A start counts only for a
    // guest that has no session yet and whose game is not over.
    if (const auto* hello = std::get_if<HelloPacket>(&p)) {
        if (!n.partnerHello)
            TakeHello(g, *hello);
    } else if (const auto* start = std::get_if<StartPacket>(&p)) {
        if (n.local == 1 && !n.session && n.phase != NetPhase::Over)
            BeginNetworkGame(g, *start);
    } else if (const auto* c = std::get_if<CommandPacket>(&p)) {
        TakeCommand(g, *c);
    } else if (const auto* request = std::get_if<WorldRequestPacket>(&p)) {
        SendWorld(g, request->tick);
    } else if (const auto* world = std::get_if<WorldPacket>(&p)) {
        TakeWorld(g, *world);
    } else if (const auto* bye = std::get_if<ByePacket>(&p)) {
        // An empty goodbye is a partner who left; a text is his machine's reason for ending (a refusal).
        Finish(g, bye->reason.empty() ? n.partnerName + " hat das Spiel verlassen." : bye->reason);
    }
}

void ReceiveBeforeStart(Game& g)
{
    NetworkGame& n = *g.netGame;
    n.connection->Poll(0);
    // The guest speaks first, once, as soon as the connection stands; the host waits for that
    // hello.
    if (n.local == 1 && n.connection->Connected() && !n.helloSent) {
        Send(n, OwnHello(n));
        n.helloSent = true;
        n.phase = NetPhase::Agreeing;
    }
    if (n.local == 0 && n.connection->Connected())
        n.phase = NetPhase::Agreeing;
    std::vector<uint8_t> bytes;
    // Stops as soon as TakeControl has created the session, because messages that are still queued
    // must then be read by the session. Bytes that do not decode are dropped.
    while (!n.session && n.phase != NetPhase::Over && n.connection->Receive(bytes))
        if (std::optional<Packet> p = DecodePacket(bytes))
            TakeControl(g, *p);
}

void StartNetwork(Game& g, const NetworkSettings& s, bool host)
{
    if (!g.network)
        throw IoError("Dieses Programm kann kein Netzwerkspiel führen.");
    if (InNetworkGame(g))
        LeaveNetworkGame(g);
    // Built aside and handed to g.netGame only after Listen or Connect has returned, so an
    // exception leaves no half-made record behind.
    auto n = std::make_unique<NetworkGame>();
    n->settings = s;
    n->local = host ? 0 : 1;
    if (host) {
        n->connection = g.network->Listen(s.port);
    } else {
        std::string address;
        uint16_t port = 0;
        if (!SplitAddress(s.address, DefaultPort, address, port))
            throw IoError("Die Adresse \"" + s.address + "\" ist keine Adresse mit Port.");
        n->connection = g.network->Connect(address, port);
    }
    g.netGame = std::move(n);
}

} // namespace

// A round trip of 250 ms gives 1 + 250 / 200 = 2 ticks, 200 ms of room for a one-way trip of about
// 125 ms. Below 200 ms the result is 1; from 400 ms on it stays at 3.
uint8_t InputDelayFor(uint32_t roundTripMs)
{
    // An input must reach the partner before the tick that reads it: one way takes half the round trip,
    // and each tick of delay gives it 100 ms more.
    return uint8_t(std::clamp<uint32_t>(1 + roundTripMs / 200, 1, 3));
}

namespace {

// Before the start: what this machine waits for, on a black screen.
void DrawConnecting(Game& g)
{
    NetworkGame& n = *g.netGame;
    WorldState& w = g.w;
    // The size is taken anew at each drawing, so the text stays centred when the window is
    // resized.
    w.ViewWidth = g.platform.PaintWidth();
    w.ViewHeight = g.platform.PaintHeight();
    std::string line;
    if (n.local == 0)
        line = n.phase == NetPhase::Connecting
                   ? "Warte auf einen Mitspieler an Port " + std::to_string(n.settings.port) + "…"
                   : "Mitspieler gefunden, das Spiel beginnt…";
    else
        line = n.phase == NetPhase::Connecting ? "Verbinde mit " + n.settings.address + "…"
                                               : "Verbunden, warte auf den Beginn…";
    DrawCentredText(w, g.frame, w.ViewHeight / 2 - 20, 18, "Netzwerkspiel");
    DrawCentredText(w, g.frame, w.ViewHeight / 2 + 20, 12, line);
    PresentFrame(g);
}

// A desync is reported only once each side has the other's world, or after three seconds.
constexpr uint32_t ReportWaitMs = 3000;

// The end on this machine: the message, the connection closed, and the title unless the game ended on
// its own screen (the ending, the hiscores).
void CloseEndedGame(Game& g)
{
    NetworkGame& n = *g.netGame;
    const bool desync = n.session && n.session->DesyncTick();
    // Returning here keeps the record, and the next timer event tries again. With overAt at 10000
    // the wait ends at 13000, or sooner once the report is done. The unsigned subtraction stays
    // right when the clock wraps round.
    if (desync && !n.desyncReported && Now(g) - n.overAt < ReportWaitMs)
        return;
    std::string message = n.endMessage;
    if (desync && !n.reportPath.empty())
        message += "\nBericht: " + n.reportPath;
    // The game played so far is kept as a replay.
    if (g.recording.writer.IsOpen() && !message.empty())
        message += "\nWiederholung: " + g.recording.writer.Path();
    EndRecording(g);
    if (n.connection && !n.connection->Closed())
        n.connection->Disconnect();
    // A game that ended in play or in the briefing goes back to the title; in any other state the
    // current screen stays.
    const bool backToTitle = !IsPlayState(g.w.GameState) ? g.w.GameState == StateBriefing : true;
    // The record goes before the message is shown, so a network service call during the dialog
    // finds nothing to do. From here on n is dangling, which is why the message was copied.
    g.netGame.reset();
    g.netNote.clear();
    if (!message.empty()) {
        ModalPause pause(g);
        g.platform.ShowMessage(message, "Netzwerkspiel");
    }
    if (backToTitle)
        EnterTitle(g);
}

} // namespace

bool NetworkTimer(Game& g)
{
    if (!g.netGame)
        return false;
    // May move the phase to Over, so the phase is read afterwards. It does not remove the record,
    // so the reference below is valid.
    ServiceNetwork(g);
    NetworkGame& n = *g.netGame;
    switch (n.phase) {
    case NetPhase::Connecting:
    case NetPhase::Agreeing: DrawConnecting(g); return true;
    case NetPhase::Briefing:
    case NetPhase::Playing:
        PlayNetworkTimer(g);
        // The tick itself can end the game; it is then closed in this same event.
        if (g.netGame->phase != NetPhase::Over)
            return true;
        break;
    case NetPhase::Over: break;
    }
    CloseEndedGame(g);
    // The ending and the hiscores go on as at one keyboard.
    return g.netGame != nullptr || IsPlayState(g.w.GameState);
}
void HostNetworkGame(Game& g, const NetworkSettings& s) { StartNetwork(g, s, true); }

void JoinNetworkGame(Game& g, const NetworkSettings& s) { StartNetwork(g, s, false); }

void EndNetworkGame(Game& g, const std::string& message)
{
    // Tears nothing down, so callers may go on using their reference to the record. While the
    // phase is Over, further calls change nothing: the first reason is the one shown, for example
    // a goodbye's text rather than the broken connection that follows it.
    NetworkGame& n = *g.netGame;
    if (n.phase == NetPhase::Over)
        return;
    n.phase = NetPhase::Over;
    n.endMessage = message;
    n.overAt = Now(g);
}

// A game that is over but not yet closed no longer counts, although its record still exists.
bool InNetworkGame(const Game& g) { return g.netGame && g.netGame->phase != NetPhase::Over; }

void ServiceNetwork(Game& g)
{
    if (!g.netGame || !g.netGame->connection)
        return;
    NetworkGame& n = *g.netGame;
    if (!n.session) {
        ReceiveBeforeStart(g);
        if (n.connection->Closed())
            Finish(g, "Die Verbindung zum Mitspieler ist abgebrochen.");
        return;
    }
    n.connection->Poll(0);
    n.session->Receive(Now(g));
    // Waiting packets are handled before the connection is judged, so a partner's goodbye gives
    // its own reason instead of a lost connection.
    while (std::optional<Packet> p = n.session->NextControl())
        TakeControl(g, *p);
    if (n.session->PartnerGone() && n.phase != NetPhase::Over)
        Finish(g, "Die Verbindung zu " + n.partnerName + " ist abgebrochen.");
    if (n.session->SilentMs(Now(g)) >= n.settings.lostAfterMs && n.phase != NetPhase::Over)
        Finish(g, n.partnerName + " antwortet nicht mehr: das Netzwerkspiel ist zu Ende.");
    // Asks for the partner's world once. The game is over from here, yet later calls still poll
    // and flush, which lets both worlds cross before CloseEndedGame disconnects.
    if (n.session->DesyncTick() && !n.worldRequested) {
        const uint32_t tick = *n.session->DesyncTick();
        n.worldRequested = true;
        Send(n, WorldRequestPacket{tick});
        Finish(g, "Die Spiele sind auseinandergelaufen (Tick " + std::to_string(tick) + ")");
    }
    if (!n.connection->Closed())
        n.session->Flush(Now(g));
}

bool NetworkLeavesBriefing(Game& g)
{
    if (!InNetworkGame(g))
        return false;
    // Repeated keys or clicks send nothing more. This does not leave the briefing by itself; the
    // partner's Ready is noted separately in TakeCommand.
    NetworkGame& n = *g.netGame;
    if (n.phase == NetPhase::Briefing && !n.readyLocal) {
        n.readyLocal = true;
        Send(n, CommandPacket{n.session->NextTick(), CommandKind::Ready, uint8_t(n.local)});
    }
    return true;
}

bool NetworkTakesCharacter(Game& g, char32_t character)
{
    if (!InNetworkGame(g))
        return false;
    NetworkGame& n = *g.netGame;
    if (n.phase == NetPhase::Briefing)
        return NetworkLeavesBriefing(g);
    // Characters beyond MaxTypedPerTick are dropped but still count as taken, so they do not reach
    // the other input handlers.
    if (n.phase == NetPhase::Playing && n.typedCount < MaxTypedPerTick) {
        char byte = '?';
        CodePointToCp1252(character, byte);
        n.typed[n.typedCount++] = uint8_t(byte);
    }
    return true;
}

void LeaveNetworkGame(Game& g)
{
    if (!g.netGame)
        return;
    // The goodbye must go out before the disconnect. Its empty reason makes the partner show that
    // this player has left. A game already over sends nothing and is just removed.
    NetworkGame& n = *g.netGame;
    if (n.phase != NetPhase::Over && n.connection) {
        Send(n, ByePacket{});
        n.connection->Disconnect();
    }
    g.netGame.reset();
}

void BeginSharedGame(Game& g, const StartPacket& start, const std::string& levelPath)
{
    // Kept whole, because the new world is built in place and a failed load has to put the old one
    // back.
    const WorldState before = g.w;
    g.w = WorldState{};
    CopyScreenPart(g.w, before);
    // Seeded before BeginGame, so that whatever the new game draws from this generator comes out
    // alike on both machines.
    SeedRandom(g.w.Random, start.seed);
    NewGameSettings s;
    s.kind = start.mode == NetMode::Deathmatch ? NewGameSettings::Deathmatch : NewGameSettings::Cooperative;
    s.ownLevel = !levelPath.empty();
    s.mapLabel = levelPath;
    s.name1 = Cp1252ToUtf8(start.names[0]);
    s.name2 = Cp1252ToUtf8(start.names[1]);
    s.maleHero1 = start.maleHero[0] != 0;
    s.maleHero2 = start.maleHero[1] != 0;
    try {
        BeginGame(g, s);
    } catch (const IoError&) {
        g.w = before;
        throw;
    }
    // Music, keys and sound follow only after the level has loaded, so a failure leaves them
    // alone.
    PlayMusic(g, BriefingMusic);
    ClearKeyState(g.w);
    QueueSound(g.w, NewGameSound);
}

uint64_t LevelFilesDigest()
{
    // An FNV-1a hash over the files of levels 1 to 15 in order. Each call reads them from disk
    // again.
    uint64_t h = 0xCBF29CE484222325ULL;
    for (int level = 1; level <= OwnLevelNumber; ++level) {
        std::vector<uint8_t> bytes;
        try {
            bytes = ReadFilePrefix(LevelFileName(level), LevelFileBytes);
        } catch (const IoError&) {
            bytes.clear(); // a missing level is part of what both must share
        }
        for (uint8_t b : bytes) {
            h ^= b;
            h *= 0x100000001B3ULL;
        }
        // Mixing in the length marks where a file ends: bytes moved from the end of one level to
        // the start of the next change the digest. A missing file counts like an empty one.
        h ^= uint64_t(bytes.size()) << 1;
        h *= 0x100000001B3ULL;
    }
    return h;
}

} // namespace ek
