#include "ui/media/mood_picture_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <variant>
#include <vector>

#include "ui/media/bmp_file.h"
#include "ui/media/media_lookup.h"

namespace dorvalin::media {

namespace {

constexpr const char* kTooLarge = "файл слишком велик для картинки";

// The whole file, or the reason it could not be read. The size is checked twice: a file
// may grow while it is read.
struct FileBytes {
  std::vector<std::uint8_t> bytes;
  const char* failure = nullptr;
};

FileBytes readWhole(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {{}, errno == EACCES ? "нет прав на чтение" : "файл не открывается"};
  struct stat status {};
  const bool sized = ::fstat(fd, &status) == 0;
  if (sized && static_cast<std::uintmax_t>(status.st_size) > kLargestMoodPictureFile) {
    ::close(fd);
    return {{}, kTooLarge};
  }
  FileBytes read;
  if (sized) read.bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::uint8_t chunk[64 * 1024];
  while (true) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) read.failure = "ошибка чтения";
    if (got <= 0) break;
    if (read.bytes.size() + static_cast<std::size_t>(got) > kLargestMoodPictureFile) {
      read.failure = kTooLarge;
      break;
    }
    read.bytes.insert(read.bytes.end(), chunk, chunk + got);
  }
  ::close(fd);
  return read;
}

const char* whyNotShown(BmpFault fault) {
  switch (fault) {
    case BmpFault::CutShort:
      return "файл обрезан";
    case BmpFault::Compressed:
      return "сжатая картинка, а игра читает только несжатые";
    case BmpFault::TooLarge:
      return "картинка слишком велика";
    case BmpFault::NotAPicture:
      break;
  }
  return "не картинка или испорченная картинка";
}

}  // namespace

LoadedPicture loadMoodPicture(std::string_view gamePath,
                              std::span<const std::filesystem::path> folders) {
  const std::optional<std::filesystem::path> file = findMedia(gamePath, folders);
  if (!file) {
    return {std::nullopt, "Не найдена картинка «" + std::string(gamePath) +
                              "».\nИскали в папках:\n" + describeFolders(folders)};
  }
  const auto unreadable = [&](const char* why) {
    return LoadedPicture{std::nullopt, "Не удалось прочитать картинку «" + std::string(gamePath) +
                                           "»:\n" + file->string() + "\n(" + why + ")"};
  };
  FileBytes read = readWhole(*file);
  if (read.failure != nullptr) return unreadable(read.failure);
  std::variant<Image, BmpFault> decoded = decodeBmp(read.bytes);
  if (const BmpFault* fault = std::get_if<BmpFault>(&decoded)) return unreadable(whyNotShown(*fault));
  return {std::move(std::get<Image>(decoded)), {}};
}

}  // namespace dorvalin::media
