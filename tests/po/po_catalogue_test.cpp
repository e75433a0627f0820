// The catalogue reader the English fit test relies on: a misread entry would show the box
// a text the game never shows.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "support/po_catalogue.h"

namespace dorvalin::test {
namespace {

// Writes each text in binary mode, so its newlines stay as given, to a file named with the process
// id; it reads the file back and deletes it after each test.
class PoFile : public ::testing::Test {
 protected:
  std::map<std::string, std::string> read(const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return readPoCatalogue(path.string());
  }
  void TearDown() override { std::filesystem::remove(path); }

  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("po_catalogue_test_" + std::to_string(::getpid()) + ".po");
};

TEST_F(PoFile, JoinsPiecesAndUndoesEscapes) {
  const auto catalogue = read(
      "msgid \"\"\n"
      "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\n"
      "msgid \"\"\n"
      "\"Кафе 'Место' \"\n"
      "\"зайдёте?\"\n"
      "msgstr \"\"\n"
      "\"The \\\"Plot\\\" cafe,\\n\"\n"
      "\"a\\\\b\\tc\"\n");
  EXPECT_EQ(catalogue, (std::map<std::string, std::string>{
                           {"Кафе 'Место' зайдёте?", "The \"Plot\" cafe,\na\\b\tc"}}));
}

// Comments and flags are skipped, an empty msgstr is kept as "", and #~ entries are dropped.
TEST_F(PoFile, ReadsFlaggedEntriesAndLeavesObsoleteOnesOut) {
  const auto catalogue = read(
      "# a translator's note\n"
      "#, c-format\n"
      "msgid \"Ночей: %d\"\n"
      "msgstr \"Nights: %d\"\n"
      "\n"
      "msgid \"Пусто\"\n"
      "msgstr \"\"\n"
      "#~ msgid \"Старое\"\n"
      "#~ msgstr \"Old\"\n");
  EXPECT_EQ(catalogue, (std::map<std::string, std::string>{{"Ночей: %d", "Nights: %d"},
                                                            {"Пусто", ""}}));
}

TEST_F(PoFile, RefusesWhatItDoesNotUnderstand) {
  // The cases are msgstr before any msgid, the unknown escape \q, an unquoted value, plural forms,
  // and a string whose last quote is escaped so it never closes.
  for (const char* text : {
           "msgstr \"no msgid before\"\n",
           "msgid \"a\"\nmsgstr \"b\\q\"\n",
           "msgid \"a\"\nmsgstr b\n",
           "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n",
           "msgid \"a\"\nmsgstr \"b\\\"\n",
       }) {
    EXPECT_THROW(read(text), std::runtime_error) << text;
  }
}

// A missing file throws rather than giving an empty catalogue.
TEST(PoCatalogue, MissingFileIsAnError) {
  EXPECT_THROW(readPoCatalogue("/nonexistent/en.po"), std::runtime_error);
}

}  // namespace
}  // namespace dorvalin::test
