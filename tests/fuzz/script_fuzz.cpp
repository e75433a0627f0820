// Any text at all as a replay script, over the whole story: it must be refused with a
// short message, end in the fatal overflow, or play; never crash.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "story/story.h"
#include "text/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ostringstream out;
  std::ostringstream err;
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  const int status = dorvalin::runScript(dorvalin::dorvalinStory(), script, out, err);
  if (status != 0 && status != dorvalin::kExitBadScript && status != dorvalin::kExitFatal) {
    __builtin_trap();
  }
  if (status == dorvalin::kExitBadScript && err.str().empty()) __builtin_trap();
  // A message quotes a short, escaped prefix of what it refuses: one line, no control
  // characters, whatever the script held.
  const std::string message = err.str();
  if (message.size() > 512) __builtin_trap();
  for (std::size_t i = 0; i < message.size(); ++i) {
    const auto c = static_cast<unsigned char>(message[i]);
    if ((c < 0x20 || c == 0x7F) && !(c == '\n' && i + 1 == message.size())) __builtin_trap();
  }
  return 0;
}
