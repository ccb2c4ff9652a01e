// The play bot on small maps whose outcome is known: an open room is won without a blow, a key walled in
// is lost with the reason, an orc in the way is fought and killed, and so on. Each map is a level source
// drawn in a corner of the square and played as the player's own map.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bot_run.h"
#include "level_source.h"
#include "world/level_file.h"

namespace playbot {
namespace {

// '#' wall, '.' floor, 'S' stairs up (left from the field below), '@' player, 'k' key, 'o' orc,
// 'h' a healing potion.
struct Outcome {
    const char* name;
    std::vector<std::string> picture;
    bool won;
    const char* reason;
    int kills;
};

constexpr int Top = 40;
constexpr int Left = 40;

std::string ObjectLines(const std::vector<std::string>& picture)
{
    std::string lines;
    std::string creatures;
    char buffer[160];
    for (size_t r = 0; r < picture.size(); ++r)
        for (size_t c = 0; c < picture[r].size(); ++c) {
            const int row = Top + int(r);
            const int col = Left + int(c);
            switch (picture[r][c]) {
            case '@':
                std::snprintf(buffer, sizeof buffer,
                              "player1 row %d col %d facing 1 strength 10\n"
                              "player2 row %d col %d facing 1 strength 10\n",
                              row, col, row, col);
                lines += buffer;
                break;
            case 'k':
                std::snprintf(buffer, sizeof buffer, "key row %d col %d\n", row, col);
                creatures += buffer;
                break;
            case 'h':
                std::snprintf(buffer, sizeof buffer, "healing20 row %d col %d\n", row, col);
                creatures += buffer;
                break;
            case 'o':
                std::snprintf(buffer, sizeof buffer, "orc row %d col %d facing 1 health 40 strength 4\n", row, col);
                creatures += buffer;
                break;
            default: break;
            }
        }
    return lines + creatures;
}

char MapCharacter(char c) { return c == '#' || c == 'S' || c == '-' ? c : '.'; }

std::string LevelSource(const std::vector<std::string>& picture)
{
    std::string text = "name \"Probe\"\nlegend - 255\nlegend . 0\nlegend # 6\nlegend S 13\nmap\n";
    for (int r = 0; r < ek::MapSize; ++r) {
        std::string line(ek::MapSize, '-');
        const int pr = r - Top;
        if (pr >= 0 && pr < int(picture.size()))
            for (size_t c = 0; c < picture[pr].size(); ++c)
                line[Left + c] = MapCharacter(picture[pr][c]);
        text += line + "\n";
    }
    return text + ObjectLines(picture);
}

void PrintTo(const Outcome& o, std::ostream* out) { *out << o.name; }

class BotOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(BotOutcome, EndsAsExpected)
{
    const Outcome& o = GetParam();
    const std::string path = std::string("playbot-") + o.name + ".map";
    const std::vector<uint8_t> bytes = ek::EncodeLevelFile(levelc::CompileLevelSource(LevelSource(o.picture), o.name));
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);

    const BotResult r = RunBot({0, path}, 1, 1500);
    std::remove(path.c_str());
    EXPECT_EQ(r.won, o.won) << r.reason;
    EXPECT_EQ(r.reason, o.reason);
    EXPECT_EQ(r.kills, o.kills);
    if (o.won) {
        EXPECT_GT(r.ticks, 0);
    }
}

// Each map is drawn row under row.
// clang-format off
const Outcome Outcomes[] = {
    {"open_room",
     {"####S####",
      "#.......#",
      "#.......#",
      "#...@...#",
      "#.......#",
      "#......k#",
      "#########"},
     true, "", 0},
    {"key_walled_in",
     {"####S######",
      "#.......#.#",
      "#...@...#k#",
      "#.......###",
      "###########"},
     false, "kein Weg zum Schlüssel", 0},
    {"stairs_walled_off",
     {"#####",
      "#.S.#",
      "#####",
      "#.@k#",
      "#####"},
     false, "kein Weg zur Treppe", 0},
    {"orc_in_the_way",
     {"#####S#####",
      "#.........#",
      "#....o....#",
      "#.........#",
      "#....@....#",
      "#.........#",
      "#........k#",
      "###########"},
     true, "", 1},
    {"corridor_round_a_corner",
     {"#####S#",
      "#.....#",
      "#.#####",
      "#.#",
      "#.#####",
      "#@...k#",
      "#######"},
     true, "", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Maps, BotOutcome, ::testing::ValuesIn(Outcomes),
                         [](const ::testing::TestParamInfo<Outcome>& i) { return std::string(i.param.name); });

} // namespace
} // namespace playbot
