// Writes a finished wave as a RIFF file of 16-bit mono PCM, the format the game's mixer loads.
// Called by main.cpp.
#pragma once

#include <string>

#include "wave.h"

// Returns false when the file cannot be written.
bool WriteWaveFile(const Wave& w, const std::string& path);
