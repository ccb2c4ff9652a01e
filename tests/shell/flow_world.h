// A fresh Game for the flow tests: the scripted platform, a silent audio device, a real frame and the
// game's sheets, and a small world of plain floor with the players standing in its middle.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "shell/headless/scripted_audio.h"
#include "shell/flow_fakes.h"
#include "shell/game.h"

namespace ek::test {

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

    FlowPlatform platform;
    ScriptedAudio audio{true};
    Game g{platform, audio};
    WorldState& w;
};

// A scratch folder of its own under the system's temporary folder, removed at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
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
