// The table printed after the Google Benchmark output: each measured figure beside its floor, the
// ratio and the goal. Filled by ek_bench's main from the benchmark runs and the other measurements.
#pragma once
#include <string>
#include <vector>

namespace ek {

struct SummaryRow {
    std::string what;
    std::string floor;
    double measured = 0;   // seconds, or a count
    double floorValue = 0; // seconds; 0 when the goal is an absolute figure
    double goal = 0;       // highest acceptable ratio (or count when floorValue is 0)
    bool known = true;     // false: not measured, `note` says why
    std::string note;
};

// Prints the rows and returns how many missed their goal (unknown rows do not count).
int PrintSummary(const std::vector<SummaryRow>& rows);

} // namespace ek
