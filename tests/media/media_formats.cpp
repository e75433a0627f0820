/*
 * Reads just enough of WAV, BMP and PNG files for the media tests to check their format, size and
 * sound. On the first thing it rejects, each reader sets error to a one-line reason and returns
 * std::nullopt. readWav walks the RIFF chunks, cross-checks the format chunk, and for 16-bit PCM
 * hands the data chunk to measure16 to gather samples, peak and RMS. energyShareAbove zero-pads
 * those samples to a power of two and runs fft on them to split the energy by frequency.
 */
#include "tests/media/media_formats.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <string_view>
#include <utility>

#include "tests/media/media_checks.h"
#include "ui/media/bmp_file.h"
#include "ui/media/little_endian.h"

namespace dorvalin::media_check {
namespace {

using little_endian::read16;
using little_endian::read32;
// PNG stores its numbers big-endian; the caller must guarantee four readable bytes at `at`.
std::uint32_t be32(Bytes b, std::size_t at) {
  return std::uint32_t(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}
// Returns false rather than reading past the end, so callers may probe any offset.
bool tagAt(Bytes b, std::size_t at, std::string_view tag) {
  if (at + tag.size() > b.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (b[at + i] != std::uint8_t(tag[i])) return false;
  return true;
}

template <typename T>
std::optional<T> fail(std::string& error, std::string why) {
  error = std::move(why);
  return std::nullopt;
}

// Measured against 16-bit full scale: a level of 16384 gives about -6.02 dB, and silence gives
// -200 instead of log10(0)'s minus infinity.
double dbfs(double level) { return level > 0 ? 20 * std::log10(level / 32768.0) : -200; }

// An odd trailing byte is dropped by the halving. clipped is set as soon as any sample reaches
// either int16 extreme.
void measure16(Bytes data, WavInfo& info) {
  const std::size_t count = data.size() / 2;
  if (count == 0) return;
  int peak = 0;
  double sumSquares = 0;
  info.samples.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The cast turns the unsigned little-endian value into a signed sample, so 0xFFFF becomes -1.
    // The result is held in int so that abs(-32768) fits.
    const int v = std::int16_t(read16(data, 2 * i));
    info.samples.push_back(std::int16_t(v));
    peak = std::max(peak, std::abs(v));
    sumSquares += double(v) * v;
    if (v == 32767 || v == -32768) info.clipped = true;
  }
  info.peakDbfs = dbfs(peak);
  info.rmsDbfs = dbfs(std::sqrt(sumSquares / double(count)));
}

// In-place radix-2 transform; the size is a power of two.
void fft(std::vector<std::complex<double>>& x) {
  const std::size_t n = x.size();
  // Bit-reversal reordering: j adds one to i's reversed index from the top bit down. For n=8 this
  // gives i=1 with j=4, i=2 with j=2, and i=3 with j=6, and the i<j test swaps each pair only
  // once.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  // Each pass merges transforms of length len/2 into transforms of length len, rotating the odd
  // half by powers of the len-th root of unity.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const auto step = std::polar(1.0, -2 * std::numbers::pi / double(len));
    for (std::size_t start = 0; start < n; start += len) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
        const auto even = x[start + k];
        const auto odd = w * x[start + k + len / 2];
        x[start + k] = even + odd;
        x[start + k + len / 2] = even - odd;
      }
    }
  }
}

}  // namespace

double energyShareAbove(std::span<const std::int16_t> samples, int sampleRate, double hz) {
  // n is the smallest power of two at or above the sample count, so 5000 samples become 8192 with
  // zeros after them. No samples leaves total at 0, and the function returns 0.
  std::size_t n = 1;
  while (n < samples.size()) n <<= 1;
  std::vector<std::complex<double>> spectrum(n);
  std::copy(samples.begin(), samples.end(), spectrum.begin());
  fft(spectrum);
  // A real signal's spectrum is mirrored: bin k and bin n - k hold one frequency.
  double above = 0, total = 0;
  for (std::size_t k = 0; k < n; ++k) {
    // For example, with n=8192 at 22050 Hz, bin 112 lies near 301.5 Hz and counts as above 300 Hz,
    // while bin 111, near 298.8 Hz, does not.
    const double frequency = double(std::min(k, n - k)) * sampleRate / double(n);
    const double power = std::norm(spectrum[k]);
    total += power;
    if (frequency > hz) above += power;
  }
  return total > 0 ? above / total : 0;
}

std::optional<WavInfo> readWav(Bytes b, std::string& error) {
  if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE"))
    return fail<WavInfo>(error, "not a RIFF WAVE file");
  // The RIFF size counts everything after its own 8-byte header, so trailing bytes are rejected
  // too.
  if (std::size_t(read32(b, 4)) + 8 != b.size())
    return fail<WavInfo>(error, "RIFF size does not match the file size");
  WavInfo info;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::size_t size = read32(b, at + 4);
    const std::size_t body = at + 8;
    // The test is written as a subtraction so that body+size cannot overflow; the loop condition
    // keeps body at most b.size().
    if (size > b.size() - body) return fail<WavInfo>(error, "a chunk runs past the end of the file");
    if (tagAt(b, at, "fmt ")) {
      if (size < 16) return fail<WavInfo>(error, "format chunk too short");
      info.format = read16(b, body);
      info.channels = read16(b, body + 2);
      info.sampleRate = int(read32(b, body + 4));
      const auto byteRate = read32(b, body + 8);
      const int blockAlign = read16(b, body + 12);
      info.bitsPerSample = read16(b, body + 14);
      // For example, mono 16-bit sound at 22050 Hz needs a blockAlign of 2 and a byteRate of
      // 44100.
      if (info.channels == 0 || info.sampleRate == 0 || blockAlign != info.channels * info.bitsPerSample / 8 ||
          byteRate != std::uint32_t(info.sampleRate) * std::uint32_t(blockAlign))
        return fail<WavInfo>(error, "format chunk contradicts itself");
      haveFormat = true;
    } else if (tagAt(b, at, "data")) {
      // The frame size comes from the format chunk. The reader returns at the first data chunk, so
      // any chunks after it are never read.
      if (!haveFormat) return fail<WavInfo>(error, "data chunk before the format chunk");
      const int blockAlign = info.channels * info.bitsPerSample / 8;
      if (blockAlign == 0 || size % std::size_t(blockAlign) != 0)
        return fail<WavInfo>(error, "data chunk holds a partial sample frame");
      // For example, 44100 bytes of mono 16-bit sound at 22050 Hz hold 22050 frames, which is 1.0
      // s.
      info.seconds = double(size / std::size_t(blockAlign)) / info.sampleRate;
      if (info.format == 1 && info.bitsPerSample == 16) measure16(b.subspan(body, size), info);
      return info;
    }
    // A chunk with an odd size is followed by one pad byte.
    at = body + size + (size & 1);
  }
  return fail<WavInfo>(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::optional<BmpInfo> readBmp(Bytes b, std::string& error) {
  const std::optional<media::BmpHeader> h = media::readBmpHeader(b);
  if (!h) return fail<BmpInfo>(error, "not a BMP file");
  if (h->fileSize != b.size()) return fail<BmpInfo>(error, "header size does not match the file size");
  if (h->infoSize < 40) return fail<BmpInfo>(error, "unsupported header version");
  if (h->planes != 1) return fail<BmpInfo>(error, "plane count is not 1");
  if (h->width <= 0 || h->height == 0) return fail<BmpInfo>(error, "empty picture");
  if (h->compression != media::kBmpUncompressed) return fail<BmpInfo>(error, "compressed pixels");
  // Pixels placed before byte 54 would overlap the 14-byte file header and the 40-byte info
  // header.
  if (h->pixelsAt < 54 || bmpCutShort(b))
    return fail<BmpInfo>(error, "pixel rows run past the end of the file");
  // A negative height marks rows stored top row first. The height is widened before abs so the
  // absolute value cannot overflow.
  return BmpInfo{h->width, static_cast<int>(std::abs(std::int64_t{h->height})), h->bitsPerPixel};
}

std::optional<PngInfo> readPng(Bytes b, std::string& error) {
  static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 33 bytes is the 8-byte signature plus the header chunk's length, type, 13-byte body and CRC,
  // which places the width at offset 16 and the height at 20.
  if (b.size() < 33 || !std::equal(std::begin(signature), std::end(signature), b.begin()))
    return fail<PngInfo>(error, "not a PNG file");
  if (be32(b, 8) != 13 || !tagAt(b, 12, "IHDR")) return fail<PngInfo>(error, "PNG header chunk missing");
  // The final chunk has no body, so its type sits 8 bytes from the end, just before its CRC.
  if (!tagAt(b, b.size() - 8, "IEND")) return fail<PngInfo>(error, "PNG file cut short");
  return PngInfo{int(be32(b, 16)), int(be32(b, 20))};
}

}  // namespace dorvalin::media_check
