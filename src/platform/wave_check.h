// Checks that a sample file is a RIFF WAVE of PCM data before any decoder sees it.
// Platform-free: the real and the headless mixer both use it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tinsel {

// The whole of a regular file, or nothing when it is missing or unreadable.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName);

// True when the bytes hold a RIFF WAVE with a PCM format chunk and a non-empty data
// chunk, every chunk lying within the bytes. Otherwise `why` says what is wrong.
bool IsPcmWave(std::span<const uint8_t> bytes, std::string& why);

// Reads and checks a sample file. Throws std::runtime_error: "Failed to open wave
// file NAME" when it cannot be read, "NAME is not a PCM wave file: WHY" otherwise.
std::vector<uint8_t> LoadWaveFile(const std::string& fileName);
void CheckWaveFile(const std::string& fileName);

}  // namespace tinsel
