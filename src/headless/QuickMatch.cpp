/*
 * Turns command words into a match, plays it, and prints its scorecard or exports it as JSON. The
 * words are resolved first, then the match is played with a callback that gathers text as each
 * innings ends, and output is written only once play is over. The run functions return 0 on
 * success, 2 when the words, the date or the export file are refused before play, and 1 when
 * playing or writing fails afterwards.
 */
#include "headless/QuickMatch.h"

#include <ostream>
#include <sstream>

#include "headless/ChoicesText.h"
#include "headless/OverForecasts.h"
#include "headless/ScorecardText.h"
#include "platform/Platform.h"
#include "platform/ShownWord.h"
#include "platform/WholeFile.h"
#include "session/Cricsheet.h"
#include "session/MatchPlayer.h"
#include "session/PlayerOfMatch.h"
#include "session/Session.h"

namespace headless {

// `cricsheet` may be null, and `date` is then not read; otherwise it is filled when the last
// innings ends. A MatchError passes through to the caller, which so never receives half a card.
std::string PlayQuickMatch(const QuickMatch& match, std::string* cricsheet, const std::string& date,
                           bool forecast) {
  std::ostringstream cards;
  std::ostringstream underResult;  // the margin and the player of the match
  // The heading needs the team names and the result, which come back only when play is over, so
  // the callback buffers the cards until then.
  const session::PlayedMatch played =
      session::PlayThroughScenes(match, [&](const session::InningsEnd& end) {
        const cricket::Scorebook* book = end.game.record();
        if (book == nullptr) throw session::MatchError("the match keeps no scorebook");
        WriteScorecard(*book, end.innings, cards);
        // The choices of a computer captain other than the dice, under the card they made.
        if (session::HasCaptains(match)) {
          WriteChoices(*book, end.innings, end.game.Captains().ChoicesMade(), cards);
        }
        if (forecast) WriteOverForecasts(*book, end.innings, match.seed, cards);
        // The margin, the player of the match and the export describe a whole match, so earlier
        // innings stop here.
        if (!end.matchOver) return;
        WriteMargin(*book, underResult);
        if (const auto player = session::PlayerOfMatchOf(*book)) {
          underResult << session::PlayerOfMatchText(*player) << '\n';
        }
        if (cricsheet != nullptr) *cricsheet = session::CricsheetText(*book, date);
      });
  std::ostringstream out;
  out << session::InfoOf(match.competition).name << ": " << played.teams[0] << " v "
      << played.teams[1] << " (seed " << match.seed << ")\n"
      << cards.str() << "\nResult: " << played.result << '\n'
      << underResult.str();
  return out.str();
}

namespace {

// The competition the word names, or nothing after a one-line error on `err`.
std::optional<session::Competition> ReadCompetition(std::string_view word, std::ostream& err) {
  const auto chosen = ParseCompetition(word);
  if (!chosen) {
    err << "dicecricket: unknown competition '" << platform::ShownWord(word)
        << "'; choose test, odi, bbl or ipl\n";
  }
  return chosen;
}

}  // namespace

// `option` serves only to tell the user which argument held the bad word.
std::optional<session::PolicyName> ReadCaptainWord(std::string_view option, std::string_view word,
                                                   std::ostream& err) {
  const auto name = session::ParsePolicy(word);
  if (!name) {
    err << "dicecricket: " << option << ": unknown captain '" << platform::ShownWord(word)
        << "'; choose dice, attack, defend, steady or shrewd\n";
  }
  return name;
}

std::optional<QuickMatch> ReadMatchWords(std::string_view competition, std::string_view team1,
                                         std::string_view team2, std::ostream& err) {
  const auto chosen = ReadCompetition(competition, err);
  if (!chosen) return std::nullopt;
  const session::CompetitionInfo& info = session::InfoOf(*chosen);
  QuickMatch match{*chosen, 0, 0, 1};
  // Each word is paired with the field it fills. The first bad one ends the reading, so with two
  // unknown teams only the first is reported.
  int* picks[2] = {&match.team1, &match.team2};
  const std::string_view words[2] = {team1, team2};
  for (int i = 0; i < 2; ++i) {
    const auto team = ParseTeam(info, words[i]);
    if (!team) {
      err << "dicecricket: " << session::NoSuchTeam(info, words[i]) << '\n';
      return std::nullopt;
    }
    *picks[i] = *team;
  }
  return match;
}

int RunQuickMatch(std::string_view competition, std::string_view team1, std::string_view team2,
                  std::uint64_t seed, std::ostream& out, std::ostream& err,
                  const std::optional<std::string>& cricsheet, bool forecast,
                  std::array<session::PolicyName, 2> captains) {
  std::optional<QuickMatch> match = ReadMatchWords(competition, team1, team2, err);
  if (!match) return 2;
  // Replaces the seed of 1 that ReadMatchWords put in.
  match->seed = seed;
  match->captains = captains;
  if (!cricsheet) {
    try {
      out << PlayQuickMatch(*match, nullptr, {}, forecast);
    } catch (const session::MatchError& e) {
      err << "dicecricket: " << e.what() << '\n';
      return 1;
    }
    return 0;
  }
  // Everything that can be found wrong with the export is found before the match is played.
  std::string dateError;
  const std::optional<std::string> date = session::ExportDate(dateError);
  if (!date) {
    err << "dicecricket: " << dateError << '\n';
    return 2;
  }
  const bool toOut = *cricsheet == "-";
  std::optional<platform::WholeFile> file;
  if (!toOut) {
    // Constructed only for a real path; the Write at the end relies on the "-" case having
    // returned before it.
    file.emplace(*cricsheet);
    if (!file->ok()) {
      err << "dicecricket: " << file->error() << '\n';
      return 2;
    }
  }
  std::string json;
  std::string text;
  try {
    text = PlayQuickMatch(*match, &json, *date, forecast);
  } catch (const session::MatchError& e) {
    err << "dicecricket: " << e.what() << '\n';
    return 1;
  }
  if (toOut) {
    // With "-" the JSON goes out alone: the scorecard is dropped so that `out` holds nothing but
    // the export.
    out << json << '\n';
    return 0;
  }
  // The scorecard first: when it cannot be printed the run fails (the caller says why) and the
  // export is not put in place.
  out << text << std::flush;
  // The flush just before makes a failed write show in the stream's state by now, rather than
  // after the export has been written.
  if (!out) return 1;
  if (!file->Write(json + "\n")) {
    err << "dicecricket: " << file->error() << '\n';
    return 1;
  }
  return 0;
}

// An unknown competition prints no names and gives 2, with the same error line as a match would.
int RunTeamList(std::string_view competition, std::ostream& out, std::ostream& err) {
  const auto chosen = ReadCompetition(competition, err);
  if (!chosen) return 2;
  for (const auto& name : session::InfoOf(*chosen).displayNames) out << name << '\n';
  return 0;
}

}  // namespace headless
