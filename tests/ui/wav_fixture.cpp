/*
 * Writes sound cues for the tests as 16-bit PCM WAV files and reads back the raw stereo stream
 * that SDL's disk driver wrote, so a test can compare the frames it wrote with the frames that
 * were played. cueFrames makes the frames. The Frame overload of writeWav interleaves them and
 * hands them to the general writer at the device rate. readPlayed cuts the raw bytes into frames.
 * TempFolder makes a unique folder with mkdtemp and removes it recursively when destroyed.
 */
#include "wav_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "ui/media/little_endian.h"

namespace dorvalin::ui_test {

namespace {

void put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::ofstream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 0xFF));
  out.put(static_cast<char>(v >> 8));
}

}  // namespace

std::vector<Frame> cueFrames(int count, int cue) {
  std::vector<Frame> frames;
  frames.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // swing runs from 1 to 9000 and is never 0, so for a cue of 0 or more no frame is silent; for
    // example i=1 and cue=2 give swing 38, left 2038 and right -2038.
    const int swing = 1 + (i * 37) % 9000;
    frames.push_back({static_cast<std::int16_t>(cue * 1000 + swing),
                      static_cast<std::int16_t>(-(cue * 1000 + swing))});
  }
  return frames;
}

void writeWav(const std::filesystem::path& file, const std::vector<Frame>& frames) {
  std::vector<std::int16_t> samples;
  samples.reserve(frames.size() * 2);
  for (const Frame& f : frames) {
    samples.push_back(f.left);
    samples.push_back(f.right);
  }
  writeWav(file, samples, 2, kDeviceRate);
}

void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
              int channels, int rate) {
  std::ofstream out(file, std::ios::binary);
  // Each sample takes two bytes, so 100 stereo frames give 200 samples and 400 data bytes.
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto frameBytes = static_cast<std::uint16_t>(channels * 2);
  out.write("RIFF", 4);
  // The RIFF size counts the bytes after this field: 36 bytes of header plus the data, so 436 for
  // 400 data bytes.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(rate));
  // The byte rate is rate times frame size; for example 48000 Hz stereo gives 48000 * 4 = 192000.
  put32(out, static_cast<std::uint32_t>(rate) * frameBytes);
  put16(out, frameBytes);
  put16(out, 16);  // bits per sample
  out.write("data", 4);
  put32(out, dataBytes);
  // The cast keeps the two's-complement bits, and put16 writes the low byte first.
  for (const std::int16_t sample : samples) put16(out, static_cast<std::uint16_t>(sample));
}

std::vector<Frame> readPlayed(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<Frame> frames;
  const auto sample = [&](std::size_t at) {
    return static_cast<std::int16_t>(little_endian::read16(bytes, at));
  };
  // Only whole 4-byte frames are read; 1 to 3 trailing bytes are dropped. The file has no header
  // to skip.
  for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
    frames.push_back({sample(at), sample(at + 2)});
  }
  return frames;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dorvalin-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so it needs the string's writable buffer.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing if removal fails.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace dorvalin::ui_test
