// Time from starting a program to its first presented frame: the program runs on the offscreen Qt
// platform and writes the line "first frame" to its standard output once its window has painted the
// frame (EK_EXIT_AFTER_FIRST_FRAME=1), then quits. Used by ek_bench for the game and the minimal window.
#pragma once
#include <string>

namespace ek {

struct StartupFigure {
    bool measured = false; // every run reported its first frame
    double medianSeconds = 0;
    int runs = 0;
    std::string problem; // why not measured
};

StartupFigure TimeToFirstFrame(const std::string& program, const std::string& workDir, int runs, double timeoutSeconds);

} // namespace ek
