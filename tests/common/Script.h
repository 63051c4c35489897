#pragma once

#include <string>

#include "common/Driver.h"

namespace testing_support {

// Builds a driver script line by line.
class Script {
 public:
  Script& Line(const std::string& line) {
    text_ += line + "\n";
    return *this;
  }
  // Repeats a line `times` times.
  Script& Repeat(int times, const std::string& line) {
    for (int i = 0; i < times; ++i) Line(line);
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// From the mode menu to the first frame of a T20 match between two teams, with the opening
// bowler drawn from the given die.
inline Script T20Match(const std::string& league = "bbl", int team1 = 4, int team2 = 6,
                       int openingBowler = 3) {
  Script script;
  script.Line("press t20").Line("press " + league);
  script.Line("select team1 " + std::to_string(team1));
  script.Line("select team2 " + std::to_string(team2));
  script.Line("press continue");
  script.Line("dice " + std::to_string(openingBowler)).Line("frame");
  return script;
}

// From the mode menu to the first frame of an ODI or Test match.
inline Script MatchOf(const std::string& button, int team1, int team2, int openingBowler) {
  Script script;
  script.Line("press " + button);
  script.Line("select team1 " + std::to_string(team1));
  script.Line("select team2 " + std::to_string(team2));
  script.Line("press continue");
  script.Line("dice " + std::to_string(openingBowler)).Line("frame");
  return script;
}

// Runs the script with a dump at its end and returns that dump.
inline nlohmann::json LastDump(const Script& script, long long seed = 1) {
  return LastDump(script.text(), seed);
}

}  // namespace testing_support
