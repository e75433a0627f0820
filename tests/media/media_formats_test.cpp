// The format readers must reject damaged files, or the media check proves nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "tests/media/media_formats.h"

using namespace dorvalin::media_check;

namespace {

// Writes the low byte first, so fields come out little-endian as WAV and BMP store them; the casts
// keep only 16 bits, so 0x1234 becomes 0x34 then 0x12, and anything above 0xFFFF is lost.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
// Two 16-bit halves, low half first, give the whole 32-bit value in little-endian order.
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
// Copies exactly four characters and no terminator, so `tag` must hold at least four.
void putTag(std::vector<std::uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(tag[i]));
}

// The default shape is mono 16-bit at 22050 Hz with 2205 samples of 1000, which is 0.1 s.
struct WavShape {
  int channels = 1;
  int rate = 22050;
  int bits = 16;
  std::vector<std::int16_t> samples = std::vector<std::int16_t>(2205, 1000);
};

// The header is 44 bytes: "RIFF" at 0, its size at 4, "WAVE" at 8, "fmt " at 12, format at 20,
// channels at 22, rate at 24, byte rate at 28, block size at 32, bits at 34, "data" at 36 and the
// data size at 40. RejectsDamagedFiles patches bytes by these offsets.
std::vector<std::uint8_t> makeWav(const WavShape& w) {
  std::vector<std::uint8_t> b;
  // The block size is bytes per frame: mono 16-bit gives 1 × 16 / 8 = 2, stereo gives 4.
  const unsigned align = unsigned(w.channels * w.bits / 8);
  // Each sample takes two bytes whatever `bits` says, so 2205 samples make 4410 bytes.
  const auto dataSize = std::uint32_t(w.samples.size() * 2);
  putTag(b, "RIFF");
  // The RIFF size counts everything after its own 8 bytes: 4 for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's header make 36, plus the data.
  put32(b, 36 + dataSize);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);
  put16(b, unsigned(w.channels));
  put32(b, std::uint32_t(w.rate));
  // The byte rate is rate × block size, 22050 × 2 = 44100 by default; the "format contradicts
  // itself" case flips its low byte.
  put32(b, std::uint32_t(w.rate) * align);
  put16(b, align);
  put16(b, unsigned(w.bits));
  putTag(b, "data");
  put32(b, dataSize);
  // The cast to uint16 keeps the two's-complement bits, so −16384 is written as 0xC000.
  for (auto s : w.samples) put16(b, std::uint16_t(s));
  return b;
}

// A 14-byte file header plus a 40-byte info header make 54 bytes; every pixel byte is 0x80.
std::vector<std::uint8_t> makeBmp(int width, int height, int bits) {
  // Rows are padded to a multiple of 4 bytes: 97 × 24 = 2328 bits, (2328 + 31) / 32 = 73 words,
  // 292 bytes.
  const auto stride = std::uint32_t((width * bits + 31) / 32 * 4);
  // A negative height marks top-down rows, so the row count is its magnitude: 54 + 292 × 113 =
  // 33050 bytes.
  const std::uint32_t size = 54 + stride * std::uint32_t(std::abs(height));
  std::vector<std::uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  put32(b, size);
  put32(b, 0);
  put32(b, 54);
  put32(b, 40);
  put32(b, std::uint32_t(width));
  // A negative height goes out as its two's-complement bits.
  put32(b, std::uint32_t(height));
  put16(b, 1);
  put16(b, unsigned(bits));
  // These six zero fields begin with compression at offset 30, which the "compressed" case sets to
  // 1.
  for (int i = 0; i < 6; ++i) put32(b, 0);
  b.resize(size, 0x80);
  return b;
}

TEST(WavReader, MeasuresDurationPeakAndRms) {
  WavShape shape;
  shape.samples.clear();
  // 4410 samples at 22050 Hz mono last 0.2 s. Every sample is ±16384, half of full scale, so peak
  // and RMS are both 20·log10(0.5) ≈ −6.02 dB.
  for (int i = 0; i < 4410; ++i) shape.samples.push_back(i % 2 ? 16384 : -16384);  // half scale
  std::string error;
  const auto info = readWav(makeWav(shape), error);
  ASSERT_TRUE(info) << error;
  EXPECT_DOUBLE_EQ(info->seconds, 0.2);
  EXPECT_NEAR(info->peakDbfs, -6.02, 0.01);
  EXPECT_NEAR(info->rmsDbfs, -6.02, 0.01);
  EXPECT_FALSE(info->clipped);
}

TEST(WavReader, ReportsClippingAtEitherRail) {
  for (std::int16_t rail : {std::int16_t(32767), std::int16_t(-32768)}) {
    WavShape shape;
    shape.samples[100] = rail;
    std::string error;
    const auto info = readWav(makeWav(shape), error);
    ASSERT_TRUE(info) << error;
    EXPECT_TRUE(info->clipped) << rail;
  }
}

TEST(WavReader, ReportsTheFormatAsWritten) {
  WavShape stereo;
  stereo.channels = 2;
  // 4410 samples over two channels are 2205 frames, 0.1 s: duration counts frames, not samples.
  stereo.samples.assign(4410, 1000);
  std::string error;
  const auto info = readWav(makeWav(stereo), error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(info->channels, 2);
  EXPECT_DOUBLE_EQ(info->seconds, 0.1);
}

TEST(WavReader, RejectsDamagedFiles) {
  const auto good = makeWav({});
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  // Dropping 10 bytes leaves every size field as it was, so the fields now overrun the file.
  cases.push_back({"cut short", {good.begin(), good.end() - 10}});
  auto wrongMagic = good;
  wrongMagic[8] = 'X';
  cases.push_back({"not WAVE", wrongMagic});
  auto lyingFormat = good;
  lyingFormat[28] ^= 1;  // byte rate no longer rate x block size
  cases.push_back({"format contradicts itself", lyingFormat});
  auto hugeData = good;
  // The data size 4410 is 0x113A; its two low bytes set to 0xFF claim 65535 bytes.
  hugeData[40] = 0xFF;
  hugeData[41] = 0xFF;  // the data chunk claims more than the file holds
  cases.push_back({"data runs past the end", hugeData});
  auto noFormat = good;
  noFormat[12] = 'j';  // "fmt " becomes an unknown chunk
  cases.push_back({"no format chunk", noFormat});
  // The data size becomes 4411, an odd count that leaves half a frame. The added byte and the RIFF
  // size raised by one keep the file consistent in every other way.
  auto halfFrame = makeWav({});
  halfFrame[40] |= 1;
  halfFrame.push_back(0);
  halfFrame[4] += 1;
  cases.push_back({"partial frame", halfFrame});
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(readWav(c.bytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// One second of tones at 22050 Hz, one amplitude each, summed.
std::vector<std::int16_t> tones(std::initializer_list<double> frequencies, int count = 22050) {
  // Each tone has amplitude 8000 and time runs at 22050 Hz whatever rate is later passed; three
  // tones peak below 24001, within int16.
  std::vector<std::int16_t> out;
  for (int i = 0; i < count; ++i) {
    double v = 0;
    for (double f : frequencies) v += 8000 * std::sin(2 * std::numbers::pi * f * i / 22050);
    out.push_back(std::int16_t(std::lround(v)));
  }
  return out;
}

TEST(EnergyShare, SplitsTheSpectrumAtTheGivenFrequency) {
  // 22050 samples is no power of two, so the padding is exercised too.
  struct Case {
    const char* what;
    std::vector<std::int16_t> samples;
    double share;
  };
  // Equal amplitudes carry equal energy: 100 and 1000 Hz split 0.5, and two of 250, 350 and 360
  // lie above 300, giving 2/3. The 0.01 tolerance absorbs leakage from padding 22050 samples to
  // 32768.
  const std::vector<Case> cases = {
      {"all below", tones({100}), 0.0},
      {"all above", tones({1000}), 1.0},
      {"half and half", tones({100, 1000}), 0.5},
      {"both sides near the edge", tones({250, 350, 360}), 2.0 / 3},
      {"silence", std::vector<std::int16_t>(4410, 0), 0.0},
  };
  for (const auto& c : cases) EXPECT_NEAR(energyShareAbove(c.samples, 22050, 300), c.share, 0.01) << c.what;
}

TEST(EnergyShare, ReadsTheSampleRate) {
  // The same samples are a 1000 Hz tone at 22050 Hz and a 200 Hz one at 4410 Hz.
  EXPECT_NEAR(energyShareAbove(tones({1000}), 4410, 300), 0.0, 0.01);
}

TEST(BmpReader, ReadsSizeAndDepthOfBottomUpAndTopDownFiles) {
  // Both bottom-up (113) and top-down (−113) files must report a height of 113.
  for (int height : {113, -113}) {
    std::string error;
    const auto info = readBmp(makeBmp(97, height, 24), error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->width, 97);
    EXPECT_EQ(info->height, 113);
    EXPECT_EQ(info->bitsPerPixel, 24);
  }
}

TEST(BmpReader, RejectsDamagedFiles) {
  const auto good = makeBmp(97, 113, 24);
  auto cut = good;
  // Cutting 97 bytes, less than one row, and rewriting the size's two low bytes (33050 − 97 =
  // 32953, 0x80B9) leaves only the rows short.
  cut.resize(cut.size() - 97);
  cut[2] = std::uint8_t(cut.size());
  cut[3] = std::uint8_t(cut.size() >> 8);
  auto compressed = good;
  compressed[30] = 1;
  auto sizeLies = good;
  // 0x1A ^ 4 = 0x1E, so the header claims 33054 bytes, 4 more than the file holds.
  sizeLies[2] ^= 4;
  for (const auto& [what, bytes] : {std::pair{"rows cut short", cut}, std::pair{"compressed", compressed},
                                    std::pair{"size field wrong", sizeLies}}) {
    std::string error;
    EXPECT_FALSE(readBmp(bytes, error)) << what;
  }
}

}  // namespace
