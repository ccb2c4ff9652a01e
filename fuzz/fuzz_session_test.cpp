// Every input gets the session's one game back by copy. Whatever an input's play left behind in a part
// the copy missed would make the next input play otherwise than it plays alone, and a finding would not
// come back when its input is run by itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fuzz_session.h"
#include "play_actions.h"
#include "shell/screens/load_level.h"
#include "world/world_digest.h"

namespace ek {
namespace {

std::vector<uint8_t> Bytes(std::initializer_list<PlayAction> actions)
{
    std::vector<uint8_t> bytes;
    for (const PlayAction& a : actions) {
        uint8_t encoded[3];
        bytes.insert(bytes.end(), encoded, encoded + EncodePlayAction(a, encoded));
    }
    return bytes;
}

PlayAction Key(PlayActionKind kind, int key)
{
    PlayAction a;
    a.kind = kind;
    a.key = uint8_t(key);
    return a;
}

PlayAction Cheat(CheatCode code, char tens = '0', char ones = '1')
{
    PlayAction a;
    a.kind = PlayActionKind::Cheat;
    a.cheat = code;
    a.jump[0] = tens;
    a.jump[1] = ones;
    return a;
}

struct Played {
    uint64_t world;
    uint64_t picture;
};

Played PlayLevel(int level, bool twoPlayers, const std::vector<uint8_t>& actions)
{
    FuzzGame& f = FreshFuzzGame();
    f.game.w.Players[0].present = 1;
    f.game.w.Players[1].present = twoPlayers ? 1 : 0;
    LoadLevel(f.game, uint8_t(level));
    PlayFuzzTicks(f, actions.data(), actions.size(), FuzzTicks);
    uint64_t picture = 1469598103934665603ull;
    for (uint32_t p : f.platform.PaintPixels())
        picture = (picture ^ p) * 1099511628211ull;
    return {WorldDigest(f.game.w), picture};
}

TEST(FuzzSession, AnInputPlaysAlikeAfterAnyOther)
{
    StartFuzzSession();
    PlayAction yes{PlayActionKind::Answer};
    yes.yes = true;
    const std::vector<uint8_t> walk =
        Bytes({Key(PlayActionKind::KeyDown, 2), Key(PlayActionKind::KeyDown, 4), PlayAction{},
               Key(PlayActionKind::KeyUp, 4), Key(PlayActionKind::KeyDown, 1)});
    // Much that a game keeps beside its world: two players, the cheats, a spell, a jump to another
    // level with its briefing, keys left held.
    const std::vector<uint8_t> busy =
        Bytes({Cheat(CheatCode::Megacheat), Cheat(CheatCode::DebugMode), PlayAction{PlayActionKind::NextSpell1},
               Key(PlayActionKind::KeyDown, 10), yes, Cheat(CheatCode::LevelJump, '0', '9'), PlayAction{},
               Key(PlayActionKind::KeyDown, 8), Key(PlayActionKind::KeyDown, 0)});

    const Played alone = PlayLevel(3, false, walk);
    PlayLevel(5, true, busy);
    const Played after = PlayLevel(3, false, walk);
    EXPECT_EQ(after.world, alone.world);
    EXPECT_EQ(after.picture, alone.picture);
}

} // namespace
} // namespace ek
