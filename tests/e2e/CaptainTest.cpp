// Captain mode from the real program: its help and the README that publishes it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "common/Driver.h"

namespace {

using testing_support::RunProgram;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The README's table is the one the program works out from the faces, word for word.
TEST(CaptainHelp, IsTheTableTheReadmePublishes) {
  const auto run = RunProgram({"captain"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(
                "  T20    Normal Normal   50.0  8.3  8.3  8.3  8.3  8.3  8.3  1.33  12.0  16.0\n"),
            std::string::npos)
      << run.out;
  const std::string readme =
      ReadFile(std::filesystem::path(DICECRICKET_GOLDEN_DIR) / ".." / ".." / "README.md");
  ASSERT_FALSE(readme.empty());
  EXPECT_NE(readme.find("```\n" + run.out + "```\n"), std::string::npos)
      << "the README's Captain mode table is not what `dicecricket captain` prints";
  EXPECT_EQ(RunProgram({"--seed", "3", "captain"}).err,
            "dicecricket: --seed has no effect on 'captain'\n");
}

}  // namespace
