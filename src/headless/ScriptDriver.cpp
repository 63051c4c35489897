#include "headless/ScriptDriver.h"

#include <algorithm>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Decimal.h"
#include "platform/ShownWord.h"
#include "platform/Widgets.h"
#include "season/Campaign.h"
#include "season/DailyMatch.h"
#include "season/RecordStore.h"
#include "season/RecordsView.h"
#include "session/Advice.h"
#include "session/AdviceDue.h"
#include "session/AdviceJson.h"
#include "session/Cricsheet.h"
#include "session/ForecastJson.h"
#include "session/Journal.h"
#include "session/MatchPlayer.h"
#include "session/QuickMatch.h"
#include "session/Seed.h"
#include "session/Session.h"

namespace headless {

namespace {

// A bad script line is refused like a bad press; the message names what is wrong.
using ScriptError = session::Refusal;

// Splits on any run of whitespace, so indentation, tabs and the carriage return of a CRLF line
// vanish. There is no quoting, so an argument cannot contain a space. A blank line gives an empty
// list.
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

// The first word is the command itself, so "select a 2" counts as two arguments. The list must not
// be empty, or the subtraction wraps around; RunScript skips blank lines before they get here.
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
        session_(seed, {}, session::Session::Log::Kept) {
    session_.Keep(&journal_);
  }

  void Run(const std::vector<std::string>& words) {
    const std::string& command = words[0];
    if (command == "frame") return Frames(words);
    if (command == "press") return Press(words);
    if (command == "select") return Select(words);
    if (command == "dice") return Dice(words);
    if (command == "dump") return Dump(words);
    if (command == "journal") return PrintJournal(words);
    if (command == "scorebook") return ExportScorebook(words);
    if (command == "forecast") return Forecast(words);
    if (command == "season") return Season(words);
    if (command == "daily") return Daily(words);
    if (command == "records") return Records(words);
    if (command == "captain") return Captain(words);
    if (command == "opponent") return Opponent(words);
    if (command == "intent") return Intent(words);
    if (command == "plan") return Plan(words);
    if (command == "bowler") return Bowler(words);
    if (command == "hold") return Hold(words);
    if (command == "advice") return Advice(words);
    throw ScriptError("unknown command '" + platform::ShownWord(command) + "'");
  }

 private:
  void Frames(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 1);
    // A bare "frame" means one frame.
    const long long count = words.size() > 1 ? ParseInteger(words[1], "the frame count") : 1;
    session::Session::CheckFrameCount(count);
    // Past the budget the line is still checked, but runs no more frames.
    const long long run = std::min(count, framesLeft_);
    // With 100 frames left, a first "frame 60" runs 60 and a second runs only the remaining 40;
    // later ones run none. The count as written was checked above, so a spent budget does not hide
    // a bad line.
    framesLeft_ -= run;
    if (run > 0) Game().RunFrames(run);
  }

  void Press(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 1);
    Game().Press(words[1]);
  }

  void Select(const std::vector<std::string>& words) {
    ExpectArguments(words, 2, 2);
    // The widget is checked before the index is read.
    session::Session& game = Game();
    const platform::Dropdown& dropdown = game.DropdownOf(words[1]);
    game.Select(dropdown, ParseInteger(words[2], "the index"), words[2]);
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
    // A season's match keeps its dice in its journal, so that its save replays them; in a
    // super over they are the super over's.
    if (SuperOverOn()) {
      for (int value : values) campaign_->QueueSuperOverDie(value);
      return;
    }
    for (int value : values) Game().QueueDie(value);
  }

  void Dump(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 0);
    out_ << Game().Dump().dump() << '\n';
  }

  // Everything done to the game the commands play, from its start: what a save keeps of it.
  void PrintJournal(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 0);
    const session::Journal& journal = daily_ ? daily_->journal()
                                      : campaign_ && campaign_->step() == season::Step::Playing
                                          ? campaign_->journal()
                                          : journal_;
    out_ << journal.ToJson().dump() << '\n';
  }

  void ExportScorebook(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 0);
    // The book belongs to the game and is null until there is a match, so it is tested before
    // anything is written.
    const cricket::Scorebook* book = Game().record();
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
    const std::optional<session::MatchState> state =
        SuperOverOn() ? season::ForecastState(campaign_->superOver(), campaign_->competition())
                      : Game().State();
    if (!state) throw ScriptError("no match to forecast: the forecast comes with a match");
    // Past the budget the line is still checked, but plays nothing.
    if (n > continuationsLeft_) {
      continuationsLeft_ = 0;
      return;
    }
    continuationsLeft_ -= n;
    const session::Forecast forecast = session::ForecastFrom(
        *state, static_cast<int>(n), seed.value_or(session::ForecastSeed(Game().seed(), *state)));
    out_ << session::ForecastJson(forecast).dump() << '\n';
  }

  // captain 1|2|both|none: the sides the player captains, before the match starts.
  void Captain(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 1);
    const auto captained = session::ParseCaptained(words[1]);
    if (!captained) throw ScriptError("'captain' takes 1, 2, both or none");
    session::Session& game = Game();
    game.Captains().SetMode(*captained, game.Captains().View().opponent);
  }

  // opponent dice|steady|shrewd: the computer's captain of the sides the player does not.
  void Opponent(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 1);
    const auto level = session::ParseCaptainLevel(words[1]);
    if (!level) throw ScriptError("'opponent' takes dice, steady or shrewd");
    session::Session& game = Game();
    game.Captains().SetMode(game.Captains().View().player, *level);
  }

  // intent attack|normal|defend: the player's batting side's, for the balls to come.
  void Intent(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 1);
    const auto intent = session::ParseIntent(words[1]);
    if (!intent) throw ScriptError("'intent' takes attack, normal or defend");
    Game().Captains().ChooseIntent(*intent);
  }

  // plan attack|normal|contain: the player's fielding side's, for the balls to come.
  void Plan(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 1);
    const auto plan = session::ParsePlan(words[1]);
    if (!plan) throw ScriptError("'plan' takes attack, normal or contain");
    Game().Captains().ChoosePlan(*plan);
  }

  // bowler N: the player's bowler card (1 to 6) for the over about to start.
  void Bowler(const std::vector<std::string>& words) {
    Game().Captains().ChooseBowler(BowlerCard(words, 1));
  }

  // hold N: the bowler card (1 to 6) the player holds for the next over while this one is
  // bowled, or 0 to let the dice choose; he takes it at the change, by hand or in a simulate run.
  void Hold(const std::vector<std::string>& words) {
    Game().Captains().HoldBowler(BowlerCard(words, 0));
  }

  // The bowler card of a `bowler` or `hold` line, from `lowest` to 6.
  static int BowlerCard(const std::vector<std::string>& words, int lowest) {
    ExpectArguments(words, 1, 1);
    const long long card = ParseInteger(words[1], "the bowler card");
    if (card < lowest || card > 6) {
      throw ScriptError("the bowler card must be from " + std::to_string(lowest) + " to 6");
    }
    return static_cast<int>(card);
  }

  // advice: each option's chance of each choice the player may make now, a line for each, the
  // batting side's intent first. The match, its dice and its dumps are left as they were.
  void Advice(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 0);
    session::Session& game = Game();
    const session::CaptainView view = game.Captains().View();
    if (!view.on) throw ScriptError("Captain mode is off: no side has a captain");
    if (view.player == session::Captained::None) {
      throw ScriptError("the player captains no side: no advice is his to take");
    }
    const std::vector<session::AdviceAsk> due = session::AdviceDue(game);
    if (due.empty()) throw ScriptError("no choice is due: no innings is in play");
    for (const session::AdviceAsk& ask : due) {
      const session::Advice advice = session::AdviceFrom(ask.state, ask.side, ask.intent, ask.plan);
      out_ << session::AdviceJson(advice).dump() << '\n';
    }
  }

  // The match of the day while it is open, else the player's match while a season has one on,
  // else the driver's own game.
  session::Session& Game() {
    if (daily_) return daily_->game();
    if (campaign_ && campaign_->step() == season::Step::Playing) return campaign_->game();
    return session_;
  }

  // The record book of the seasons finished in this script, as `dicecricket records --json`
  // prints a book.
  void Records(const std::vector<std::string>& words) {
    ExpectArguments(words, 0, 0);
    out_ << season::RecordsJson(season::ViewOf(book_)).dump() << '\n';
  }

  // season new COMPETITION TEAM [SEED] | captain on|off | opponent dice|steady|shrewd | next |
  // toss bat|field | simulate | done | bowl | dump | hub | superover
  void Season(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 4);
    if (daily_) throw ScriptError("the match of the day is open: 'daily close' goes back first");
    try {
      SeasonStep(words);
      // A season played to its end enters the script's record book, once.
      if (campaign_ && !entered_) entered_ = season::EnterFinished(book_, *campaign_, false);
    } catch (const season::CampaignError& e) {
      throw ScriptError(e.what());
    } catch (const session::MatchError& e) {
      throw ScriptError(e.what());
    }
  }

  void SeasonStep(const std::vector<std::string>& words) {
    const std::string& action = words[1];
    if (action == "new") return NewSeason(words);
    if (!campaign_) {
      if (!SeasonAction(action)) Unknown(action);
      throw ScriptError("no season: start one with 'season new COMPETITION TEAM [SEED]'");
    }
    if (action == "toss") {
      if (words.size() != 3 || (words[2] != "bat" && words[2] != "field")) {
        throw ScriptError("'season toss' takes bat or field");
      }
      return campaign_->CallToss(words[2] == "bat");
    }
    if (action == "captain" || action == "opponent") return SeasonCaptains(words);
    if (words.size() > 2) throw ScriptError("'season " + action + "' takes no argument");
    if (action == "next") return campaign_->Next();
    if (action == "simulate") return campaign_->SimulateNext();
    if (action == "done") return campaign_->Done();
    if (action == "bowl") return campaign_->BowlSuperOver();
    if (action == "dump") {
      WorkOutTitleRaces(season::Campaign::Races::FromHere);
      out_ << campaign_->SeasonDump().dump() << '\n';
      return;
    }
    if (action == "hub") {
      WorkOutTitleRaces(season::Campaign::Races::Shown);
      out_ << season::HubJson(campaign_->hub()).dump() << '\n';
      return;
    }
    if (action == "superover") {
      out_ << season::SuperOverJson(campaign_->superOver()).dump() << '\n';
      return;
    }
    Unknown(action);
  }

  // Whether a season's super over is what the commands play.
  bool SuperOverOn() const {
    return !daily_ && campaign_ && campaign_->step() == season::Step::SuperOver;
  }

  // daily new YYYY-MM-DD | replay LINK | dump | share | close
  void Daily(const std::vector<std::string>& words) {
    ExpectArguments(words, 1, 2);
    const std::string& action = words[1];
    const bool opens = action == "new" || action == "replay";
    if (!opens && action != "dump" && action != "share" && action != "close") {
      throw ScriptError("unknown daily command '" + platform::ShownWord(action) + "'");
    }
    if (opens && words.size() != 3) {
      throw ScriptError(action == "new" ? "'daily new' takes a date, YYYY-MM-DD"
                                        : "'daily replay' takes a share link");
    }
    if (!opens && words.size() > 2) throw ScriptError("'daily " + action + "' takes no argument");
    try {
      if (action == "new") {
        const std::optional<season::CalendarDate> date = season::ParseDate(words[2]);
        if (!date) throw ScriptError(season::NoSuchDate(words[2]));
        daily_ = std::make_unique<season::DailyMatch>(*date, session::Session::Log::Kept);
        return;
      }
      if (action == "replay") {
        const season::DailyLink link = season::ParseDailyLink(words[2]);
        daily_ = season::DailyMatch::Replayed(link.date, link.actions, session::Session::Log::Kept);
        return;
      }
    } catch (const season::DailyError& e) {
      throw ScriptError(e.what());
    }
    if (!daily_) throw ScriptError("no match of the day: open one with 'daily new YYYY-MM-DD'");
    if (action == "close") {
      daily_.reset();
    } else if (action == "dump") {
      out_ << daily_->Json(season::kDefaultPageAddress).dump() << '\n';
    } else {
      const std::string line = daily_->ShareLine(season::kDefaultPageAddress);
      if (line.empty()) throw ScriptError("the match of the day is still to be decided");
      out_ << line << '\n';
    }
  }

  // The title races the season's dump or hub shows, worked out before it is printed (within
  // the continuations the run may still play).
  void WorkOutTitleRaces(season::Campaign::Races races) {
    const auto left = static_cast<std::uint64_t>(std::max(continuationsLeft_, 0LL));
    continuationsLeft_ -= static_cast<long long>(campaign_->WorkOutTitleRaces(races, left));
  }

  static bool SeasonAction(const std::string& action) {
    for (const char* known : {"captain", "opponent", "next", "toss", "simulate", "done", "bowl",
                              "dump", "hub", "superover"}) {
      if (action == known) return true;
    }
    return false;
  }

  [[noreturn]] static void Unknown(const std::string& action) {
    throw ScriptError("unknown season command '" + platform::ShownWord(action) + "'");
  }

  // season captain on|off: whether the player captains his side in his matches; season
  // opponent LEVEL: the computer's captain of every other side. Both before the first match.
  void SeasonCaptains(const std::vector<std::string>& words) {
    season::CaptainSetting captains = campaign_->captains();
    if (words[1] == "captain") {
      if (words.size() != 3 || (words[2] != "on" && words[2] != "off")) {
        throw ScriptError("'season captain' takes on or off");
      }
      captains.captain = words[2] == "on";
    } else {
      const auto level = words.size() == 3 ? session::ParseCaptainLevel(words[2]) : std::nullopt;
      if (!level) throw ScriptError("'season opponent' takes dice, steady or shrewd");
      captains.opponent = *level;
    }
    campaign_->SetCaptains(captains);
  }

  void NewSeason(const std::vector<std::string>& words) {
    if (words.size() < 4) throw ScriptError("'season new' takes a competition, a team and a seed");
    const std::optional<session::Competition> competition = session::ParseCompetition(words[2]);
    if (!competition) {
      throw ScriptError("unknown competition '" + platform::ShownWord(words[2]) +
                        "': test, odi, bbl or ipl");
    }
    const session::CompetitionInfo& info = session::InfoOf(*competition);
    const std::optional<int> team = session::ParseTeam(info, words[3]);
    if (!team) throw ScriptError(session::NoSuchTeam(info, words[3]));
    std::uint64_t seed = session_.seed();
    if (words.size() > 4) {
      const long long value = ParseInteger(words[4], "the season seed");
      if (value < 0) throw ScriptError("the season seed must not be negative");
      seed = static_cast<std::uint64_t>(value);
    }
    campaign_ = std::make_unique<season::Campaign>(*competition, *team, seed);
    campaign_->KeepLog();
    entered_ = false;
  }

  std::ostream& out_;
  long long framesLeft_;
  long long continuationsLeft_;
  session::Journal journal_;  // declared before the game that keeps it
  session::Session session_;
  std::unique_ptr<season::Campaign> campaign_;
  std::unique_ptr<season::DailyMatch> daily_;
  season::RecordBook book_;
  bool entered_ = false;  // the season on has entered the book
};

}  // namespace

int RunScript(std::istream& in, std::ostream& out, std::ostream& err, std::uint64_t seed,
              const ScriptLimits& limits) {
  Driver driver(out, seed, limits);
  std::string line;
  // Blank and comment lines are counted too, so the number in an error matches what a text editor
  // shows.
  for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (lineNumber == 1 && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
    const auto words = Words(line);
    // The empty test must come first, as the second test reads the first word. A "#" opens a
    // comment only at the start of a line; after a command it is an ordinary argument.
    if (words.empty() || words[0][0] == '#') continue;
    try {
      driver.Run(words);
    } catch (const session::Refusal& e) {
      // Lines before the bad one have already taken effect, and their dumps have already gone to
      // the output stream.
      err << "dicecricket: line " << lineNumber << ": " << e.what() << '\n';
      return kScriptError;
    }
  }
  out.flush();
  return 0;
}

}  // namespace headless
