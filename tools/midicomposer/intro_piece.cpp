#include "arrange.h"
#include "notation.h"
#include "pieces.h"

namespace {

// The horn call that opens the title, and the theme that answers it.
const char* const kCall = "r:w | D4:q. A4:e D5:h | D5:q. F5:e D5:q Bb4:q | C#5:q. D5:e E5:h |";
const char* const kThemeHead =
    "D4:q. A4:e D5:h | C5:e Bb4:e A4:e Bb4:e F4:h | A4:q. C5:e F5:q E5:e D5:e | E5:q. D5:e C5:h |"
    "D5:q. A4:e D5:q. F5:e | F5:q D5:q Bb4:q. C5:e |";
const char* const kThemeOpenEnd = "D5:q Bb4:e C5:e D5:q G5:q | E5:q. D5:e C#5:h |";
const char* const kThemeCloseEnd = "G5:q. F5:e E5:q C#5:q | D5:w |";
// The singing middle part turns to the relative major before the last statement.
const char* const kBridge = "C5:q F5:q A5:q. G5:e | G5:q. E5:e C5:h | D5:q F5:q A5:q. G5:e | F5:h D5:q. C5:e |"
                            "Bb4:q D5:q G5:q. F5:e | E5:q. F5:e G5:h | A5:q. G5:e F5:q C5:q | C#5:h E5:h |";
const char* const kCoda = "F5:q. D5:e Bb4:q D5:q | E5:q. D5:e C#5:q E5:q | D5:w | r:w |";

const char* const kIntroChords = "Dm Dm Bb A";
const char* const kThemeOpenChords = "Dm Bb F C Dm Bb Gm A";
const char* const kThemeCloseChords = "Dm Bb F C Dm Bb Gm:h A:h Dm";
const char* const kBridgeChords = "F C Dm Bb Gm C F A";
const char* const kCodaChords = "Bb A Dm:w+w";

std::string ThemeOpen() { return std::string(kThemeHead) + kThemeOpenEnd; }
std::string ThemeClose() { return std::string(kThemeHead) + kThemeCloseEnd; }

} // namespace

Score ComposeIntro()
{
    Score s;
    s.volumeScale = 0.49;
    s.beatsPerBar = 4;
    SetTempo(s, 0, 96.0);
    const int horn = AddTrack(s, "Horns", 0, gm::FrenchHorn, 105, 54, 70);
    const int trumpet = AddTrack(s, "Trumpets", 1, gm::Trumpet, 100, 72, 70);
    const int trombone = AddTrack(s, "Trombones", 2, gm::Trombone, 92, 80, 70);
    const int strings = AddTrack(s, "Strings", 3, gm::Strings, 92, 64, 80);
    const int violins = AddTrack(s, "Violins", 4, gm::SlowStrings, 100, 44, 80);
    const int basses = AddTrack(s, "Basses", 5, gm::Contrabass, 100, 60, 60);
    const int timpani = AddTrack(s, "Timpani", 6, gm::Timpani, 110, 64, 70);
    const int choir = AddTrack(s, "Choir", 7, gm::ChoirAahs, 80, 64, 90);
    const int harp = AddTrack(s, "Harp", 8, gm::Harp, 92, 90, 80);
    const int drums = AddTrack(s, "Percussion", gm::DrumChannel, 0, 90, 64, 80);
    const int tuba = AddTrack(s, "Tuba", 10, gm::Tuba, 95, 58, 60);

    auto intro = ParseProgression(s, 0, kIntroChords);
    auto a1 = ParseProgression(s, 4, kThemeOpenChords);
    auto a2 = ParseProgression(s, 12, kThemeCloseChords);
    auto bridge = ParseProgression(s, 20, kBridgeChords);
    auto a3 = ParseProgression(s, 28, kThemeCloseChords);
    auto coda = ParseProgression(s, 36, kCodaChords);

    // Out of the dark: low strings and a timpani roll swell under the horn call.
    AddHeldChords(s, strings, intro, 50, 69, 4, 70);
    AddControlRamp(s, strings, 11, 0, BarTick(s, 2), 50, 110);
    AddBassLine(s, basses, intro, 26, "R:w", 75, 1.0);
    AddRoll(s, timpani, 0, BarTick(s, 1), 38, 25, 95);
    AddMelody(s, timpani, 1, "D2:q r:h. | r:w | A2:q r:h. |", 100);
    AddMelody(s, horn, 0, kCall, 88);
    AddArpeggio(s, harp, {intro[2], intro[3]}, 50, "0 1 2 3 4 5 4 3", kTicksPerQuarter / 2, 55);

    // First statement: horns over strings, the harp and a walking timpani.
    AddMelody(s, horn, 4, ThemeOpen(), 92);
    AddHeldChords(s, strings, a1, 50, 69, 4, 66);
    AddBassLine(s, basses, a1, 26, "R:h R:q F:q", 80);
    AddBassLine(s, timpani, a1, 38, "R:q r:h. R:q r:h F:q", 78);
    AddArpeggio(s, harp, a1, 50, "0 1 2 3 4 3 2 1", kTicksPerQuarter / 2, 58);
    AddMelody(s, drums, 4, "n49:w |", 70);

    // Second statement: trumpets take the theme, horns and choir fill the harmony.
    AddMelody(s, trumpet, 12, ThemeClose(), 96);
    AddChordRhythm(s, horn, a2, 53, 67, 3, "h h", 68);
    AddHeldChords(s, strings, a2, 50, 69, 4, 72);
    AddHeldChords(s, choir, a2, 55, 72, 3, 62);
    AddBassLine(s, basses, a2, 26, "R:q. R:e R:h", 84);
    AddBassLine(s, timpani, a2, 38, "R:q. R:e R:q F:q", 82);
    AddArpeggio(s, harp, a2, 50, "0 1 2 3 4 3 2 1", kTicksPerQuarter / 2, 58);
    AddMelody(s, drums, 12, "n49:w |", 80);

    // Bridge: the strings sing in the major, the harp carries them, the brass rests.
    AddMelody(s, violins, 20, kBridge, 92, 1.0);
    AddHeldChords(s, strings, bridge, 48, 67, 4, 58);
    AddHeldChords(s, horn, bridge, 50, 65, 3, 52);
    AddBassLine(s, basses, bridge, 26, "R:h F:h", 74);
    AddArpeggio(s, harp, bridge, 48, "0 1 2 3 4 5 4 3", kTicksPerQuarter / 2, 68);
    AddRoll(s, timpani, BarTick(s, 27), BarTick(s, 1), 45, 30, 105);

    // Last statement, everyone: trumpets and horns in octaves, trombones in the theme's rhythm.
    AddMelody(s, trumpet, 28, ThemeClose(), 106);
    AddMelody(s, horn, 28, ThemeClose(), 92, 0.92, -12);
    AddMelody(s, violins, 28, ThemeClose(), 72, 0.96, 12);
    AddChordRhythm(s, trombone, a3, 48, 64, 3, "q. e h", 86);
    AddBassLine(s, tuba, a3, 26, "R:q. R:e R:h", 88);
    AddHeldChords(s, strings, a3, 50, 69, 4, 78);
    AddHeldChords(s, choir, a3, 55, 72, 3, 74);
    AddBassLine(s, basses, a3, 26, "R:e R:e R:e R:e R:e R:e F:e F:e", 82, 0.8);
    AddBassLine(s, timpani, a3, 38, "R:q. R:e R:q F:q", 96);
    AddMelody(s, drums, 28, "[n49,n35]:w | n35:w | r:w | n35:w | [n49,n35]:w | n35:w | r:w | n35:w |", 92);

    // Coda: a last rise, the final chord struck and left to die away before the title starts over.
    AddMelody(s, trumpet, 36, kCoda, 100);
    AddMelody(s, horn, 36, kCoda, 88, 0.92, -12);
    AddHeldChords(s, trombone, coda, 48, 64, 3, 82);
    AddBassLine(s, tuba, coda, 26, "R:w", 86, 1.0);
    AddHeldChords(s, strings, coda, 50, 69, 4, 78);
    AddHeldChords(s, choir, coda, 55, 72, 3, 74);
    AddBassLine(s, basses, coda, 26, "R:w", 84, 1.0);
    AddRoll(s, timpani, BarTick(s, 37), BarTick(s, 1), 45, 60, 112);
    AddMelody(s, timpani, 38, "D2:q r:h. | r:w |", 118);
    AddMelody(s, drums, 38, "[n49,n35]:w | r:w |", 100);
    for (int t : {strings, choir, trombone, tuba, basses}) {
        AddControlRamp(s, t, 11, BarTick(s, 38) + kTicksPerQuarter * 2, BarTick(s, 40), 127, 20);
    }
    AddRitardando(s, BarTick(s, 37), BarTick(s, 39), 96.0, 80.0);
    return s;
}
