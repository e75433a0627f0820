// Finding media files: names matched without regard to case (Latin and Cyrillic), the
// folders searched in order, and bad names refused without touching the disk.

#include <fstream>

#include <gtest/gtest.h>

#include "ui/media/media_lookup.h"
#include "wav_fixture.h"

namespace dorvalin::media {
namespace {

namespace fs = std::filesystem;

// Each pair is input, then expected output; the last case shows bytes that are not valid UTF-8
// passing through unchanged, with only the ASCII letter between them lowered.
TEST(FoldCase, LowersLatinAndCyrillicAndKeepsEverythingElse) {
  const std::pair<std::string, std::string> cases[] = {
      {"Удар.wav", "удар.wav"},
      {"GUN.WAV", "gun.wav"},
      {"РАЗБИТОЕ Окно.wav", "разбитое окно.wav"},
      {"ЁЖИК ёжик", "ёжик ёжик"},
      {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
      {"ЄІЇЎЈЉЊЋЌЏҐӀ", "єіїўјљњћќџґӏ"},
      {"е\u0308лка и\u0306од", "ёлка йод"},  // decomposed ё and й
      {"Ok_hack-1.wav", "ok_hack-1.wav"},
      {"\xff\xfe" "A\xd0", "\xff\xfe" "a\xd0"},  // invalid and cut-off UTF-8 kept as bytes
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(foldCase(in), out) << in;
  EXPECT_NE(foldCase("ёж"), foldCase("еж"));  // ё is a letter of its own
}

// A game path splits only at backslashes. Any empty, "." or ".." segment, a forward slash or an
// embedded NUL makes the whole result empty rather than a partial list.
TEST(SplitGamePath, SplitsAtBackslashesAndRefusesAnythingButPlainNames) {
  EXPECT_EQ(splitGamePath("wav\\Разбитое окно.wav"),
            (std::vector<std::string>{"wav", "Разбитое окно.wav"}));
  EXPECT_EQ(splitGamePath("bmp\\1.bmp"), (std::vector<std::string>{"bmp", "1.bmp"}));
  // The last name is built with an explicit length of 7 so the NUL byte stays inside the string
  // instead of ending it.
  const std::vector<std::string> bad = {"", "\\x.wav", "wav\\", "wav\\\\x.wav", "..\\x.wav", "wav\\..",
                                "wav\\.", "wav/x.wav", "/etc\\passwd", std::string("wav\\a\0b", 7)};
  for (const std::string& name : bad) EXPECT_TRUE(splitGamePath(name).empty()) << name;
}

// A relative data folder is taken from the program folder, so "/usr/games" plus
// "../share/games/dorvalin" gives "/usr/share/games/dorvalin".
TEST(SearchFolders, ProgramFolderThenSharedDataThenWorkingFolder) {
  const fs::path data = "../share/games/dorvalin";
  EXPECT_EQ(searchFolders("/usr/games", data, "/home/player"),
            (std::vector<fs::path>{"/usr/games", "/usr/share/games/dorvalin", "/home/player"}));
  // A trailing slash does not make the program folder differ, and a working folder equal to it is
  // listed once.
  EXPECT_EQ(searchFolders("/usr/games/", data, "/usr/games"),
            (std::vector<fs::path>{"/usr/games", "/usr/share/games/dorvalin"}));
  // Media installed beside the programs: the data folder is the program's own.
  EXPECT_EQ(searchFolders("/opt/game", "", "/home/player"),
            (std::vector<fs::path>{"/opt/game", "/home/player"}));
  // With no program folder, the relative data folder has nothing to stand on and is left out.
  EXPECT_EQ(searchFolders("", data, "/home/player"), (std::vector<fs::path>{"/home/player"}));
}

class FindMedia : public ::testing::Test {
 protected:
  // Creates the file and any missing parent folders, writing one byte so it is a regular,
  // non-empty file.
  fs::path make(const fs::path& relative) {
    const fs::path file = root.path() / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
    return file;
  }
  // With no folders given, the search runs in root/game alone.
  std::optional<fs::path> find(std::string_view name, std::vector<fs::path> folders = {}) {
    if (folders.empty()) folders = {root.path() / "game"};
    return findMedia(name, folders);
  }

  ui_test::TempFolder root;
};

TEST_F(FindMedia, BothSpellingsOfOneCueFindTheOneFile) {
  const fs::path blow = make("game/wav/удар.wav");
  // The folder is spelled "WAV" here, so letter case is ignored in every segment, not just in the
  // file name.
  const fs::path gun = make("game/WAV/GUN.WAV");
  EXPECT_EQ(find("wav\\Удар.wav"), blow);
  EXPECT_EQ(find("wav\\удар.wav"), blow);
  EXPECT_EQ(find("wav\\Gun.wav"), gun);
  EXPECT_EQ(find("wav\\gun.wav"), gun);
}

TEST_F(FindMedia, NamesWithASpaceOrDecomposedLetters) {
  const fs::path window = make("game/wav/Разбитое окно.wav");
  const fs::path cheer = make("game/wav/Е\u0308ж.wav");
  EXPECT_EQ(find("wav\\Разбитое окно.wav"), window);
  EXPECT_EQ(find("wav\\ёж.wav"), cheer);
}

// When several files match without regard to case, the one spelled exactly as asked is taken;
// otherwise the first in byte order wins.
TEST_F(FindMedia, ExactSpellingWinsThenNameOrder) {
  const fs::path upper = make("game/wav/A.wav");
  const fs::path lower = make("game/wav/a.wav");
  EXPECT_EQ(find("wav\\a.wav"), lower);
  EXPECT_EQ(find("wav\\A.wav"), upper);
  EXPECT_EQ(find("wav\\a.WAV"), upper);  // "A.wav" sorts before "a.wav"
}

TEST_F(FindMedia, FirstFolderHoldingTheFileWins) {
  const fs::path first = make("one/bmp/1.bmp");
  const fs::path second = make("two/bmp/1.bmp");
  const fs::path onlySecond = make("two/bmp/2.bmp");
  const std::vector<fs::path> folders{root.path() / "one", root.path() / "two"};
  EXPECT_EQ(find("bmp\\1.bmp", folders), first);
  EXPECT_EQ(find("bmp\\2.bmp", folders), onlySecond);
  // The two files are distinct paths, so the equality above really tells which folder was chosen.
  EXPECT_NE(first, second);
}

TEST_F(FindMedia, NothingFoundIsAnAnswerNotAnError) {
  make("game/bmp/1.bmp");
  make("game/wav/x.wav");
  fs::create_directories(root.path() / "game" / "bmp" / "2.bmp");  // a folder, not a picture
  const fs::path notAFolder = make("plain-file");
  EXPECT_FALSE(find("bmp\\3.bmp"));
  EXPECT_FALSE(find("bmp\\2.bmp"));
  EXPECT_FALSE(find("wav\\1.bmp"));
  // A missing folder and a plain file given as search folders are passed over without an error.
  EXPECT_FALSE(find("bmp\\1.bmp", {root.path() / "missing", notAFolder}));
  // The ".." segment is refused even though game/bmp/1.bmp exists one level up from the folder
  // searched.
  EXPECT_FALSE(find("..\\bmp\\1.bmp", {root.path() / "game" / "wav"}));
}

}  // namespace
}  // namespace dorvalin::media
