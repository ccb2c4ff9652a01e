// The scripted platform as the flow tests use it: it also notes whether the timer was running when
// each modal window came up, and where each picture was put in the paint box.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/scripted_platform.h"

namespace ek::test {

class FlowPlatform : public ScriptedPlatform {
public:
    static constexpr int32_t Width = 640;
    static constexpr int32_t Height = 480;

    FlowPlatform() : ScriptedPlatform(4711, Width, Height, Width, Height) {}

    std::vector<bool> timerDuringModal;
    std::vector<int32_t> presentXs;

    // "caption: text" of every window of that kind shown so far.
    std::vector<std::string> Shown(WindowKind kind) const
    {
        std::vector<std::string> out;
        for (const ShownWindow& s : windows)
            if (s.kind == kind)
                out.push_back(s.caption + ": " + s.text);
        return out;
    }

    bool AskYesNo(std::string_view text, std::string_view cap) override
    {
        timerDuringModal.push_back(timerRunning);
        return ScriptedPlatform::AskYesNo(text, cap);
    }
    void ShowMessage(std::string_view text, std::string_view cap) override
    {
        timerDuringModal.push_back(timerRunning);
        ScriptedPlatform::ShowMessage(text, cap);
    }
    std::string ChooseOpenFile(std::string_view title, std::string_view filter, std::string_view ext) override
    {
        timerDuringModal.push_back(timerRunning);
        return ScriptedPlatform::ChooseOpenFile(title, filter, ext);
    }
    std::string ChooseSaveFile(std::string_view title, std::string_view filter, std::string_view ext) override
    {
        timerDuringModal.push_back(timerRunning);
        return ScriptedPlatform::ChooseSaveFile(title, filter, ext);
    }
    bool RunNewGameDialog(const std::string& name1, const std::string& name2, NewGameSettings& out) override
    {
        timerDuringModal.push_back(timerRunning);
        return ScriptedPlatform::RunNewGameDialog(name1, name2, out);
    }
    void ShowAbout() override
    {
        timerDuringModal.push_back(timerRunning);
        ScriptedPlatform::ShowAbout();
    }
    void ShowHelp(const std::vector<std::string>& lines) override
    {
        timerDuringModal.push_back(timerRunning);
        ScriptedPlatform::ShowHelp(lines);
    }
    void PresentFrame(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY) override
    {
        presentXs.push_back(dstX);
        ScriptedPlatform::PresentFrame(f, width, height, dstX, dstY);
    }
};

} // namespace ek::test
