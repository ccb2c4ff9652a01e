// The fuzz seeds write their openers as actions; the fuzz targets read them back byte by byte. An action
// that came back as another would leave the seeds playing something else than they say.
#include <gtest/gtest.h>

#include "play_actions.h"

namespace ek {
namespace {

PlayAction Jump(char tens, char ones)
{
    PlayAction a{PlayActionKind::Cheat};
    a.cheat = CheatCode::LevelJump;
    a.jump[0] = tens;
    a.jump[1] = ones;
    return a;
}

TEST(PlayActions, EveryActionReadsBackAsWritten)
{
    PlayAction keyDown{PlayActionKind::KeyDown}, keyUp{PlayActionKind::KeyUp}, yes{PlayActionKind::Answer};
    keyDown.key = 11;
    keyUp.key = 4;
    yes.yes = true;
    PlayAction purge{PlayActionKind::Cheat};
    purge.cheat = CheatCode::Purge;
    const PlayAction actions[] = {
        PlayAction{},
        keyDown,
        keyUp,
        PlayAction{PlayActionKind::NextSpell1},
        PlayAction{PlayActionKind::NextSpell2},
        purge,
        yes,
        PlayAction{PlayActionKind::Answer},
        Jump('0', '3'),
        Jump('1', '6'),
        Jump('x', ' '),
    };
    for (const PlayAction& a : actions) {
        uint8_t bytes[3] = {};
        const int n = EncodePlayAction(a, bytes);
        PlayAction back;
        EXPECT_EQ(DecodePlayAction(bytes, n, back), n);
        EXPECT_EQ(back.kind, a.kind);
        EXPECT_EQ(back.key, a.key);
        EXPECT_EQ(back.cheat, a.cheat);
        EXPECT_EQ(back.yes, a.yes);
        if (a.cheat == CheatCode::LevelJump && a.kind == PlayActionKind::Cheat) {
            EXPECT_EQ(back.jump[0], a.jump[0]);
            EXPECT_EQ(back.jump[1], a.jump[1]);
        }
    }
}

} // namespace
} // namespace ek
