// The scripted platform at the flow tests' paint size, with a fixed seed.
#pragma once
#include <cstdint>

#include "shell/headless/scripted_platform.h"

namespace ek::test {

class FlowPlatform : public ScriptedPlatform {
public:
    static constexpr int32_t Width = 640;
    static constexpr int32_t Height = 480;

    FlowPlatform() : ScriptedPlatform(4711, Width, Height, Width, Height) {}
};

} // namespace ek::test
