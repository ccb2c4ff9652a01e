// A fresh Game for the flow tests, built as the runner builds it (scripted platform and sound device), with
// a real frame and the game's sheets, and a small world of plain floor with the players in its middle.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "shell/headless/headless_game.h"

namespace ek::test {

// A scratch folder of its own under the system's temporary folder, removed at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The flow tests' paint box, which is also their whole screen.
constexpr int32_t FlowWidth = 640;
constexpr int32_t FlowHeight = 480;

// That paint box, a fixed seed, and music that plays whether or not it has been generated.
HeadlessOptions FlowOptions();

class FlowTest : public ::testing::Test {
protected:
    FlowTest();

    // Player 1 (and player 2 if asked) active on floor, standing, full health; nothing else in the table.
    void MakeLevel(bool twoPlayers);
    void PutPlayer(int player, int row, int col);
    // Feeds characters to OnCharacter one by one.
    void Type(const std::string& text);
    void RunTicks(int count);
    // The last message line that holds text, as UTF-8.
    std::string LastMessage() const;
    int MessageCount() const;

    std::unique_ptr<HeadlessGame> headless;
    ScriptedPlatform& platform;
    ScriptedAudio& audio;
    Game& g;
    ScratchDir hiscoreDir; // the table a lost game writes stays out of the game's folder
    WorldState& w;
};

// Works in another folder until it goes out of scope (a folder without the level files, say).
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& dir);
    ~WorkingDirectory();

private:
    std::string old_;
};

// A level file of plain floor with the players' start records in the middle, named "Probe".
void WriteFloorLevel(const std::string& path);

} // namespace ek::test
