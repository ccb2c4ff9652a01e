/*
 * Prints one line per figure, judges each known one against its goal and returns the number
 * missed. Times are scaled to a readable unit, while figures without a floor are printed as bare
 * numbers.
 */
#include "summary_table.h"

#include <cstdio>

namespace ek {
namespace {

std::string Seconds(double s)
{
    char buf[32];
    if (s >= 0.1)
        std::snprintf(buf, sizeof buf, "%.3f s", s);
    else if (s >= 1e-4)
        std::snprintf(buf, sizeof buf, "%.3f ms", s * 1e3);
    else
        std::snprintf(buf, sizeof buf, "%.2f us", s * 1e6);
    return buf;
}

} // namespace

int PrintSummary(const std::vector<SummaryRow>& rows)
{
    int missed = 0;
    std::printf("\n%-40s %12s  %-40s %12s %8s %8s  %s\n", "measured", "time", "beside", "floor", "ratio", "goal",
                "result");
    for (const SummaryRow& r : rows) {
        if (!r.known) {
            std::printf("%-40s %12s  %-40s %12s %8s %8s  %s\n", r.what.c_str(), "-", r.floor.c_str(), "-", "-", "-",
                        r.note.c_str());
            continue;
        }
        // A floor above 0 makes the goal a ratio: 3 ms beside 2 ms gives 1.50x. Otherwise the
        // measured number itself is compared, which also avoids dividing by zero.
        const bool relative = r.floorValue > 0;
        const double figure = relative ? r.measured / r.floorValue : r.measured;
        // Meeting the goal exactly passes. The unrounded figure decides, so 2.004 against 2 prints
        // as 2.00x and still misses.
        const bool ok = figure <= r.goal;
        missed += ok ? 0 : 1;
        char ratio[32], goal[32], value[32];
        std::snprintf(ratio, sizeof ratio, relative ? "%.2fx" : "%.2f", figure);
        std::snprintf(goal, sizeof goal, relative ? "<=%.1fx" : "%.0f", r.goal);
        std::snprintf(value, sizeof value, "%.2f", r.measured);
        std::printf("%-40s %12s  %-40s %12s %8s %8s  %s%s%s\n", r.what.c_str(),
                    relative ? Seconds(r.measured).c_str() : value, r.floor.c_str(),
                    relative ? Seconds(r.floorValue).c_str() : "-", ratio, goal, ok ? "ok" : "MISSED",
                    r.note.empty() ? "" : "  ", r.note.c_str());
    }
    return missed;
}

} // namespace ek
