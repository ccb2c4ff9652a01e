// The real gamepads, through SDL's game controller interface: opens every pad SDL knows a mapping for
// as it is plugged in, closes it as it goes, and passes its buttons and axes on as PadEvents. Made by
// OpenPadDevice; beside the sound backend, the only code that knows SDL.
#pragma once
#include <memory>
#include <span>
#include <string>

#include "shell/input/pad_events.h"

namespace ek {

class SdlGameControllers : public PadDevice {
public:
    // Null when SDL has no game controller support here; `failure` then says why.
    static std::unique_ptr<SdlGameControllers> Open(std::string& failure);
    ~SdlGameControllers() override;
    SdlGameControllers(const SdlGameControllers&) = delete;
    SdlGameControllers& operator=(const SdlGameControllers&) = delete;

    int ReadPadEvents(std::span<PadEvent> out) override;

private:
    struct Opened;
    SdlGameControllers();
    std::unique_ptr<Opened> opened_;
};

} // namespace ek
