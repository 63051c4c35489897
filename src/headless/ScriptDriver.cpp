#include "headless/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "headless/Cricsheet.h"
#include "headless/Dump.h"
#include "headless/ScriptedRandom.h"
#include "match/Game.h"
#include "platform/ShownWord.h"
#include "result/Scorebook.h"

namespace headless {

namespace {

constexpr long long kMaxFrames = 10'000'000;

// A bad script line; the message names what is wrong.
struct ScriptError {
  std::string message;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

long long ParseInteger(const std::string& word, std::string_view what) {
  long long value = 0;
  const char* end = word.data() + word.size();
  auto [stop, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || stop != end) {
    throw ScriptError{std::string(what) + " must be an integer, not '" + platform::ShownWord(word) +
                      "'"};
  }
  return value;
}

void ExpectArguments(const std::vector<std::string>& words, std::size_t min, std::size_t max) {
  const std::size_t given = words.size() - 1;
  if (given < min) throw ScriptError{"'" + words[0] + "' is missing an argument"};
  if (given > max)
    throw ScriptError{"'" + words[0] + "' takes at most " + std::to_string(max) + " argument" +
                      (max == 1 ? "" : "s")};
}

class Driver {
 public:
  Driver(std::ostream& out, std::uint64_t seed, long long frameBudget)
      : out_(out), framesLeft_(frameBudget), random_(seed), game_(random_, log_) {}

  void Run(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (command == "frame") return Frames(words);
    if (command == "press") return Press(words);
    if (command == "select") return Select(words);
    if (command == "dice") return Dice(words);
    if (command == "dump") return Dump(words);
    if (command == "scorebook") return ExportScorebook(words);
    throw ScriptError{"unknown command '" + platform::ShownWord(command) + "'"};
  }

 private:
  platform::Platform& platform() { return game_.platform(); }

  void Frames(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 1);
    const long long count = words.size() > 1 ? ParseInteger(words[1], "the frame count") : 1;
    if (count < 1 || count > kMaxFrames) {
      throw ScriptError{"the frame count must be from 1 to " + std::to_string(kMaxFrames)};
    }
    const long long run = std::min(count, framesLeft_);
    framesLeft_ -= run;
    for (long long i = 0; i < run; ++i) platform().RunFrame();
  }

  platform::GameObject& Widget(const std::string& id, platform::WidgetKind kind,
                               std::string_view kindName) {
    platform::GameObject* object = platform().FindByName(id);
    if (object == nullptr || object->widgetKind() == platform::WidgetKind::None) {
      throw ScriptError{"no widget '" + platform::ShownWord(id) + "' in scene " +
                        platform().sceneName()};
    }
    if (object->widgetKind() != kind) {
      throw ScriptError{"widget '" + id + "' is not a " + std::string(kindName)};
    }
    return *object;
  }

  void Press(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 1);
    auto& button =
        static_cast<platform::Button&>(Widget(words[1], platform::WidgetKind::Button, "button"));
    if (!button.activeInHierarchy()) throw ScriptError{"button '" + words[1] + "' is not visible"};
    platform().Press(button);
  }

  void Select(const std::vector<std::string>& words) {
    ExpectArguments(words, 2, 2);
    auto& dropdown = static_cast<platform::Dropdown&>(
        Widget(words[1], platform::WidgetKind::Dropdown, "dropdown"));
    const long long index = ParseInteger(words[2], "the index");
    const auto options = static_cast<long long>(dropdown.options().size());
    if (index < 0 || index >= options) {
      throw ScriptError{"index " + platform::ShownWord(words[2]) + " is outside the " +
                        std::to_string(options) + " options of '" + words[1] + "'"};
    }
    dropdown.SetValue(static_cast<int>(index));
  }

  void Dice(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, static_cast<std::size_t>(-1));
    std::vector<int> values;
    for (std::size_t i = 1; i < words.size(); ++i) {
      const long long value = ParseInteger(words[i], "a die");
      if (value < INT32_MIN || value > INT32_MAX)
        throw ScriptError{"die " + platform::ShownWord(words[i]) + " is too large"};
      values.push_back(static_cast<int>(value));
    }
    for (int value : values) random_.Queue(value);
  }

  void Dump(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 0);
    const std::size_t dropped = log_.TakeDropped();
    out_ << DumpState(platform(), log_.Take(), dropped).dump() << '\n';
  }

  void ExportScorebook(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 0);
    const cricket::Scorebook* book = cricket::FindScorebook(platform());
    if (book == nullptr) throw ScriptError{"no match to export: the scorebook comes with a match"};
    std::string error;
    const std::optional<std::string> date = ExportDate(error);
    if (!date) throw ScriptError{error};
    out_ << CricsheetText(*book, *date) << '\n';
  }

  std::ostream& out_;
  long long framesLeft_;
  ScriptedRandom random_;
  platform::MemoryLog log_;
  cricket::Game game_;
};

}  // namespace

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, std::uint64_t seed,
              const ScriptLimits& limits) {
  Driver driver(out, seed, limits.frameBudget);
  std::string line;
  for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
    const auto words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    try {
      driver.Run(words);
    } catch (const ScriptError& e) {
      err << "dicecricket: line " << lineNumber << ": " << e.message << '\n';
      return kScriptError;
    } catch (const DieOutOfRange& e) {
      err << "dicecricket: line " << lineNumber << ": " << e.what() << '\n';
      return kScriptError;
    }
  }
  out.flush();
  return 0;
}

}  // namespace headless
