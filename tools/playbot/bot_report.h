// The bot's results as a table for people and as JSON for tools. Written by ek-playbot.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bot_run.h"

namespace playbot {

struct ReportRow {
    std::string level;    // "7" for a shipped level, else the map's path as given
    bool shipped = false; // the level is a number, and JSON writes it as one
    uint64_t seed = 0;
    BotResult result;
};

void PrintTable(FILE* out, const std::vector<ReportRow>& rows);
std::string JsonText(const std::vector<ReportRow>& rows);

} // namespace playbot
