// Checks that a sample file is a RIFF WAVE of PCM data before any decoder sees it.
// Platform-free: the real and the headless mixer both use it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tinsel {

// The whole of a regular file of at most `maxBytes`, or nothing when it is
// missing, unreadable or larger; `tooLarge`, if given, tells the last case.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName, size_t maxBytes,
                                                  bool* tooLarge = nullptr);

// Samples are short; a file past this is refused before it is read.
constexpr size_t MaxWaveBytes = size_t{64} << 20;

// True when the bytes hold a RIFF WAVE with a PCM format chunk and a non-empty data
// chunk, every chunk lying within the bytes. Otherwise `why` says what is wrong.
bool IsPcmWave(std::span<const uint8_t> bytes, std::string& why);

// Reads and checks a sample file. Throws std::runtime_error: "Failed to open wave
// file NAME" when it cannot be read, "NAME is too large" past MaxWaveBytes,
// "NAME is not a PCM wave file: WHY" otherwise.
std::vector<uint8_t> LoadWaveFile(const std::string& fileName);
void CheckWaveFile(const std::string& fileName);

}  // namespace tinsel
