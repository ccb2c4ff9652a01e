/*
 * Stands in for the user and the screen. Each modal request takes the front of its own answer
 * queue, or counts as refused when that is empty, and Record stores it with the current tick and
 * timer state. Presents draw into paint_, whose size and zoom Resize and SetZoom keep in step.
 * Clock seeds come from the constructor's seed and a read counter, so equal runs see equal seeds.
 */
#include "shell/headless/scripted_platform.h"

#include <algorithm>
#include <utility>

namespace ek {
namespace {

// SplitMix64: neighbouring inputs give unrelated outputs, so successive clock reads seed unlike dungeons.
uint64_t MixSeed(uint64_t v)
{
    // Without this addition an input of 0 would stay 0 through all the steps below. The arithmetic
    // is unsigned and wraps by design.
    v += 0x9E3779B97F4A7C15ULL;
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ULL;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBULL;
    return v ^ (v >> 31);
}

} // namespace

const char* WindowKindName(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Message: return "message";
    case WindowKind::Question: return "question";
    case WindowKind::Error: return "error";
    case WindowKind::OpenFile: return "openFile";
    case WindowKind::SaveFile: return "saveFile";
    case WindowKind::NewGame: return "newGame";
    case WindowKind::About: return "about";
    case WindowKind::Help: return "help";
    case WindowKind::Network: return "network";
    }
    return "unknown";
}

ScriptedPlatform::ScriptedPlatform(uint64_t seed, int32_t paintWidth, int32_t paintHeight, int32_t screenWidth,
                                   int32_t screenHeight)
    : seed_(seed), screenWidth_(std::max(screenWidth, 0)), screenHeight_(std::max(screenHeight, 0))
{
    caption.reserve(256);
    appTitle.reserve(64);
    // Gives paintWidth_, paintHeight_, paint_ and zoom_ their first values; the two sizes have no
    // initializer of their own.
    Resize(paintWidth, paintHeight);
}

void ScriptedPlatform::Resize(int32_t paintWidth, int32_t paintHeight)
{
    // Clamped before the conversion to size_t below, where a negative size would become a huge
    // allocation.
    paintWidth_ = std::max(paintWidth, 0);
    paintHeight_ = std::max(paintHeight, 0);
    paint_.assign(size_t(paintWidth_) * size_t(paintHeight_), 0xFF000000u);
    // The remembered choice is fitted again, since the factor depends on the box as well as on the
    // choice.
    zoom_ = FitZoom(zoomChoice_, paintWidth_, paintHeight_);
}

void ScriptedPlatform::SetZoom(uint8_t choice)
{
    zoomChoice_ = choice;
    zoom_ = FitZoom(zoomChoice_, paintWidth_, paintHeight_);
    // A whole new picture, as a window shows after a change of scale: black until the next present.
    std::fill(paint_.begin(), paint_.end(), 0xFF000000u);
}

int ScriptedPlatform::UnansweredWindows() const
{
    return int(std::count_if(windows.begin(), windows.end(), [](const ShownWindow& s) { return !s.answered; }));
}

uint32_t ScriptedPlatform::PaintPixel(int32_t x, int32_t y) const
{
    // Outside the box the result is 0, which differs from the opaque black 0xFF000000 of an
    // unpainted pixel.
    if (x < 0 || y < 0 || x >= paintWidth_ || y >= paintHeight_)
        return 0;
    return paint_[size_t(y) * size_t(paintWidth_) + size_t(x)];
}

void ScriptedPlatform::Record(WindowKind kind, std::string_view text, std::string_view shownCaption, bool answered)
{
    // The timer state is read at this moment, so a caller that pauses for a window must stop the
    // timer before asking for it.
    windows.push_back({kind, std::string(text), std::string(shownCaption), tick_, answered, timerRunning});
}

bool ScriptedPlatform::AskYesNo(std::string_view text, std::string_view shownCaption)
{
    const bool answered = !answers_.empty();
    // The test of answered comes first because front() on an empty deque is undefined; with
    // nothing queued the answer is no.
    const bool yes = answered && answers_.front();
    if (answered)
        answers_.pop_front();
    Record(WindowKind::Question, text, shownCaption, answered);
    return yes;
}

void ScriptedPlatform::ShowMessage(std::string_view text, std::string_view shownCaption)
{
    Record(WindowKind::Message, text, shownCaption, true);
}

// The toolkit's error box carries the application's title.
void ScriptedPlatform::ShowError(std::string_view text) { Record(WindowKind::Error, text, appTitle, true); }

std::string ScriptedPlatform::TakeFile(WindowKind kind, std::string_view title, std::string_view filter)
{
    // A queued empty path and an empty queue both return an empty string. Only the recorded
    // answered flag tells a scripted cancel from a missing answer.
    const bool answered = !files_.empty();
    std::string path;
    if (answered) {
        path = files_.front();
        files_.pop_front();
    }
    Record(kind, title, filter, answered);
    return path;
}

std::string ScriptedPlatform::ChooseOpenFile(std::string_view title, std::string_view filter, std::string_view)
{
    return TakeFile(WindowKind::OpenFile, title, filter);
}

std::string ScriptedPlatform::ChooseSaveFile(std::string_view title, std::string_view filter, std::string_view)
{
    return TakeFile(WindowKind::SaveFile, title, filter);
}

bool ScriptedPlatform::RunNewGameDialog(const std::string& name1Default, const std::string& name2Default,
                                        NewGameSettings& out)
{
    const bool answered = !newGames_.empty();
    // Recorded before the early returns, so cancelled and unanswered dialogs appear in windows
    // too.
    Record(WindowKind::NewGame, name1Default, name2Default, answered);
    if (!answered)
        return false;
    // Copied, because pop_front destroys the queued element. A cancel uses up its entry as well
    // but leaves out untouched.
    const NewGameAnswer a = newGames_.front();
    newGames_.pop_front();
    if (!a.ok)
        return false;
    out = a.settings;
    if (out.name1.empty())
        out.name1 = name1Default;
    if (out.name2.empty())
        out.name2 = name2Default;
    return true;
}

bool ScriptedPlatform::RunNetworkDialog(NetworkSettings& inout)
{
    const bool answered = !networkGames_.empty();
    Record(WindowKind::Network, inout.name, {}, answered);
    if (!answered)
        return false;
    const NetworkAnswer a = networkGames_.front();
    networkGames_.pop_front();
    if (!a.ok)
        return false;
    // inout carries the offer in and the answer out, so the offered name must be saved before the
    // assignment overwrites it.
    const std::string offered = inout.name;
    inout = a.settings;
    if (inout.name.empty())
        inout.name = offered;
    return true;
}

void ScriptedPlatform::ShowAbout()
{
    ++aboutShown;
    Record(WindowKind::About, "", "", true);
}

void ScriptedPlatform::ShowHelp(const std::vector<std::string>& lines)
{
    helpLines = lines;
    Record(WindowKind::Help, lines.empty() ? std::string() : lines.front(), "", true);
}

void ScriptedPlatform::ShowMenuChecks(const MenuChecks& c)
{
    checks = c;
    ++checksShown;
}

void ScriptedPlatform::StopTimer()
{
    timerRunning = false;
    ++timerStops;
}

void ScriptedPlatform::PresentFrame(const OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX, int32_t dstY)
{
    CountPresent(dstX);
    // Clipped to the frame and to the paint box; nothing outside either is read or written.
    PresentEnlarged(f, width, height, dstX, dstY, zoom_.factor, Picture());
}

void ScriptedPlatform::PresentAndClearFrame(OffscreenFrame& f, int32_t width, int32_t height, int32_t dstX,
                                            int32_t dstY)
{
    CountPresent(dstX);
    PresentEnlargedAndClear(f, width, height, dstX, dstY, zoom_.factor, Picture());
}

void ScriptedPlatform::CountPresent(int32_t dstX)
{
    // Only the first eight positions fit; later presents are still counted.
    if (size_t(presents) < presentXs.size())
        presentXs[size_t(presents)] = dstX;
    ++presents;
}

DevicePicture ScriptedPlatform::Picture()
{
    // Points into paint_ itself, and Resize may reallocate that, so each present makes a fresh one
    // instead of keeping it.
    return DevicePicture{paint_.data(), paintWidth_, paintHeight_, paintWidth_};
}

// The counter is mixed before it meets the seed. With a plain xor, seed 5 at read 1 and seed 4 at
// read 0 would both give 4 and so the same result.
uint64_t ScriptedPlatform::ClockSeed() { return MixSeed(seed_ ^ MixSeed(uint64_t(clockReads++))); }

std::vector<std::string> ScriptedPlatform::Shown(WindowKind kind) const
{
    std::vector<std::string> out;
    for (const ShownWindow& s : windows)
        if (s.kind == kind)
            out.push_back(s.caption + ": " + s.text);
    return out;
}

std::vector<bool> ScriptedPlatform::TimerDuringModal() const
{
    std::vector<bool> out;
    // Error boxes are skipped, so positions in the result need not match those in windows.
    for (const ShownWindow& s : windows)
        if (s.kind != WindowKind::Error)
            out.push_back(s.timerRunning);
    return out;
}

void ScriptedPlatform::ProcessPendingEvents()
{
    ++pendingEventRuns;
    // The slot is emptied before the call: a nested ProcessPendingEvents cannot run the same
    // callback again, and a new one set by the callback survives for the next run.
    if (std::function<void()> events = std::exchange(pendingEvents, nullptr))
        events();
}

} // namespace ek
