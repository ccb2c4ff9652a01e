// How loud the game's sounds may come out of the mixer: music and an effect play at the same time and
// the mixer adds them, so their two peaks together must stay below full scale. Used by the sound tests.
#pragma once

inline constexpr float MusicCeiling = 0.45f;  // of full scale, a piece at the game's full music volume
inline constexpr float EffectCeiling = 0.52f; // an effect as the mixer plays it, resampling included
static_assert(MusicCeiling + EffectCeiling < 1.0f);
