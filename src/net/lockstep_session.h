// Lockstep of two machines: a tick runs when both players' inputs for it are known. Each machine's
// inputs are scheduled `inputDelay` ticks ahead and sent unreliably, every packet repeating all the
// inputs the partner has not yet confirmed, so a lost packet costs nothing. The simulation digest of
// every tick run travels the same way; the first tick whose digests differ is the desync. Control
// packets (commands, world requests, bye) are passed to the game. Driven by the network game's shell
// and the tests; knows nothing of the world but its digests.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "net/link.h"
#include "net/packets.h"
#include "net/player_input.h"

namespace ek::net {

// How long the partner may be silent while the game waits for him.
constexpr uint32_t WaitNoticeMs = 500;    // "Warte auf NAME…"
constexpr uint32_t OfferLeaveMs = 10000;  // wait on or leave
constexpr uint32_t PartnerLostMs = 30000; // the game ends

// Inputs and digests kept per side: far more than the few seconds lockstep lets the two drift apart.
constexpr uint32_t HistoryTicks = 512;

class LockstepSession {
public:
    LockstepSession(Link& link, int localPlayer, uint8_t inputDelay);

    int LocalPlayer() const { return local_; }
    uint8_t InputDelay() const { return delay_; }
    // The next tick both machines run.
    uint32_t NextTick() const { return next_; }
    // True while the local player's input for a tick within the delay is still to be given.
    bool WantsLocalInput() const { return localNext_ <= next_ + delay_; }
    // The tick the next local input will be read in.
    uint32_t NextLocalTick() const { return localNext_; }
    void AddLocalInput(const PlayerInput& input);
    bool TickReady() const;
    // Both players' inputs of NextTick(), indexed by player; the session moves on to the next tick.
    std::array<PlayerInput, 2> TakeTick();
    // The simulation digest after running `tick`, in the order the ticks ran.
    void RecordDigest(uint32_t tick, uint64_t digest);

    // Takes what has arrived. Call often, also while waiting, so that the partner is heard.
    void Receive(uint32_t nowMs);
    // Sends the new inputs and digests with everything the partner still lacks; with nothing new, a
    // keep-alive every tick's time that carries the acknowledgements.
    void Flush(uint32_t nowMs);
    void Service(uint32_t nowMs)
    {
        Receive(nowMs);
        Flush(nowMs);
    }
    void SendControl(const Packet& p);
    // The next control packet from the partner, in the order it came.
    std::optional<Packet> NextControl();

    std::optional<uint32_t> DesyncTick() const { return desync_; }
    bool PartnerGone() const { return gone_; }
    uint32_t SilentMs(uint32_t nowMs) const { return nowMs - heardAt_; }
    uint32_t RoundTripMs() const { return roundTrip_; }
    // Ticks 0 .. ComparedTicks() - 1 have both machines' digests, and they agree.
    uint32_t ComparedTicks() const { return compared_; }

private:
    void Take(const InputsPacket& p, uint32_t nowMs);
    void TakeInputs(const InputsPacket& p);
    void TakeDigests(const InputsPacket& p);
    void Compare();
    void SendInputs(uint32_t nowMs);
    PlayerInput& Local(uint32_t tick) { return localInputs_[tick % HistoryTicks]; }

    Link& link_;
    int local_;
    uint8_t delay_;
    uint32_t next_ = 0;             // the next tick to run
    uint32_t localNext_;            // the next tick without the local input
    uint32_t remoteNext_;           // the first tick whose partner input is missing
    uint32_t partnerHasInputs_ = 0; // the first tick of our inputs the partner lacks
    uint32_t digestsRun_ = 0;       // own digests taken: ticks 0 .. digestsRun_ - 1
    uint32_t remoteDigests_ = 0;    // the first tick whose partner digest is missing
    uint32_t partnerHasDigests_ = 0;
    uint32_t compared_ = 0; // ticks 0 .. compared_ - 1 agree
    std::array<PlayerInput, HistoryTicks> localInputs_{};
    std::array<PlayerInput, HistoryTicks> remoteInputs_{};
    std::array<uint64_t, HistoryTicks> localDigests_{};
    std::array<uint64_t, HistoryTicks> remoteDigestRing_{};
    std::optional<uint32_t> desync_;
    bool gone_ = false;
    bool dirty_ = true;
    uint32_t heardAt_ = 0;
    uint32_t sentAt_ = 0;
    bool sentOnce_ = false;
    uint32_t partnerClock_ = 0; // the partner's sendTime last seen, and when
    uint32_t partnerClockAt_ = 0;
    bool partnerClockSeen_ = false;
    uint32_t roundTrip_ = 0;
    std::deque<Packet> control_;
    std::vector<uint8_t> scratch_;
};

} // namespace ek::net
