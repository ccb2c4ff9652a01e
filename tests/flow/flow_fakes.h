// The scripted platform as the flow tests use it: the windows of one kind as "caption: text", whether
// the timer ran under each modal window, where each picture was put in the paint box, and window
// messages that wait to be worked off.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/headless/scripted_platform.h"

namespace ek::test {

class FlowPlatform : public ScriptedPlatform {
public:
    static constexpr int32_t Width = 640;
    static constexpr int32_t Height = 480;

    FlowPlatform() : ScriptedPlatform(4711, Width, Height, Width, Height) {}

    std::vector<int32_t> presentXs;
    // Runs (once) when the game lets pending window messages be handled.
    std::function<void()> pendingEvents;

    // "caption: text" of every window of that kind shown so far.
    std::vector<std::string> Shown(WindowKind kind) const
    {
        std::vector<std::string> out;
        for (const ShownWindow& s : windows)
            if (s.kind == kind)
                out.push_back(s.caption + ": " + s.text);
        return out;
    }

    // For every modal window shown so far (error boxes are no part of the game's modal pause): was the
    // timer running while it was up?
    std::vector<bool> TimerDuringModal() const
    {
        std::vector<bool> out;
        for (const ShownWindow& s : windows)
            if (s.kind != WindowKind::Error)
                out.push_back(s.timerRunning);
        return out;
    }

    void ProcessPendingEvents() override
    {
        ScriptedPlatform::ProcessPendingEvents();
        if (std::function<void()> events = std::exchange(pendingEvents, nullptr))
            events();
    }
    void PresentFrame(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY) override
    {
        presentXs.push_back(dstX);
        ScriptedPlatform::PresentFrame(f, width, height, dstX, dstY);
    }
};

} // namespace ek::test
