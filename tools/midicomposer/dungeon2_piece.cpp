/*
 * Writes a 36-bar piece in three-four time: four sections of eight bars, starting at bars 0, 8, 16
 * and 24, and a four-bar outro from bar 32. Each section's chords are parsed at its own start bar,
 * then joined for the parts that play throughout. The other tracks enter section by section with
 * written melodies or chords. A melody and the progression under it have to keep the same number
 * of bars, or the sections drift apart.
 */
#include "arrange.h"
#include "notation.h"
#include "pieces.h"

namespace {

// In three: a pizzicato figure that never rests, a bassoon and an oboe trading a lament,
// the Neapolitan D flat for the deepest shadow, bells tolling at each new span.
const char* const kChordsA = "Cm Cm Ab Ab Fm Fm G G";
// Differs from kChordsA in its sixth bar, where Db replaces Fm. The melodies used over it have a
// Db in that bar too.
const char* const kChordsB = "Cm Cm Ab Ab Fm Db G G";
const char* const kChordsC = "Fm Fm Cm Cm Ab Fm G7 G7";
const char* const kChordsOutro = "Cm Ab G Cm";
const char* const kBassoon =
    "r:h G3:q | C4:h Eb4:q | Eb4:h C4:q | Ab3:h. | F3:q Ab3:q C4:q | Db4:h C4:q | B3:h D4:q | G3:h. |";
const char* const kOboe =
    "G4:q. F4:e Eb4:q | C5:h G4:q | Ab4:q C5:q Eb5:q | Eb5:h C5:q | F5:q. Eb5:e C5:q | Db5:h Ab4:q |"
    "B4:q. C5:e D5:q | G4:h. |";
// Eight bars like the other section melodies, the last one F5 and D5 over G7, whose seventh is F.
const char* const kViolins =
    "C5:h Ab4:q | F4:q G4:q Ab4:q | G4:h Eb4:q | C5:h. | Eb5:q. D5:e C5:q | Ab4:h F4:q | G4:q B4:q D5:q |"
    "F5:h D5:q |";
const char* const kOutro = "C4:h. | Eb4:h. | D4:h B3:q | C4:h. |";

} // namespace

Score ComposeDungeon2()
{
    Score s;
    s.volumeScale = 0.68;
    s.beatsPerBar = 3;
    SetTempo(s, 0, 88.0);
    const int pizzicato = AddTrack(s, "Pizzicato", 0, gm::PizzicatoStrings, 112, 76, 80);
    const int tremolo = AddTrack(s, "Tremolo", 1, gm::TremoloStrings, 58, 52, 90);
    const int bassoon = AddTrack(s, "Bassoon", 2, gm::Bassoon, 118, 50, 80);
    const int oboe = AddTrack(s, "Oboe", 3, gm::Oboe, 104, 80, 85);
    const int violins = AddTrack(s, "Violins", 4, gm::Strings, 88, 44, 90);
    const int basses = AddTrack(s, "Basses", 5, gm::Contrabass, 100, 60, 70);
    const int bells = AddTrack(s, "Bells", 6, gm::TubularBells, 76, 64, 110);
    const int timpani = AddTrack(s, "Timpani", 7, gm::Timpani, 84, 64, 80);
    const int pad = AddTrack(s, "Pad", 8, gm::HaloPad, 70, 64, 110);

    auto a = ParseProgression(s, 0, kChordsA);
    auto b = ParseProgression(s, 8, kChordsB);
    auto c = ParseProgression(s, 16, kChordsC);
    auto d = ParseProgression(s, 24, kChordsB);
    auto outro = ParseProgression(s, 32, kChordsOutro);
    // The sections are joined in playing order. The pad gets them in one call, so its voice
    // leading carries over the section borders; a separate call per section would start again from
    // the middle of the range.
    std::vector<ChordSpan> all;
    for (const auto* part : {&a, &b, &c, &d, &outro}) {
        all.insert(all.end(), part->begin(), part->end());
    }

    // Six eighths fill a bar of three quarters, so the pattern begins anew with each chord. A ring
    // of 1.0 ends each note where the next begins, which keeps the plucking dry.
    AddArpeggio(s, pizzicato, all, 48, "0 2 4 2 3 1", kTicksPerQuarter / 2, 66, 1.0);
    AddBassLine(s, basses, all, 28, "R:h. ", 76, 0.95);
    AddHeldChords(s, pad, all, 52, 70, 3, 50);

    AddMelody(s, bassoon, 0, kBassoon, 90, 0.95);
    AddMelody(s, oboe, 8, kOboe, 86, 0.95);
    AddHeldChords(s, tremolo, b, 53, 67, 3, 50);
    AddMelody(s, violins, 16, kViolins, 64, 1.0);
    AddHeldChords(s, tremolo, c, 48, 65, 3, 44);
    // The bass figure doubles as a timpani part: the root on the first beat, then two beats of
    // rest. From 38 up, C falls on 48 and F on 41.
    AddBassLine(s, timpani, c, 38, "R:q r:h", 60);
    AddMelody(s, bassoon, 24, kBassoon, 88, 0.95);
    // The oboe doubles the returning bassoon melody an octave higher, at a lower velocity so the
    // bassoon leads.
    AddMelody(s, oboe, 24, kBassoon, 76, 0.95, 12);
    AddHeldChords(s, tremolo, d, 53, 67, 3, 56);
    AddBassLine(s, timpani, d, 38, "R:q r:h", 64);
    AddMelody(s, bassoon, 32, kOutro, 84, 1.0);
    // These are the start bars of the sections and the outro, so the list must change along with
    // the ParseProgression calls above.
    for (int bar : {0, 8, 16, 24, 32}) {
        AddMelody(s, bells, bar, "C5:h. |", 62);
    }
    // Fills bar 34 with a roll on G2 (43), the root of the G chord there, which resolves to the C3
    // stroke in bar 35. The earlier timpani figures stop at bar 32, so nothing overlaps.
    AddRoll(s, timpani, BarTick(s, 34), BarTick(s, 1), 43, 40, 90);
    AddMelody(s, timpani, 35, "C3:q r:h |", 96);
    AddMelody(s, bells, 35, "G4:h. |", 56);
    for (int t : {pizzicato, tremolo, pad, basses, bassoon}) {
        // The fade covers the last two bars. Timpani and bells are left out of it, so their
        // closing strokes stand out.
        AddControlRamp(s, t, 11, BarTick(s, 34), BarTick(s, 36), 127, 45);
    }
    // The slowing ends at the start of bar 35, leaving the last bar at a steady 70.
    AddRitardando(s, BarTick(s, 33), BarTick(s, 35), 88.0, 70.0);
    return s;
}
