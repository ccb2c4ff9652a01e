/*
 * Builds a slow score of 24 bars in three spans of eight, each with its own chord string and its
 * own lead melody. The chords are parsed into timed spans at bars 0, 8 and 16 and handed to the
 * accompanying parts, while the melodies are read note by note from matching bar numbers.
 * Everything is appended to one local Score through track indices, so a track has to be added
 * before a part can be written to it.
 */
#include "arrange.h"
#include "notation.h"
#include "pieces.h"

namespace {

// Three spans over a breathing bass that leans on the semitone above: a music box in the dark,
// a clarinet lament over the Phrygian F major, then a hushed choir.
const char* const kFirstChords = "Em Em C C Am Am B B";
const char* const kSecondChords = "Em F Em F Am C B7 B";
const char* const kThirdChords = "C Am Em Em F Em B7 Em";
// Eight bars, to match the eight chords of the first span. A rest takes up its time, so r:h puts
// B5 on the third beat.
const char* const kMusicBox = "r:h B5:q G5:q | E5:h. r:q | r:h C6:q G5:q | E5:h. r:q | r:h A5:q E5:q | C5:h B4:q A4:q |"
                              "D#5:h. F#5:q | B4:w |";
const char* const kClarinet =
    "E4:h G4:q. F#4:e | F4:h. A4:q | G4:q. F#4:e E4:q B4:q | C5:h. A4:q | A4:q. B4:e C5:q E5:q |"
    "E5:q. D5:e C5:q G4:q | F#4:h. A4:q | D#4:w |";
const char* const kChoir = "G4:h E4:h | A4:h. C5:q | B4:h G4:q. F#4:e | E4:w | F4:h A4:h | G4:h. B4:q |"
                           "A4:q. G4:e F#4:h | E4:w |";

} // namespace

Score ComposeDungeon()
{
    Score s;
    s.volumeScale = 0.69;
    s.beatsPerBar = 4;
    SetTempo(s, 0, 66.0);
    const int pad = AddTrack(s, "Pad", 0, gm::WarmPad, 118, 64, 100);
    const int basses = AddTrack(s, "Basses", 1, gm::Contrabass, 122, 58, 70);
    const int celesta = AddTrack(s, "Celesta", 2, gm::Celesta, 112, 84, 110);
    const int clarinet = AddTrack(s, "Clarinet", 3, gm::Clarinet, 120, 48, 85);
    const int choir = AddTrack(s, "Choir", 4, gm::VoiceOohs, 120, 64, 110);
    const int strings = AddTrack(s, "Strings", 5, gm::SlowStrings, 110, 70, 95);
    const int timpani = AddTrack(s, "Timpani", 6, gm::Timpani, 112, 64, 80);
    const int harp = AddTrack(s, "Harp", 7, gm::Harp, 110, 92, 95);
    const int drums = AddTrack(s, "Percussion", gm::DrumChannel, 0, 96, 64, 110);

    auto first = ParseProgression(s, 0, kFirstChords);
    auto second = ParseProgression(s, 8, kSecondChords);
    auto third = ParseProgression(s, 16, kThirdChords);
    std::vector<ChordSpan> all = first;
    all.insert(all.end(), second.begin(), second.end());
    all.insert(all.end(), third.begin(), third.end());

    // The pad gets all 24 chords in one call, while the bass changes its pattern or velocity from
    // span to span.
    AddHeldChords(s, pad, all, 45, 64, 3, 60);
    AddBassLine(s, basses, first, 28, "R:q. R:e r:h", 72, 0.85);
    AddBassLine(s, basses, second, 28, "R:q. R:e N:q R:q", 78, 0.85);
    AddBassLine(s, basses, third, 28, "R:q. R:e N:q R:q", 74, 0.85);
    AddMelody(s, celesta, 0, kMusicBox, 66);
    AddArpeggio(s, harp, first, 40, "0 2 1 3", kTicksPerQuarter, 50, 2.5);

    AddMelody(s, clarinet, 8, kClarinet, 82, 0.97);
    AddHeldChords(s, strings, second, 47, 66, 3, 56);
    AddBassLine(s, timpani, second, 38, "R:q r:h.", 62);
    AddMelody(s, drums, 8, "n52:w |", 44);

    AddMelody(s, choir, 16, kChoir, 80, 1.0);
    AddHeldChords(s, strings, third, 47, 66, 3, 60);
    AddBassLine(s, timpani, third, 38, "R:q r:q R:q r:q", 58);
    AddArpeggio(s, harp, third, 52, "3 2 1 0", kTicksPerQuarter, 46, 2.5);
    AddMelody(s, drums, 16, "n52:w |", 48);
    // The music box returns for the last two bars, over B7 and Em: D#6 and F#5 belong to the first
    // chord, E5 to the second.
    AddMelody(s, celesta, 22, "r:h D#6:q F#5:q | E5:w |", 52);
    for (int t : {pad, strings, choir, basses}) {
        // Expression falls from 127 to 40 over the last bar, ticks 44160 to 46080.
        AddControlRamp(s, t, 11, BarTick(s, 23), BarTick(s, 24), 127, 40);
    }
    return s;
}
