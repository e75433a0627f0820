/*
 * Reads a whole script into a string, or returns an error naming the source, with "-" meaning
 * standard input. A small descriptor holder closes a file opened here on every return but leaves
 * standard input open. A regular file over the limit is refused by its size before any read. A
 * pipe has no size to check, so it is read chunk by chunk and refused once the text passes the
 * limit.
 */
#include "text/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dorvalin {

namespace {

class FileDescriptor {
 public:
  // owned is false for standard input, so the destructor never closes it.
  explicit FileDescriptor(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~FileDescriptor() {
    if (owned_ && fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
  bool owned_;
};

// For path "-", the message reads "cannot read standard input: " followed by the reason.
ScriptReadError failure(const std::string& path, const std::string& why) {
  return {"cannot read " + (path == "-" ? std::string("standard input") : path) + ": " + why};
}

}  // namespace

std::variant<std::string, ScriptReadError> readScript(const std::string& path) {
  const FileDescriptor file(path == "-" ? STDIN_FILENO : open(path.c_str(), O_RDONLY | O_CLOEXEC),
                            path != "-");
  if (file.get() < 0) return failure(path, std::strerror(errno));
  struct stat info {};
  if (fstat(file.get(), &info) != 0) return failure(path, std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return failure(path, "it is a folder, not a script");
  const std::string tooLarge =
      "a script may hold at most " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > kMaxScriptBytes) {
    return failure(path, tooLarge);
  }

  // Read a pipe the same way as a file, stopping one byte past the limit.
  std::string text;
  char chunk[65536];
  while (true) {
    const ssize_t got = read(file.get(), chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      // A read interrupted by a signal is retried instead of failing the script.
      if (errno == EINTR) continue;
      return failure(path, std::strerror(errno));
    }
    text.append(chunk, static_cast<std::size_t>(got));
    if (text.size() > kMaxScriptBytes) return failure(path, tooLarge);
  }
  return text;
}

}  // namespace dorvalin
