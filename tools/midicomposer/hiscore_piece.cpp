/*
 * Builds a score of ten bars in which one trumpet melody and one chord progression, both starting
 * at bar 0, have to fill the same length. The chord spans feed the brass, strings, harp and
 * timpani, and the close is then laid over the last two bars. beatsPerBar is set first because bar
 * numbers are turned into ticks through it.
 */
#include "arrange.h"
#include "notation.h"
#include "pieces.h"

namespace {

// A chorale for the names in the hall: trumpets lead, a turn to G minor remembers the fallen.
const char* const kChords = "D G Bm A G D/F# Em:h A:h G:h Gm:h D D";
// Bb4 in the eighth bar falls on its third beat, just where Gm:h takes over from G:h in the
// chords.
const char* const kTrumpet =
    "A4:q. D5:e F#5:q. E5:e | D5:h B4:q. D5:e | F#5:q. E5:e D5:q F#5:q | E5:w | D5:q. B4:e G5:q. F#5:e |"
    "F#5:q E5:q D5:q A4:q | G5:q. E5:e C#5:q E5:q | D5:h Bb4:h | A4:q. D5:e F#5:q A5:q | D5:w |";

} // namespace

Score ComposeHiscore()
{
    Score s;
    s.volumeScale = 0.49;
    s.beatsPerBar = 4;
    SetTempo(s, 0, 80.0);
    const int trumpet = AddTrack(s, "Trumpets", 0, gm::Trumpet, 100, 70, 80);
    const int horns = AddTrack(s, "Horns", 1, gm::FrenchHorn, 96, 54, 80);
    const int trombone = AddTrack(s, "Trombones", 2, gm::Trombone, 88, 84, 80);
    const int tuba = AddTrack(s, "Tuba", 3, gm::Tuba, 92, 60, 70);
    const int strings = AddTrack(s, "Strings", 4, gm::Strings, 90, 64, 90);
    const int timpani = AddTrack(s, "Timpani", 5, gm::Timpani, 104, 64, 80);
    const int harp = AddTrack(s, "Harp", 6, gm::Harp, 88, 96, 90);
    const int drums = AddTrack(s, "Percussion", gm::DrumChannel, 0, 86, 64, 90);

    auto chords = ParseProgression(s, 0, kChords);
    AddMelody(s, trumpet, 0, kTrumpet, 96);
    AddHeldChords(s, horns, chords, 53, 67, 3, 72);
    AddChordRhythm(s, trombone, chords, 45, 60, 3, "h. q", 70);
    AddBassLine(s, tuba, chords, 26, "R:h. F:q", 80);
    AddHeldChords(s, strings, chords, 50, 74, 4, 70);
    AddArpeggio(s, harp, chords, 50, "0 1 2 3 4 5 6 5 4 3 2 1 2 3 4 5", kTicksPerQuarter / 4, 52);
    AddBassLine(s, timpani, chords, 38, "R:q r:h F:q", 76);
    AddMelody(s, drums, 0, "n49:w |", 70);
    // BarTick(s, 1) serves as a length here, one bar or 1920 ticks. Pitch 45 is A2, which leads to
    // the D2 struck at bar 9.
    AddRoll(s, timpani, BarTick(s, 8), BarTick(s, 1), 45, 50, 110);
    AddMelody(s, drums, 9, "[n49,n35]:w |", 96);
    AddMelody(s, timpani, 9, "D2:q r:h. |", 112);
    for (int t : {horns, trombone, tuba, strings}) {
        AddControlRamp(s, t, 11, BarTick(s, 9) + kTicksPerQuarter, BarTick(s, 10), 127, 35);
    }
    // The tempo sinks from tick 15360 to 18240, passing 73 halfway, and stays at 66 for the last
    // two beats.
    AddRitardando(s, BarTick(s, 8), BarTick(s, 9) + kTicksPerQuarter * 2, 80.0, 66.0);
    return s;
}
