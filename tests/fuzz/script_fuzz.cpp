// Any text at all as a replay script, over the whole story: it must be refused with a
// message, end in the fatal overflow, or play; never crash.

#include <cstddef>
#include <cstdint>
#include <sstream>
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
  return 0;
}
