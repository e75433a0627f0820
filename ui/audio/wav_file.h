#pragma once
// Reading a cue file before SDL parses it. SDL allocates whatever a WAV file's chunk
// headers claim, so a damaged file that claims two gigabytes of samples costs two
// gigabytes of address space for a moment; here the claims are cut to the bytes the file
// really holds, and files too large to be a cue are not read at all.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace dorvalin {

// The longest cue file read: minutes of CD-quality sound, far beyond any cue.
inline constexpr std::uintmax_t kLargestCueFile = 64U * 1024 * 1024;

// The file's bytes with every RIFF chunk size cut to what follows it in the file; empty
// when the file cannot be read or is larger than kLargestCueFile.
std::vector<std::uint8_t> readCueFile(const std::filesystem::path& file);

// The same cut, on bytes already read.
void clampChunkSizes(std::vector<std::uint8_t>& bytes);

}  // namespace dorvalin
