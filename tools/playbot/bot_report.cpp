/*
 * Renders finished bot runs in two forms: PrintTable writes an aligned text table to an open
 * stream, and JsonText returns the same rows as one JSON array. Both walk the rows in the order
 * given and keep nothing between calls. The table prints the reason column even for a win, where
 * JSON leaves the key out.
 */
#include "bot_report.h"

#include <utility>

#include "json_writer.h"

namespace playbot {

void PrintTable(FILE* out, const std::vector<ReportRow>& rows)
{
    // Starts at 5, the length of the heading "Level", so the column never gets narrower than its
    // heading; a 12-byte path widens it to 12.
    int width = 5;
    for (const ReportRow& r : rows)
        width = int(r.level.size()) > width ? int(r.level.size()) : width;
    // The columns are counted in bytes: their words keep to plain letters.
    std::fprintf(out, "%-*s %5s %-8s %6s %6s %5s %8s %5s %6s  %s\n", width, "Level", "Start", "Ausgang", "Takte",
                 "Wunden", "Tote", "Flaschen", "Mana", "Punkte", "Grund");
    for (const ReportRow& r : rows) {
        const BotResult& b = r.result;
        std::fprintf(out, "%-*s %5llu %-8s %6d %6d %5d %8d %5d %6d  %s\n", width, r.level.c_str(),
                     (unsigned long long)r.seed, b.won ? "gewonnen" : "verloren", b.ticks, b.healthLost, b.kills,
                     b.potions, b.manaSpent, b.score, b.reason.c_str());
    }
}

std::string JsonText(const std::vector<ReportRow>& rows)
{
    ek::JsonWriter j;
    j.BeginArray(true);
    for (const ReportRow& r : rows) {
        const BotResult& b = r.result;
        j.BeginObject(false);
        // A row marked shipped must hold a number as its level, because std::stoll throws on text
        // it cannot convert.
        j.Key("level");
        if (r.shipped)
            j.Number(std::stoll(r.level));
        else
            j.String(r.level);
        j.Key("seed");
        j.Number(int64_t(r.seed));
        j.Key("won");
        j.Bool(b.won);
        const std::pair<const char*, int32_t> counts[] = {{"ticks", b.ticks},         {"healthLost", b.healthLost},
                                                          {"kills", b.kills},         {"potions", b.potions},
                                                          {"manaSpent", b.manaSpent}, {"score", b.score}};
        for (const auto& [key, value] : counts) {
            j.Key(key);
            j.Number(value);
        }
        if (!b.won) {
            j.Key("reason");
            j.String(b.reason);
        }
        j.EndObject();
    }
    j.EndArray();
    return j.Text() + "\n";
}

} // namespace playbot
