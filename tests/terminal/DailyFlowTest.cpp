#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include "season/DailyStore.h"
#include "terminal/Canvas.h"
#include "terminal/DailyFlow.h"

namespace {

using terminal::Canvas;
using terminal::Key;
using terminal::KeyKind;

Key Char(char c) { return {KeyKind::Char, c}; }

std::string Screen(terminal::DailyFlow& flow) {
  Canvas canvas(24, 80);
  flow.Draw(canvas);
  std::string text;
  for (const std::string& line : canvas.Lines()) text += line + "\n";
  return text;
}

bool Shows(const std::string& screen, const std::string& text) {
  return screen.find(text) != std::string::npos;
}

constexpr season::CalendarDate kDate{2025, 6, 2};

// A streak that cannot be read is kept aside and said on the screen that opens the match, and
// a streak that cannot be written is said once on the board while play goes on.
TEST(DailyFlow, ABookThatCannotBeReadOrWrittenIsSaidAndPlayGoesOn) {
  testing_support::TempFolder folder;
  std::ofstream(folder.path() / "daily.json") << R"({"kind": "dicecricket daily", "format": 9})";
  terminal::DailyFlow flow(
      kDate, season::SeasonStore(folder.path().string(), season::kDailyName, season::kDailyFile),
      std::string(season::kDefaultPageAddress), terminal::LiveForecast::Run::ByHand);
  std::string screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "another format (9; this build reads 1)")) << screen;
  EXPECT_TRUE(Shows(screen, "daily.json.damaged")) << screen;
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "daily.json.damaged"));

  // The folder's file is now a folder: the book cannot be written there.
  std::filesystem::create_directory(folder.path() / "daily.json");
  flow.OnKey(Char('p'));
  flow.RunFrame();
  flow.OnKey(Char('b'));
  flow.RunFrame();
  screen = Screen(flow);
  EXPECT_TRUE(Shows(screen, "Cannot keep the streak: '")) << screen;
  EXPECT_TRUE(Shows(screen, "16.1 ")) << "the ball was bowled all the same\n" << screen;
  flow.OnKey(Char('b'));
  flow.RunFrame();
  screen = Screen(flow);
  EXPECT_FALSE(Shows(screen, "Cannot keep the streak")) << "said once\n" << screen;
  EXPECT_EQ(flow.ShareLine(), "");
}

}  // namespace
