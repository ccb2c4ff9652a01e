#include "shell/net/network_tick.h"

#include <algorithm>
#include <cstring>

#include "audio/music.h"
#include "audio/sound_queue.h"
#include "render/map_renderer.h"
#include "render/panels.h"
#include "shell/game.h"
#include "shell/files/hiscore_store.h"
#include "shell/game_music.h"
#include "shell/input/input.h"
#include "shell/modal_pause.h"
#include "shell/platform.h"
#include "shell/screens/play_steps.h"
#include "shell/screens/present.h"
#include "shell/replay/game_recording.h"
#include "shell/screens/screen_ticks.h"
#include "sim/cheats.h"
#include "sim/game_over.h"
#include "sim/play_tick.h"
#include "sim/stairs.h"
#include "world/fixed_text.h"
#include "world/player_keys.h"
#include "world/world_digest.h"

namespace ek {
namespace {

using namespace net;

// A late partner's ticks are caught up a few at a time, so that a long wait does not freeze the window.
constexpr int MaxTicksPerEvent = 4;

uint32_t Now(Game& g) { return g.network->NowMs(); }

const uint8_t* KeysOf(int player) { return &KeysOfPlayer[player].turnLeft; }

constexpr uint8_t ActionBits[7] = {TurnLeftBit, TurnRightBit, ForwardBit, BackwardBit, CastBit, SwordBit, NextSpellBit};
static_assert(sizeof(PlayerKeys) == 7);

// The local player plays with player 1's keys at his own keyboard, whichever player he is.
PlayerInput TakeLocalInput(Game& g)
{
    NetworkGame& n = *g.netGame;
    PlayerInput in;
    const uint8_t* keys = KeysOf(0);
    for (int i = 0; i < 7; ++i)
        if (g.w.KeyState[keys[i]] != 0)
            in.keys |= ActionBits[i];
    in.typedCount = n.typedCount;
    std::copy(n.typed, n.typed + n.typedCount, in.typed);
    n.typedCount = 0;
    return in;
}

// The agreed keys are what the tick reads: every other key is up on both machines.
void PressAgreedKeys(WorldState& w, const std::array<PlayerInput, 2>& both)
{
    std::memset(w.KeyState, 0, sizeof w.KeyState);
    for (int p = 0; p < 2; ++p) {
        const uint8_t* keys = KeysOf(p);
        for (int i = 0; i < 7; ++i)
            w.KeyState[keys[i]] = (both[size_t(p)].keys & ActionBits[i]) ? 1 : 0;
    }
}

// Characters typed go through the same rules as at one keyboard, player 1's first: the spell choice
// of a player who holds his choose key, and the cheat buffer. The level jump, which asks a question
// at one keyboard, is not taken in a network game.
void TypeAgreedCharacters(WorldState& w, const std::array<PlayerInput, 2>& both)
{
    for (int p = 0; p < 2; ++p) {
        const PlayerInput& in = both[size_t(p)];
        for (int i = 0; i < in.typedCount && i < MaxTypedPerTick; ++i) {
            if ((in.keys & NextSpellBit) && IsPlayState(w.GameState) && (p == 0 || w.GameState == StatePlayingTwo))
                ChooseNextSpell(w, p);
            if (!IsPlayState(w.GameState))
                continue;
            AppendCheatCharacter(w, char32_t(in.typed[i]));
            ApplyCheatCodes(w);
        }
    }
}

// A question to this machine's player. Not through AskUnderModalPause, which records the answer where
// it is asked: the recording takes the agreed answer inside the tick that reads it.
bool AskOwnPlayer(Game& g, const char* text, const char* caption)
{
    ModalPause pause(g);
    return g.platform.AskYesNo(text, caption);
}

// The recording replays typed characters through the game's own handler, which chooses a spell for the
// player whose choose key is down when the character comes: that key is pressed first.
void NoteAgreedCharacters(Game& g, const std::array<PlayerInput, 2>& both)
{
    for (int p = 0; p < 2; ++p) {
        const PlayerInput& in = both[size_t(p)];
        for (int i = 0; i < in.typedCount && i < MaxTypedPerTick; ++i) {
            if (in.keys & NextSpellBit)
                NoteInputEvent(g, ReplayEventKind::KeyDown, KeysOfPlayer[p].nextSpell);
            NoteInputEvent(g, ReplayEventKind::Character, in.typed[i]);
        }
    }
}

const AgreedAnswer* FindAnswer(const NetworkGame& n, uint32_t tick, int player)
{
    for (const AgreedAnswer& a : n.answers)
        if (!a.used && a.tick == tick && a.player == player)
            return &a;
    return nullptr;
}

// The stairs question of a player is asked on his own machine, before the tick that raises it; the
// other machine waits for the answer. Player 2 is asked only when player 1 does not climb.
bool AnswersAgreed(Game& g, uint32_t tick)
{
    NetworkGame& n = *g.netGame;
    const int players = g.w.GameState == StatePlayingTwo ? 2 : 1;
    for (int p = 0; p < players; ++p) {
        if (!StairsQuestionWouldBeDue(g.w, p))
            continue;
        const AgreedAnswer* a = FindAnswer(n, tick, p);
        if (!a && p == n.local) {
            const bool yes = AskOwnPlayer(g, "Wirklich zur nächsten Ebene hinaufsteigen?", "Treppe");
            AgreeAnswer(n, tick, uint8_t(p), yes);
            n.session->SendControl(
                CommandPacket{tick, yes ? CommandKind::StairsYes : CommandKind::StairsNo, uint8_t(p)});
            a = FindAnswer(n, tick, p);
        }
        if (!a)
            return false;
        if (a->yes)
            return true;
    }
    return true;
}

// The machine's side of a tick in a network game: the agreed stairs answers, the level change, and the
// picture of this machine's own hero in the whole paint box.
class NetworkTickHost : public PlayTickHost {
public:
    NetworkTickHost(Game& g, uint32_t tick) : g_(g), tick_(tick) {}
    bool ClimbsStairs(int player) override
    {
        NetworkGame& n = *g_.netGame;
        for (AgreedAnswer& a : n.answers)
            if (!a.used && a.tick == tick_ && a.player == player) {
                a.used = true;
                NoteAnswer(g_, a.yes);
                return a.yes;
            }
        return false;
    }
    void EnterLevel(int number, bool playSelectSound) override { ek::EnterLevel(g_, number, playSelectSound); }
    void ShowFrame() override;
    void StoreResults() override
    {
        PlayMusic(g_, HiscoreMusic);
        ek::StoreResults(g_);
    }

private:
    Game& g_;
    uint32_t tick_;
};

// The partner as a player looks for him: his name and health in the top right corner, and the input
// delay the two machines agreed on.
void DrawPartnerLine(Game& g, int partner)
{
    WorldState& w = g.w;
    const GameObject& o = w.ObjectTable[partner];
    FixedText<128> line;
    line.AppendCp1252(w.Players[partner].name.View()).Append(": ");
    if (o.active != 0 && o.health > 0)
        line.AppendNumber(o.health).Append(" Leben");
    else
        line.Append("gefallen");
    const int delay = g.netGame->session->InputDelay();
    line.Append("   Verzögerung ").AppendNumber(delay).Append(delay == 1 ? " Tick" : " Ticks");
    g.frame.brushClear = true;
    g.frame.fontSize = 12;
    g.frame.fontColour = White;
    DrawText(g.frame, w.ViewWidth - TextWidth(g.frame, line.View()) - 10, 10, line.View());
}

void NetworkTickHost::ShowFrame()
{
    WorldState& w = g_.w;
    const int self = g_.netGame->local;
    // A fallen player's slot may be empty: the view then stays with the partner.
    const int followed = w.ObjectTable[self].active != 0 ? self : 1 - self;
    CentreView(w, followed);
    w.ViewWidth = g_.platform.PaintWidth();
    w.FollowedSlot = uint8_t(followed);
    RenderMap(w, g_.frame, g_.sheets, g_.checks.manyDetails);
    DrawStatusPanel(w, g_.frame, g_.sheets, self);
    DrawMessages(w, g_.frame);
    if (w.Players[1 - self].present != 0)
        DrawPartnerLine(g_, 1 - self);
    if (const char* banner = HalfBanner(w, self))
        DrawCentredText(w, g_.frame, w.ViewHeight / 2, 24, banner);
    PresentFrame(g_);
}

// The last picture again with the note over it (the map is drawn anew from the world as it stands).
void ShowWaitingFrame(Game& g)
{
    NetworkTickHost host(g, 0);
    host.ShowFrame();
}

void RunAgreedTick(Game& g)
{
    NetworkGame& n = *g.netGame;
    WorldState& w = g.w;
    const uint32_t tick = n.session->NextTick();
    const std::array<PlayerInput, 2> both = n.session->TakeTick();
    std::memcpy(n.keyboard, w.KeyState, sizeof n.keyboard);
    KeepDungeonMusic(g);
    NetworkTickHost host(g, tick);
    PlayAgreedTick(g, both, host);
    const uint64_t digest = SimulationDigest(w);
    n.session->RecordDigest(tick, digest);
    n.recent[tick % RecentWorlds] = w;
    n.recentTicks[tick % RecentWorlds] = tick;
    std::memcpy(w.KeyState, n.keyboard, sizeof n.keyboard);
    if (n.onTick)
        n.onTick(tick, digest);
}

// The waiting note over the last picture once the partner's input is half a second late (he may be
// silent, or answering a question), and after ten seconds the offer to leave. A partner silent for 30 s
// is given up by ServiceNetwork.
void AwaitPartner(Game& g)
{
    NetworkGame& n = *g.netGame;
    const uint32_t waited = Now(g) - n.lastTickAt;
    if (waited < WaitNoticeMs)
        return;
    g.netNote = "Warte auf " + n.partnerName + "…";
    ShowWaitingFrame(g);
    if (waited >= OfferLeaveMs && !n.askedToWait) {
        n.askedToWait = true;
        const std::string question =
            n.partnerName + " antwortet seit " + std::to_string(waited / 1000) + " Sekunden nicht. Weiter warten?";
        if (!AskOwnPlayer(g, question.c_str(), "Netzwerkspiel")) {
            n.session->SendControl(ByePacket{});
            EndNetworkGame(g, "");
        }
    }
}

} // namespace

void PlayAgreedTick(Game& g, const std::array<PlayerInput, 2>& both, PlayTickHost& host)
{
    WorldState& w = g.w;
    NoteAgreedCharacters(g, both);
    PressAgreedKeys(w, both);
    RecordTick(g);
    TypeAgreedCharacters(w, both);
    const uint8_t state = w.GameState;
    if (IsPlayState(state))
        RunPlayTick(w, state == StatePlayingTwo ? 2 : 1, host);
    PlayQueuedSound(w, g.audio, g.checks);
    RecordTickDone(g);
}

void EnterNetworkBriefing(Game& g)
{
    // A recording covers one level's play: the briefing between is taken back on both machines, which
    // a replay could not follow.
    EndRecording(g);
    NetworkGame& n = *g.netGame;
    n.phase = NetPhase::Briefing;
    n.readyLocal = false;
    n.readyRemote = false;
    n.briefingStart = std::make_unique<WorldState>(g.w);
}

void AgreeAnswer(NetworkGame& n, uint32_t tick, uint8_t player, bool yes)
{
    AgreedAnswer* slot = &n.answers[0];
    for (AgreedAnswer& a : n.answers)
        if (a.used || a.tick < slot->tick)
            slot = &a;
    *slot = AgreedAnswer{tick, uint8_t(player & 1), yes, false};
}

const WorldState* RecentWorld(const NetworkGame& n, uint32_t tick)
{
    if (n.recent.size() != RecentWorlds || n.recentTicks[tick % RecentWorlds] != tick || !n.session ||
        tick >= n.session->NextTick())
        return nullptr;
    return &n.recent[tick % RecentWorlds];
}

void PlayNetworkTimer(Game& g)
{
    NetworkGame& n = *g.netGame;
    WorldState& w = g.w;
    g.netNote.clear();
    if (n.phase == NetPhase::Briefing) {
        if (n.readyLocal && n.readyRemote) {
            // Whatever the briefing's screen did to the world, both machines leave it from the world the
            // level change left.
            const WorldState screen = w;
            w = *n.briefingStart;
            CopyScreenPart(w, screen);
            w.FrameCounter = 0;
            n.phase = NetPhase::Playing;
            n.lastTickAt = Now(g);
            LeaveBriefing(g);
            NoteGameStart(g);
        } else {
            if (n.readyLocal)
                g.netNote = "Warte auf " + n.partnerName + "…";
            DrawBriefing(g);
            return;
        }
    }
    if (n.phase != NetPhase::Playing)
        return;
    if (n.session->WantsLocalInput())
        n.session->AddLocalInput(TakeLocalInput(g));
    int ran = 0;
    while (ran < MaxTicksPerEvent && n.phase == NetPhase::Playing && n.session->TickReady() &&
           AnswersAgreed(g, n.session->NextTick())) {
        RunAgreedTick(g);
        ++ran;
        n.lastTickAt = Now(g);
        n.askedToWait = false;
        if (w.GameState == StateBriefing)
            EnterNetworkBriefing(g);
        else if (!IsPlayState(w.GameState))
            n.phase = NetPhase::Over; // the ending or the hiscores: the game is over for both
    }
    n.session->Flush(Now(g));
    if (ran == 0 && n.phase == NetPhase::Playing)
        AwaitPartner(g);
}

} // namespace ek
