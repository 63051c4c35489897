#include "headless/QuickMatch.h"

#include <cctype>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "cards/Batter.h"
#include "match/Game.h"
#include "match/SceneLayout.h"
#include "platform/Platform.h"
#include "setup/Rosters.h"

namespace headless {

namespace {

constexpr long kMaxFrames = 1'000'000;
// Frames without a change of the scoreline after which a simulate run has ended.
constexpr int kQuietFrames = 2;
// Frames without anything to press after which the last innings is taken as over.
constexpr int kIdleFrames = 20;

// A bad quick match: the message says what is wrong.
struct MatchError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The word in lower case without spaces, for comparing names as typed.
std::string Folded(std::string_view word) {
  std::string folded;
  for (char c : word) {
    if (c != ' ') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

// Whether the widget of that id is there and shown.
bool Shown(platform::Platform& p, const std::string& id) {
  const platform::GameObject* object = p.FindByName(id);
  return object != nullptr && object->activeInHierarchy();
}

// The text of the label of that id; nothing when there is no such label.
std::string Text(platform::Platform& p, const std::string& id) {
  const auto* label = p.FindWidget<platform::Label>(id);
  return label != nullptr ? label->text() : std::string();
}

// Presses the shown button of that id, as a player taps it.
void Press(platform::Platform& p, const std::string& id) {
  auto* button = p.FindWidget<platform::Button>(id);
  if (button == nullptr) throw MatchError("no button '" + id + "' in scene " + p.sceneName());
  if (!button->activeInHierarchy()) throw MatchError("button '" + id + "' is not shown");
  p.Press(*button);
}

// The text padded with spaces to the width, on the right or on the left.
std::string Pad(std::string text, std::size_t width, bool right = false) {
  if (text.size() >= width) return text;
  const std::string fill(width - text.size(), ' ');
  return right ? fill + text : text + fill;
}

// "1st" to "4th".
const char* InningsName(int number) {
  switch (number) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    default:
      return "4th";
  }
}

// Writes the scorecard the scoreboard shows now: batters, bowlers, score and target.
void WriteScorecard(platform::Platform& p, int innings, const std::string& batting,
                    std::ostream& out) {
  out << '\n' << InningsName(innings) << " innings: " << batting << " batting\n";
  out << "  " << Pad("Batter", 18) << Pad("How out", 22) << Pad("R (B)", 9, true) << '\n';
  for (int pos = 1; pos <= cricket::kBatters; ++pos) {
    const std::string id = "batter" + std::to_string(pos);
    std::string how;
    if (Shown(p, id + ".out")) {
      const std::string bowler = Text(p, id + ".out");
      how = bowler.empty() ? "out" : "b " + bowler;
    } else {
      const platform::GameObject* card = p.FindByName(id + ".background");
      const bool atCrease =
          card != nullptr && card->widgetKind() == platform::WidgetKind::Image &&
          static_cast<const platform::Image&>(*card).color() != cricket::kIdleBatterColor;
      how = atCrease ? "not out" : "did not bat";
    }
    const std::string figures = how == "did not bat" ? "" : Text(p, id + ".figures");
    out << "  " << Pad(Text(p, id + ".name"), 18) << Pad(how, 22) << Pad(figures, 9, true) << '\n';
  }
  out << "  " << Pad("Bowler", 18) << Pad("W/R (Ov)", 13, true) << '\n';
  for (int pos = 1; pos <= cricket::kBowlers; ++pos) {
    const std::string id = "bowler" + std::to_string(pos);
    out << "  " << Pad(Text(p, id + ".name"), 18) << Pad(Text(p, id + ".figures"), 13, true)
        << '\n';
  }
  out << "  Score: " << Text(p, "scoreline") << '\n';
  if (Shown(p, "target") && !Text(p, "target").empty()) {
    out << "  Target/lead: " << Text(p, "target") << '\n';
  }
}

// Presses the first shown button of a shown full-screen panel, such as an ad's close button;
// returns whether there was one.
bool CloseOverlay(platform::Platform& p) {
  for (platform::GameObject* object : p.Objects()) {
    if (object->layout() != cricket::layout::kOverlay || !object->activeInHierarchy()) continue;
    for (platform::GameObject* child : object->children()) {
      if (child->widgetKind() == platform::WidgetKind::Button && child->activeInHierarchy()) {
        p.Press(static_cast<platform::Button&>(*child));
        return true;
      }
    }
  }
  return false;
}

// Runs the frames in which the cards show the last wicket of the innings.
void Settle(platform::Platform& p) {
  for (int i = 0; i < kQuietFrames; ++i) p.RunFrame();
}

// The innings a scoreboard scene plays, from its name.
int InningsNumber(const std::string& scene) {
  if (scene == "InningsTwo") return 2;
  if (scene == "InningsThree") return 3;
  if (scene == "InningsFour") return 4;
  return 1;
}

}  // namespace

std::optional<cricket::Competition> ParseCompetition(std::string_view word) {
  for (const cricket::CompetitionInfo& info : cricket::AllCompetitions()) {
    if (Folded(info.name) == Folded(word)) return info.id;
  }
  return std::nullopt;
}

std::optional<int> ParseTeam(const cricket::CompetitionInfo& info, std::string_view word) {
  if (word.size() == 1 && word[0] >= '0' && word[0] < '0' + cricket::kTeamsPerCompetition) {
    return word[0] - '0';
  }
  const std::string folded = Folded(word);
  if (folded.empty()) return std::nullopt;
  for (int k = 0; k < cricket::kTeamsPerCompetition; ++k) {
    if (Folded(info.displayNames[static_cast<std::size_t>(k)]) == folded) return k;
  }
  return std::nullopt;
}

std::string PlayQuickMatch(const QuickMatch& match) {
  platform::SeededRandom random(match.seed);
  platform::NullLog log;
  cricket::Game game(random, log);
  platform::Platform& p = game.platform();
  const cricket::CompetitionInfo& info = cricket::InfoOf(match.competition);

  // The mode menu, then the T20 menu for the two leagues, as a player goes.
  switch (match.competition) {
    case cricket::Competition::Test:
      Press(p, "test");
      break;
    case cricket::Competition::ODI:
      Press(p, "odi");
      break;
    case cricket::Competition::BBL:
      Press(p, "t20");
      p.RunFrame();
      Press(p, "bbl");
      break;
    case cricket::Competition::IPL:
      Press(p, "t20");
      p.RunFrame();
      Press(p, "ipl");
      break;
  }
  p.RunFrame();
  std::string names[2];
  const int picks[2] = {match.team1, match.team2};
  const char* pickers[2] = {"team1", "team2"};
  for (int i = 0; i < 2; ++i) {
    auto* picker = p.FindWidget<platform::Dropdown>(pickers[i]);
    if (picker == nullptr) throw MatchError(std::string("no team list in scene ") + p.sceneName());
    auto& dropdown = *picker;
    if (picks[i] < 0 || picks[i] >= static_cast<int>(dropdown.options().size())) {
      throw MatchError("team index " + std::to_string(picks[i]) + " is out of range");
    }
    dropdown.SetValue(picks[i]);
    names[i] = dropdown.options()[static_cast<std::size_t>(picks[i])];
  }
  Press(p, "continue");

  std::ostringstream out;
  out << info.name << ": " << names[0] << " v " << names[1] << " (seed " << match.seed << ")\n";
  std::string lastScore;
  int quiet = 0;
  for (long frame = 0;; ++frame) {
    if (frame == kMaxFrames) throw MatchError("the match did not finish");
    p.RunFrame();
    const int innings = InningsNumber(p.sceneName());
    const std::string& batting = names[innings % 2 == 1 ? 0 : 1];
    if (Shown(p, "result")) {
      Settle(p);
      WriteScorecard(p, innings, batting, out);
      out << "\nResult: " << Text(p, "result") << '\n';
      break;
    }
    if (Shown(p, "next")) {
      Settle(p);
      WriteScorecard(p, innings, batting, out);
      Press(p, "next");
      lastScore.clear();
      quiet = 0;
      continue;
    }
    // A player closes an ad before playing on.
    if (CloseOverlay(p)) continue;
    const std::string score = Text(p, "scoreline");
    quiet = score == lastScore ? quiet + 1 : 0;
    lastScore = score;
    if (quiet < kQuietFrames) continue;
    // The last run has ended: start another, or bowl a ball where there is no simulate.
    if (Shown(p, "simulate")) {
      Press(p, "simulate");
    } else if (Shown(p, "bowl")) {
      Press(p, "bowl");
    } else if (quiet >= kIdleFrames) {
      WriteScorecard(p, innings, batting, out);
      out << "\nResult: no result\n";
      break;
    }
  }
  return out.str();
}

int RunQuickMatch(std::string_view competition, std::string_view team1, std::string_view team2,
                  std::uint64_t seed, std::ostream& out, std::ostream& err) {
  const auto chosen = ParseCompetition(competition);
  if (!chosen) {
    err << "dicecricket: unknown competition '" << competition
        << "'; choose test, odi, bbl or ipl\n";
    return 2;
  }
  const cricket::CompetitionInfo& info = cricket::InfoOf(*chosen);
  QuickMatch match{*chosen, 0, 0, seed};
  int* picks[2] = {&match.team1, &match.team2};
  const std::string_view words[2] = {team1, team2};
  for (int i = 0; i < 2; ++i) {
    const auto team = ParseTeam(info, words[i]);
    if (!team) {
      std::string known;
      for (const auto& name : info.displayNames)
        known += (known.empty() ? "" : ", ") + std::string(name);
      err << "dicecricket: no team '" << words[i] << "' in " << info.name << "; give 0-7 or one of "
          << known << '\n';
      return 2;
    }
    *picks[i] = *team;
  }
  try {
    out << PlayQuickMatch(match);
  } catch (const MatchError& e) {
    err << "dicecricket: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace headless
