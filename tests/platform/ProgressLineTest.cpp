/*
 * Checks the exact bytes of the progress display, first as text built from given numbers, then as
 * a line redrawn on a stream under a hand-set clock.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "platform/ProgressLine.h"

namespace {

TEST(ProgressText, SaysWhatIsDoneTheRateAndTheTimeLeft) {
  struct Case {
    std::uint64_t done, total;
    const char* things;
    double seconds;
    const char* text;
  };
  for (const Case& c : {
           // 1234 in 2 s is 617 a second, and the 8766 left take about 14.2 s, shown as 14; with
           // nothing done or no time passed, rate and time left are both 0.
           Case{1234, 10000, "matches", 2.0, "1234/10000 matches, 617 a second, 14 s left"},
           Case{0, 500, "seasons", 0.2, "0/500 seasons, 0 a second, 0 s left"},
           Case{3, 4, "seasons", 0.0, "3/4 seasons, 0 a second, 0 s left"},
           Case{400, 400, "matches", 0.5, "400/400 matches, 800 a second, 0 s left"},
       }) {
    EXPECT_EQ(platform::ProgressText(c.done, c.total, c.things, c.seconds),
              std::string("\r") + c.text + "\x1b[K");
  }
}

// Redrawn in place over one line, timed by the clock it is given, and cleared at the end.
TEST(ProgressLine, RedrawsOneLineByItsClockAndClearsIt) {
  double now = 100;
  std::ostringstream err;
  platform::ProgressLine line(err, 90, "seasons", [&now] { return now; });
  // Time counts from construction at 100, so 30 done by 101 leaves 60 at 30 a second, 2 s.
  now = 101;
  line.Show(30);
  now = 102;
  line.Show(60);
  line.Clear();
  EXPECT_EQ(err.str(),
            "\r30/90 seasons, 30 a second, 2 s left\x1b[K"
            "\r60/90 seasons, 30 a second, 1 s left\x1b[K"
            "\r\x1b[K");
}

}  // namespace
