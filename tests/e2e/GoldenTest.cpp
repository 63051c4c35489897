// The golden corpus: driver scripts whose dumps are recorded in tests/golden, replayed and
// compared byte for byte. They pin down every field, text and die of whole matches in every
// competition, so that work on speed can prove it changed nothing a player or a script sees.
// Beside them, `sim` and `stats` commands (a .command file holds the words) with their output.
// After a change that means to alter the dumps, run tests/golden/regenerate.sh and read the
// diff before committing it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/Driver.h"

namespace {

namespace fs = std::filesystem;

// The names of the recorded files of one kind (".script" or ".command").
std::vector<std::string> Recorded(const std::string& extension) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(DICECRICKET_GOLDEN_DIR)) {
    if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The seed from the script's first line, "# seed N".
std::string SeedOf(const std::string& script) {
  const std::string prefix = "# seed ";
  if (script.rfind(prefix, 0) != 0) return {};
  return script.substr(prefix.size(), script.find('\n') - prefix.size());
}

// Where two outputs part: the line (from 1; a dump is one line) and the column, with a little
// of each side.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const auto parted =
      std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first;
  const auto at = static_cast<std::size_t>(parted - expected.begin());
  const auto line = std::count(expected.begin(), parted, '\n') + 1;
  const auto lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
  const auto column = lineStart == std::string::npos || at == 0 ? at : at - lineStart - 1;
  const auto around = [at](const std::string& text) {
    const std::size_t from = at < 60 ? 0 : at - 60;
    return text.substr(from, 120);
  };
  return "line " + std::to_string(line) + ", column " + std::to_string(column) +
         "\n  expected: ..." + around(expected) + "...\n  actual:   ..." + around(actual) + "...";
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, DumpsMatchTheRecordedOnesByteForByte) {
  const fs::path dir(DICECRICKET_GOLDEN_DIR);
  const fs::path scriptPath = dir / (GetParam() + ".script");
  const std::string seed = SeedOf(ReadFile(scriptPath));
  ASSERT_FALSE(seed.empty()) << scriptPath << " must start with '# seed N'";
  const std::string expected = ReadFile(dir / (GetParam() + ".dumps"));
  ASSERT_FALSE(expected.empty()) << "no recorded dumps; run tests/golden/regenerate.sh";
  const auto run = testing_support::RunProgram({"script", "--seed", seed, scriptPath.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  if (run.out != expected) FAIL() << FirstDifference(expected, run.out);
}

INSTANTIATE_TEST_SUITE_P(Corpus, Golden, ::testing::ValuesIn(Recorded(".script")),
                         [](const auto& run) { return run.param; });

// The recorded files of one kind that leave Captain mode as it starts, off.
std::vector<std::string> WithoutCaptains(const std::string& extension) {
  std::vector<std::string> names;
  for (const std::string& name : Recorded(extension)) {
    if (ReadFile(fs::path(DICECRICKET_GOLDEN_DIR) / (name + extension)).find("captain") ==
        std::string::npos) {
      names.push_back(name);
    }
  }
  return names;
}

class GoldenWithoutCaptains : public ::testing::TestWithParam<std::string> {};

// Captain mode with nobody choosing plays the recorded match: off with Dice opponents the
// dumps are byte for byte the recorded ones; with the player captaining both sides and making
// no choice, every die, frame and field is theirs too, the dumps only saying the mode is on.
TEST_P(GoldenWithoutCaptains, CaptainModeWithoutChoicesPlaysTheRecordedMatch) {
  const fs::path dir(DICECRICKET_GOLDEN_DIR);
  const std::string script = ReadFile(dir / (GetParam() + ".script"));
  const std::string expected = ReadFile(dir / (GetParam() + ".dumps"));
  const std::string seed = SeedOf(script);
  const auto off = testing_support::RunProgram({"script", "--seed", seed},
                                               "captain none\nopponent dice\n" + script);
  ASSERT_EQ(off.exitCode, 0) << off.err;
  if (off.out != expected) FAIL() << FirstDifference(expected, off.out);
  const auto on =
      testing_support::RunProgram({"script", "--seed", seed}, "captain both\n" + script);
  ASSERT_EQ(on.exitCode, 0) << on.err;
  std::istringstream recorded(expected), played(on.out);
  std::size_t dumps = 0;
  for (std::string want, got; std::getline(recorded, want);) {
    ASSERT_TRUE(std::getline(played, got)) << "dump " << dumps << " is missing";
    nlohmann::json dump = nlohmann::json::parse(got);
    EXPECT_EQ(dump.value("captain", nlohmann::json())["player"], "both");
    dump.erase("captain");
    EXPECT_EQ(dump, nlohmann::json::parse(want)) << "dump " << dumps;
    ++dumps;
  }
  EXPECT_GT(dumps, 0u);
}

INSTANTIATE_TEST_SUITE_P(Corpus, GoldenWithoutCaptains,
                         ::testing::ValuesIn(WithoutCaptains(".script")),
                         [](const auto& run) { return run.param; });

// The words of a command line, split at spaces.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class GoldenCommand : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenCommand, PrintsTheRecordedOutputByteForByte) {
  const fs::path dir(DICECRICKET_GOLDEN_DIR);
  const std::vector<std::string> words = Words(ReadFile(dir / (GetParam() + ".command")));
  ASSERT_FALSE(words.empty());
  const std::string expected = ReadFile(dir / (GetParam() + ".out"));
  ASSERT_FALSE(expected.empty()) << "no recorded output; run tests/golden/regenerate.sh";
  const auto run = testing_support::RunProgram(words);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  if (run.out != expected) FAIL() << FirstDifference(expected, run.out);
}

class GoldenCommandWithoutCaptains : public ::testing::TestWithParam<std::string> {};

// Dice captains on both sides are the game as it always was: the same output to the byte.
TEST_P(GoldenCommandWithoutCaptains, WithDiceCaptainsPrintsTheRecordedOutput) {
  const fs::path dir(DICECRICKET_GOLDEN_DIR);
  std::vector<std::string> words = Words(ReadFile(dir / (GetParam() + ".command")));
  for (const char* word : {"--captain1", "dice", "--captain2", "dice"}) words.push_back(word);
  const auto run = testing_support::RunProgram(words);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string expected = ReadFile(dir / (GetParam() + ".out"));
  if (run.out != expected) FAIL() << FirstDifference(expected, run.out);
}

INSTANTIATE_TEST_SUITE_P(Corpus, GoldenCommand, ::testing::ValuesIn(Recorded(".command")),
                         [](const auto& run) { return run.param; });
INSTANTIATE_TEST_SUITE_P(Corpus, GoldenCommandWithoutCaptains,
                         ::testing::ValuesIn(WithoutCaptains(".command")),
                         [](const auto& run) { return run.param; });

}  // namespace
