/*
 * Turns a game path into a decoded mood picture or a message for the player. findMedia picks the
 * file among the folders, readWholeFile reads it under a size cap, and decodeBmp decodes it. Each
 * step that fails returns at once with a reason naming the game path; after the file is found, the
 * reason also names its path on disk.
 */
#include "ui/media/mood_picture_loader.h"

#include <cerrno>
#include <variant>

#include "core/whole_file.h"
#include "ui/media/bmp_file.h"
#include "ui/media/media_lookup.h"

namespace dorvalin::media {

namespace {

// Only a refusal to open and a file over the cap get their own wording; a refusal with EACCES is
// told apart as a lack of read rights. A folder, a failed read and None share the general reading
// error.
const char* whyNotRead(const WholeFile& read) {
  switch (read.fault) {
    case FileFault::CannotOpen:
      return read.error == EACCES ? "нет прав на чтение" : "файл не открывается";
    case FileFault::TooLarge:
      return "файл слишком велик для картинки";
    case FileFault::Folder:
    case FileFault::ReadFailed:
    case FileFault::None:
      break;
  }
  return "ошибка чтения";
}

// NotAPicture, and any value not listed, falls through to the general wording after the switch.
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
  // Built only after the file is found, so that every reading or decoding failure can show its
  // path on disk.
  const auto unreadable = [&](const char* why) {
    return LoadedPicture{std::nullopt, "Не удалось прочитать картинку «" + std::string(gamePath) +
                                           "»:\n" + file->string() + "\n(" + why + ")"};
  };
  const WholeFile read = readWholeFile(*file, kLargestMoodPictureFile);
  if (read.fault != FileFault::None) return unreadable(whyNotRead(read));
  std::variant<Image, BmpFault> decoded = decodeBmp(read.bytes);
  // A fault returns here, so the variant at the next line holds an Image and std::get cannot
  // throw.
  if (const BmpFault* fault = std::get_if<BmpFault>(&decoded)) return unreadable(whyNotShown(*fault));
  return {std::move(std::get<Image>(decoded)), {}};
}

}  // namespace dorvalin::media
