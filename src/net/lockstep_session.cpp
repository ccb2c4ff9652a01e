#include "net/lockstep_session.h"

#include <algorithm>

namespace ek::net {
namespace {

// The ticks before the first input can arrive: both players stand still.
constexpr PlayerInput Idle{};

} // namespace

LockstepSession::LockstepSession(Link& link, int localPlayer, uint8_t inputDelay)
    : link_(link), local_(localPlayer == 1 ? 1 : 0), delay_(std::clamp<uint8_t>(inputDelay, 1, 3)), localNext_(delay_),
      remoteNext_(delay_), partnerHasInputs_(delay_)
{
}

void LockstepSession::AddLocalInput(const PlayerInput& input)
{
    if (!WantsLocalInput())
        return;
    Local(localNext_) = input;
    ++localNext_;
    dirty_ = true;
}

bool LockstepSession::TickReady() const { return !desync_ && next_ < localNext_ && next_ < remoteNext_; }

std::array<PlayerInput, 2> LockstepSession::TakeTick()
{
    std::array<PlayerInput, 2> both{Idle, Idle};
    if (next_ >= delay_) {
        both[size_t(local_)] = localInputs_[next_ % HistoryTicks];
        both[size_t(1 - local_)] = remoteInputs_[next_ % HistoryTicks];
    }
    ++next_;
    return both;
}

void LockstepSession::RecordDigest(uint32_t tick, uint64_t digest)
{
    if (tick != digestsRun_)
        return;
    localDigests_[tick % HistoryTicks] = digest;
    ++digestsRun_;
    dirty_ = true;
    Compare();
}

void LockstepSession::Compare()
{
    // Both digests of a tick are there once each side has taken its own and received the other's.
    while (!desync_ && compared_ < digestsRun_ && compared_ < remoteDigests_) {
        if (localDigests_[compared_ % HistoryTicks] != remoteDigestRing_[compared_ % HistoryTicks])
            desync_ = compared_;
        else
            ++compared_;
    }
}

void LockstepSession::Receive(uint32_t nowMs)
{
    if (!sentOnce_) {
        heardAt_ = nowMs;
        sentOnce_ = true;
        sentAt_ = nowMs - 1000;
    }
    while (link_.Receive(scratch_)) {
        std::optional<Packet> p = DecodePacket(scratch_);
        if (!p)
            continue; // a damaged or foreign packet says nothing
        if (auto* inputs = std::get_if<InputsPacket>(&*p))
            Take(*inputs, nowMs);
        else if (std::holds_alternative<ByePacket>(*p)) {
            gone_ = true;
            control_.push_back(std::move(*p));
        } else {
            heardAt_ = nowMs;
            control_.push_back(std::move(*p));
        }
    }
    if (link_.Closed())
        gone_ = true;
}

void LockstepSession::Flush(uint32_t nowMs)
{
    if (!sentOnce_)
        Receive(nowMs);
    if (dirty_ || nowMs - sentAt_ >= 100)
        SendInputs(nowMs);
}

void LockstepSession::Take(const InputsPacket& p, uint32_t nowMs)
{
    heardAt_ = nowMs;
    partnerClock_ = p.sendTime;
    partnerClockAt_ = nowMs;
    partnerClockSeen_ = true;
    if (p.echoTime != 0 || roundTrip_ != 0) {
        const uint32_t sample = nowMs - p.echoTime;
        if (sample < 60000)
            roundTrip_ = roundTrip_ == 0 ? sample : (roundTrip_ * 7 + sample) / 8;
    }
    // What the partner confirms only ever grows; an old packet arriving late cannot take it back.
    partnerHasInputs_ = std::max(partnerHasInputs_, std::min(p.inputAck, localNext_));
    partnerHasDigests_ = std::max(partnerHasDigests_, std::min(p.digestAck, digestsRun_));
    TakeInputs(p);
    TakeDigests(p);
}

void LockstepSession::TakeInputs(const InputsPacket& p)
{
    // Only inputs that join the ones already known are taken, and never further ahead than the partner
    // can be: the run of known inputs has no gaps.
    for (uint32_t i = 0; i < p.inputCount; ++i) {
        const uint32_t tick = p.firstTick + i;
        if (tick < p.firstTick || tick != remoteNext_)
            continue;
        if (tick >= next_ + HistoryTicks)
            break;
        remoteInputs_[tick % HistoryTicks] = p.inputs[i];
        ++remoteNext_;
    }
}

void LockstepSession::TakeDigests(const InputsPacket& p)
{
    for (uint32_t i = 0; i < p.digestCount; ++i) {
        const uint32_t tick = p.firstDigestTick + i;
        if (tick < p.firstDigestTick || tick != remoteDigests_)
            continue;
        if (tick >= compared_ + HistoryTicks)
            break;
        remoteDigestRing_[tick % HistoryTicks] = p.digests[i];
        ++remoteDigests_;
    }
    Compare();
}

void LockstepSession::SendInputs(uint32_t nowMs)
{
    InputsPacket p;
    p.sendTime = nowMs == 0 ? 1 : nowMs;
    // The partner's clock as it would read now, so that the time this packet waited here does not count
    // in his round trip.
    p.echoTime = partnerClockSeen_ ? partnerClock_ + (nowMs - partnerClockAt_) : 0;
    p.inputAck = remoteNext_;
    p.digestAck = remoteDigests_;
    p.firstTick = partnerHasInputs_;
    const uint32_t inputs = std::min<uint32_t>(localNext_ - partnerHasInputs_, MaxInputsPerPacket);
    p.inputCount = uint8_t(inputs);
    for (uint32_t i = 0; i < inputs; ++i)
        p.inputs[i] = Local(p.firstTick + i);
    p.firstDigestTick = partnerHasDigests_;
    const uint32_t digests = std::min<uint32_t>(digestsRun_ - partnerHasDigests_, MaxDigestsPerPacket);
    p.digestCount = uint8_t(digests);
    for (uint32_t i = 0; i < digests; ++i)
        p.digests[i] = localDigests_[(p.firstDigestTick + i) % HistoryTicks];
    const std::vector<uint8_t> bytes = EncodePacket(p);
    link_.Send(Channel::Unreliable, bytes);
    sentAt_ = nowMs;
    dirty_ = false;
}

void LockstepSession::SendControl(const Packet& p)
{
    const std::vector<uint8_t> bytes = EncodePacket(p);
    link_.Send(Channel::Reliable, bytes);
}

std::optional<Packet> LockstepSession::NextControl()
{
    if (control_.empty())
        return std::nullopt;
    Packet p = std::move(control_.front());
    control_.pop_front();
    return p;
}

} // namespace ek::net
