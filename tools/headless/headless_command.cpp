#include "headless_command.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "digest_file.h"
#include "paint_picture.h"
#include "replay_folder.h"
#include "world/world_digest.h"
#include "world_dump.h"

namespace ek {
namespace fs = std::filesystem;
namespace {

template <typename T>
bool ParseWhole(std::string_view s, T& v)
{
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool ParseSize(std::string_view s, int32_t& w, int32_t& h)
{
    const size_t x = s.find('x');
    return x != std::string_view::npos && ParseWhole(s.substr(0, x), w) && ParseWhole(s.substr(x + 1), h) &&
           w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

// Output and script paths are meant from where the command was given, not from the game folder.
std::string FromHere(const std::string& path)
{
    return path.empty() ? path : fs::absolute(path).string();
}

bool ReadScript(const std::string& path, Script& script)
{
    if (path.empty())
        return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "emberkeep-headless: cannot read the script " << path << "\n";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ParseScript(text.str(), script, error)) {
        std::cerr << "emberkeep-headless: " << path << ": " << error << "\n";
        return false;
    }
    return true;
}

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
        if (s.kind == WindowKind::Error)
            std::cerr << "tick " << s.tick << ": error box: " << s.text << "\n";
        else if (!s.answered)
            std::cerr << "tick " << s.tick << ": " << WindowKindName(s.kind) << " without a queued answer: " << s.text
                      << "\n";
    }
}

int WriteOutputs(const HeadlessCommand& c, HeadlessGame& h, const std::vector<uint64_t>& digests)
{
    int result = ExitDone;
    if (!c.digestsPath.empty()) {
        try {
            WriteDigestFile(c.digestsPath, digests);
        } catch (const std::exception& e) {
            std::cerr << "emberkeep-headless: " << e.what() << "\n";
            result = ExitOutputFailed;
        }
    }
    if (!c.pngPath.empty() && !SavePaintPicture(h.platform, c.pngPath)) {
        std::cerr << "emberkeep-headless: cannot write the picture " << c.pngPath << "\n";
        result = ExitOutputFailed;
    }
    if (!c.dumpPath.empty() && !WriteText(c.dumpPath, DumpWorldJson(h.game.w, h.platform, h.audio))) {
        std::cerr << "emberkeep-headless: cannot write the dump " << c.dumpPath << "\n";
        result = ExitOutputFailed;
    }
    return result;
}

} // namespace

const char* HeadlessUsage()
{
    return "usage: emberkeep-headless [--game-dir DIR] [--replay-dir DIR] [--seed N] [--size WxH]\n"
           "                          [--screen WxH] [--lenient-music] [--script FILE] [--ticks N]\n"
           "                          [--png FILE] [--dump FILE] [--digests FILE]\n";
}

bool ParseHeadlessArguments(int argc, const char* const* argv, HeadlessCommand& out, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lenient-music") {
            out.options.lenientMusic = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = std::string(arg) + (arg.substr(0, 2) == "--" ? " needs a value" : ": unknown argument");
            return false;
        }
        const std::string value = argv[++i];
        bool ok = true;
        if (arg == "--game-dir")
            out.gameDir = value;
        else if (arg == "--replay-dir")
            out.replayDir = value;
        else if (arg == "--seed")
            ok = ParseWhole(value, out.options.seed);
        else if (arg == "--size")
            ok = ParseSize(value, out.options.width, out.options.height);
        else if (arg == "--screen")
            ok = ParseSize(value, out.options.screenWidth, out.options.screenHeight);
        else if (arg == "--script")
            out.scriptPath = value;
        else if (arg == "--ticks")
            ok = ParseWhole(value, out.ticks) && out.ticks >= 0;
        else if (arg == "--png")
            out.pngPath = value;
        else if (arg == "--dump")
            out.dumpPath = value;
        else if (arg == "--digests")
            out.digestsPath = value;
        else {
            error = "unknown argument " + std::string(arg);
            return false;
        }
        if (!ok) {
            error = "bad value for " + std::string(arg) + ": " + value;
            return false;
        }
    }
    return true;
}

int RunHeadlessCommand(const HeadlessCommand& command)
{
    HeadlessCommand c = command;
    c.scriptPath = FromHere(c.scriptPath);
    c.pngPath = FromHere(c.pngPath);
    c.dumpPath = FromHere(c.dumpPath);
    c.digestsPath = FromHere(c.digestsPath);

    Script script;
    if (!ReadScript(c.scriptPath, script))
        return ExitBadInput;
    std::string runDir = c.gameDir;
    if (!c.replayDir.empty()) {
        std::string error;
        if (!PrepareReplayFolder(c.gameDir, c.replayDir, error)) {
            std::cerr << "emberkeep-headless: " << error << "\n";
            return ExitBadInput;
        }
        runDir = c.replayDir;
    }
    std::error_code ec;
    fs::current_path(runDir, ec);
    if (ec) {
        std::cerr << "emberkeep-headless: cannot change to " << runDir << ": " << ec.message() << "\n";
        return ExitBadInput;
    }

    const auto h = MakeHeadlessGame(c.options);
    std::vector<uint64_t> digests;
    digests.reserve(size_t(c.ticks));
    StartHeadlessGame(*h);
    RunHeadlessScript(*h, script, c.ticks, [&](int32_t) {
        if (!c.digestsPath.empty())
            digests.push_back(WorldDigest(h->game.w));
    });
    ReportWindows(h->platform);
    const auto late = std::count_if(script.events.begin(), script.events.end(),
                                    [&](const ScriptEvent& e) { return e.tick >= c.ticks; });
    if (late > 0)
        std::cerr << "emberkeep-headless: " << late << " script events come at or after timer event " << c.ticks
                  << " and were not delivered\n";
    return WriteOutputs(c, *h, digests);
}

} // namespace ek
