/*
 * Writes a nine-bar piece in four-four time at 72 beats a minute. The tracks are made first
 * because the calls that add notes take their numbers. One chord progression drives harp, strings
 * and basses through the whole piece, with written melodies laid over it; the choir joins for the
 * last five bars. Bars count from 0, so the final chord is in bar 8, where the accompaniment fades
 * and the tempo settles.
 */
#include "arrange.h"
#include "notation.h"
#include "pieces.h"

namespace {

// A horn asks the question, the flute answers an octave up; the suspended dominant holds the breath.
const char* const kChords = "Am F Dm E Am F G Esus4:h E:h Am";
const char* const kHorn = "r:w | A4:h. C5:q | D5:q. E5:e F5:h | E5:q D5:e C5:e B4:h | C5:q. B4:e A4:q E5:q |"
                          "F5:q. E5:e F5:q A5:q | G5:q. F5:e D5:q B4:q | A4:h G#4:h | A4:w |";
// Bars 4 to 6 are the horn's own notes. The 12 semitones added in ComposeBriefing put them an
// octave above it, and the flute is silent from bar 7 on.
const char* const kFlute =
    "r:w | r:w | r:w | r:w | C5:q. B4:e A4:q E5:q | F5:q. E5:e F5:q A5:q | G5:q. F5:e D5:q B4:q |";

} // namespace

Score ComposeBriefing()
{
    Score s;
    s.volumeScale = 0.64;
    s.beatsPerBar = 4;
    SetTempo(s, 0, 72.0);
    const int horn = AddTrack(s, "Horn", 0, gm::FrenchHorn, 104, 56, 75);
    const int flute = AddTrack(s, "Flute", 1, gm::Flute, 84, 76, 80);
    const int strings = AddTrack(s, "Strings", 2, gm::SlowStrings, 92, 64, 85);
    const int harp = AddTrack(s, "Harp", 3, gm::Harp, 100, 88, 80);
    const int basses = AddTrack(s, "Basses", 4, gm::Contrabass, 96, 60, 60);
    const int timpani = AddTrack(s, "Timpani", 5, gm::Timpani, 104, 64, 70);
    const int choir = AddTrack(s, "Choir", 6, gm::ChoirAahs, 78, 64, 90);

    auto chords = ParseProgression(s, 0, kChords);
    // Repeats the end of kChords from bar 4, so a change to those chords has to be made in both
    // places.
    auto lastHalf = ParseProgression(s, 4, "Am F G Esus4:h E:h Am");

    AddArpeggio(s, harp, chords, 45, "0 1 2 3 4 3 2 1", kTicksPerQuarter / 2, 62);
    AddHeldChords(s, strings, chords, 52, 71, 4, 64);
    AddControlRamp(s, strings, 11, 0, BarTick(s, 4), 60, 115);
    AddBassLine(s, basses, chords, 28, "R:h. F:q", 78);
    AddMelody(s, horn, 0, kHorn, 90);
    AddMelody(s, flute, 0, kFlute, 70, 0.92, 12);
    AddHeldChords(s, choir, lastHalf, 57, 72, 3, 60);
    AddMelody(s, timpani, 0, "A2:q r:h. | r:w | r:w | E2:q r:h. | A2:q r:h. | r:w | r:w |", 70);
    // BarTick(s, 1) serves as a length here, one bar. The roll on E2 (40) fills bar 7, which the
    // timpani melody above leaves free, and leads into the A2 stroke of bar 8.
    AddRoll(s, timpani, BarTick(s, 7), BarTick(s, 1), 40, 40, 100);
    AddMelody(s, timpani, 8, "A2:q r:h. |", 105);
    for (int t : {strings, choir, basses, harp}) {
        // Controller 11 is MIDI expression. Starting a quarter into bar 8 leaves the attack of the
        // last chord at full level before the fade.
        AddControlRamp(s, t, 11, BarTick(s, 8) + kTicksPerQuarter, BarTick(s, 9), 127, 30);
    }
    AddRitardando(s, BarTick(s, 7), BarTick(s, 8) + kTicksPerQuarter * 2, 72.0, 60.0);
    return s;
}
