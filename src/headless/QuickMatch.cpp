#include "headless/QuickMatch.h"

#include <cctype>
#include <ostream>
#include <sstream>

#include "cards/Batter.h"
#include "headless/MatchPlayer.h"
#include "platform/Platform.h"
#include "setup/Rosters.h"

namespace headless {

namespace {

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
  std::ostringstream cards;
  const PlayedMatch played = PlayThroughScenes(match, [&cards](const InningsEnd& end) {
    WriteScorecard(end.platform, end.innings, end.batting, cards);
  });
  std::ostringstream out;
  out << cricket::InfoOf(match.competition).name << ": " << played.teams[0] << " v "
      << played.teams[1] << " (seed " << match.seed << ")\n"
      << cards.str() << "\nResult: " << played.result << '\n';
  return out.str();
}

std::optional<QuickMatch> ReadMatchWords(std::string_view competition, std::string_view team1,
                                         std::string_view team2, std::ostream& err) {
  const auto chosen = ParseCompetition(competition);
  if (!chosen) {
    err << "dicecricket: unknown competition '" << competition
        << "'; choose test, odi, bbl or ipl\n";
    return std::nullopt;
  }
  const cricket::CompetitionInfo& info = cricket::InfoOf(*chosen);
  QuickMatch match{*chosen, 0, 0, 1};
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
      return std::nullopt;
    }
    *picks[i] = *team;
  }
  return match;
}

int RunQuickMatch(std::string_view competition, std::string_view team1, std::string_view team2,
                  std::uint64_t seed, std::ostream& out, std::ostream& err) {
  std::optional<QuickMatch> match = ReadMatchWords(competition, team1, team2, err);
  if (!match) return 2;
  match->seed = seed;
  try {
    out << PlayQuickMatch(*match);
  } catch (const MatchError& e) {
    err << "dicecricket: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace headless
