#include "headless/ScriptDriver.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Decimal.h"
#include "platform/ShownWord.h"
#include "platform/Widgets.h"
#include "session/Cricsheet.h"
#include "session/ForecastJson.h"
#include "session/Seed.h"
#include "session/Session.h"

namespace headless {

namespace {

// A bad script line is refused like a bad press; the message names what is wrong.
using ScriptError = session::Refusal;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// A number too big for any use is still a number: it reaches the range check of its command.
long long ParseInteger(const std::string& word, std::string_view what) {
  const std::optional<long long> value = platform::ParseDecimal(word);
  if (!value) {
    throw ScriptError(std::string(what) + " must be an integer, not '" + platform::ShownWord(word) +
                      "'");
  }
  return *value;
}

// The byte order mark some editors put before the first line of a UTF-8 text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void ExpectArguments(const std::vector<std::string>& words, std::size_t min, std::size_t max) {
  const std::size_t given = words.size() - 1;
  if (given < min) throw ScriptError("'" + words[0] + "' is missing an argument");
  if (given > max)
    throw ScriptError("'" + words[0] + "' takes at most " + std::to_string(max) + " argument" +
                      (max == 1 ? "" : "s"));
}

class Driver {
 public:
  Driver(std::ostream& out, std::uint64_t seed, const ScriptLimits& limits)
      : out_(out),
        framesLeft_(limits.frameBudget),
        continuationsLeft_(limits.continuationBudget),
        session_(seed, {}, session::Session::Log::Kept) {}

  void Run(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (command == "frame") return Frames(words);
    if (command == "press") return Press(words);
    if (command == "select") return Select(words);
    if (command == "dice") return Dice(words);
    if (command == "dump") return Dump(words);
    if (command == "scorebook") return ExportScorebook(words);
    if (command == "forecast") return Forecast(words);
    throw ScriptError("unknown command '" + platform::ShownWord(command) + "'");
  }

 private:
  void Frames(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 1);
    const long long count = words.size() > 1 ? ParseInteger(words[1], "the frame count") : 1;
    session::Session::CheckFrameCount(count);
    // Past the budget the line is still checked, but runs no more frames.
    const long long run = std::min(count, framesLeft_);
    framesLeft_ -= run;
    if (run > 0) session_.RunFrames(run);
  }

  void Press(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 1);
    session_.Press(words[1]);
  }

  void Select(const std::vector<std::string>& words) {
    ExpectArguments(words, 2, 2);
    // The widget is checked before the index is read.
    const platform::Dropdown& dropdown = session_.DropdownOf(words[1]);
    session_.Select(dropdown, ParseInteger(words[2], "the index"), words[2]);
  }

  void Dice(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, static_cast<std::size_t>(-1));
    std::vector<int> values;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const long long value = ParseInteger(words[i], "a die");
      if (value < INT32_MIN || value > INT32_MAX)
        throw ScriptError("die " + platform::ShownWord(words[i]) + " is outside every draw");
      values.push_back(static_cast<int>(value));
    }
    for (int value : values) session_.dice().Queue(value);
  }

  void Dump(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 0);
    out_ << session_.Dump().dump() << '\n';
  }

  void ExportScorebook(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 0);
    const cricket::Scorebook* book = session_.record();
    if (book == nullptr) throw ScriptError("no match to export: the scorebook comes with a match");
    std::string error;
    const std::optional<std::string> date = session::ExportDate(error);
    if (!date) throw ScriptError(error);
    out_ << session::CricsheetText(*book, *date) << '\n';
  }

  // Who wins from here, played on with the forecast's own dice: the match's dice, its
  // scene and its dump are left as they were.
  void Forecast(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 2);
    const long long n = ParseInteger(words[1], "the number of continuations");
    if (n < 1 || n > session::kMaxForecastSize) {
      throw ScriptError("the number of continuations must be from 1 to " +
                        std::to_string(session::kMaxForecastSize));
    }
    std::optional<std::uint64_t> seed;
    if (words.size() > 2) {
      seed = session::ParseSeed(words[2]);
      if (!seed) {
        throw ScriptError("the forecast seed must be a whole number from 0 to " +
                          std::to_string(UINT64_MAX) + ", not '" + platform::ShownWord(words[2]) +
                          "'");
      }
    }
    const std::optional<session::MatchState> state = session_.State();
    if (!state) throw ScriptError("no match to forecast: the forecast comes with a match");
    // Past the budget the line is still checked, but plays nothing.
    if (n > continuationsLeft_) {
      continuationsLeft_ = 0;
      return;
    }
    continuationsLeft_ -= n;
    const session::Forecast forecast = session::ForecastFrom(
        *state, static_cast<int>(n), seed.value_or(session::ForecastSeed(session_.seed(), *state)));
    out_ << session::ForecastJson(forecast).dump() << '\n';
  }

  std::ostream& out_;
  long long framesLeft_;
  long long continuationsLeft_;
  session::Session session_;
};

}  // namespace

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, std::uint64_t seed,
              const ScriptLimits& limits) {
  Driver driver(out, seed, limits);
  std::string line;
  for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (lineNumber == 1 && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
    const auto words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    try {
      driver.Run(words);
    } catch (const session::Refusal& e) {
      err << "dicecricket: line " << lineNumber << ": " << e.what() << '\n';
      return kScriptError;
    }
  }
  out.flush();
  return 0;
}

}  // namespace headless
