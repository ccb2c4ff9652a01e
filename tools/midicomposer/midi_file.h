// Writes a score as a Standard MIDI File (format 1): a conductor track with tempo and metre, then one
// track per instrument with its program, volume, pan and reverb. Called by main.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "score.h"

std::vector<uint8_t> EncodeMidiFile(const Score& s);
// Returns false when the file cannot be written.
bool WriteMidiFile(const Score& s, const std::string& path);
