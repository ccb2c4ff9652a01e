// The German texts of the screens that are not play: the story of the title screen, the credits that
// scroll over the demo dungeon, the ending, and the briefing's fixed lines and tips. Read by the
// screen ticks.
#pragma once
#include <span>
#include <string_view>

#include "render/screen_parts.h"

namespace ek {

inline constexpr std::string_view GameTitle = "Emberkeep";
inline constexpr std::string_view GameSubtitle = "Die Flucht von Korrund";
inline constexpr std::string_view AuthorName = "Ansgar Kohlenbrenner";
inline constexpr std::string_view PresentsLine = "presents";

// Hanging from StoryScrollY, each 14 point.
std::span<const ScreenLine> TitleStoryLines();
// Hanging from TextScrollY.
std::span<const ScreenLine> CreditLines();
std::span<const ScreenLine> EndingLines();

struct BriefingTip {
    const char* first;  // y 330
    const char* second; // y 345
};
// Levels without a tip give nullptr.
const BriefingTip* TipForLevel(int level);

inline constexpr std::string_view DeathmatchRules[3] = {
    "Dies ist der DEATHMATCHMODUS.",
    "Es gibt nur wenige Regeln: Stirbt einer, erhält der andere einen Punkt. Drei Punkte",
    "gibts, wenn man das Level beendet. Möge der Bessere gewinnen!",
};
inline constexpr std::string_view BriefingPrompt = "TASTE ODER KLICK FÜR WEITER";

inline constexpr std::string_view HiscoreHeading = "Ehrentafel";
inline constexpr std::string_view HiscoreSubtitle = "Dies sind die tapfersten Helden von Korrund:";

} // namespace ek
