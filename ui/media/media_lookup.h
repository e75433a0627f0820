#pragma once
// Finding the game's media files on disk. The story names them Windows style, a folder
// and a file joined by a backslash ("wav\Удар.wav", "bmp\1.bmp"), and expects names to
// match without regard to letter case. On Linux the program is rarely started from its
// own folder, so several base folders are searched in turn.
//
// Plain C++ on purpose: the media check and the fuzzer use it without the window toolkit.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorvalin::media {

// Lower-cases Latin and Cyrillic letters (Ё/ё and the other Ѐ..Џ letters included) in
// UTF-8 text and turns decomposed ё and й into their single code points; every other
// byte, invalid UTF-8 included, is kept as it is.
std::string foldCase(std::string_view utf8);

// "wav\Разбитое окно.wav" -> {"wav", "Разбитое окно.wav"}. Empty when the path is not a
// plain relative name: an empty part, "." or "..", a slash or a NUL byte.
std::vector<std::string> splitGamePath(std::string_view gamePath);

// Where to look, in order: the executable's folder, the installed data folder
// (`dataFromProgram`, relative to the executable's folder) and the working directory. A
// folder already listed is not repeated.
std::vector<std::filesystem::path> searchFolders(const std::filesystem::path& executableFolder,
                                                 const std::filesystem::path& dataFromProgram,
                                                 const std::filesystem::path& workingFolder);

// searchFolders for this process: the executable's folder from /proc/self/exe, and the
// data folder where this build installs the media.
std::vector<std::filesystem::path> searchFoldersOfThisProgram();

// The file a game path names under the first folder that holds it; an exact spelling
// wins over one that differs in case. Empty when no folder holds it. Never throws for
// unreadable or missing folders.
std::optional<std::filesystem::path> findMedia(std::string_view gamePath,
                                               std::span<const std::filesystem::path> folders);

// The folders as one line each, for error messages.
std::string describeFolders(std::span<const std::filesystem::path> folders);

}  // namespace dorvalin::media
