// ek-midicomposer OUTDIR: composes the game's music and writes each piece as a MIDI file into OUTDIR
// (the game's sound folder). Run by the build; the same sources always give the same bytes.
#include <cstdio>
#include <exception>
#include <string>

#include "midi_file.h"
#include "pieces.h"

namespace {

struct PieceEntry {
    const char* fileName;
    Score (*compose)();
};

const PieceEntry kPieces[] = {
    {"intro.mid", ComposeIntro},       {"brief.mid", ComposeBriefing},  {"dungeon.mid", ComposeDungeon},
    {"dungeon2.mid", ComposeDungeon2}, {"hiscore.mid", ComposeHiscore},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ek-midicomposer OUTDIR [--lengths]\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool report = argc > 2 && std::string(argv[2]) == "--lengths";
    try {
        for (const PieceEntry& p : kPieces) {
            Score s = p.compose();
            const std::string path = dir + "/" + p.fileName;
            if (!WriteMidiFile(s, path)) {
                std::fprintf(stderr, "ek-midicomposer: cannot write %s\n", path.c_str());
                return 1;
            }
            if (report) {
                std::printf("%-13s %6.1f s\n", p.fileName, ScoreSeconds(s));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ek-midicomposer: %s\n", e.what());
        return 1;
    }
    return 0;
}
