#include "result/Winning.h"

#include <array>
#include <charconv>

#include "core/InningsCounts.h"
#include "core/Tags.h"
#include "core/Teams.h"
#include "platform/Platform.h"
#include "result/WinningPanel.h"
#include "setup/TeamSelection.h"

namespace cricket {

namespace {
constexpr std::string_view kTeamOneWins = "Team One Wins";
constexpr std::string_view kTeamTwoWins = "Team Two Wins";
constexpr std::string_view kMatchTied = "Match Tied";
// More than the longest scoreline, lead or winning side's name ("10/1175 (183.4)").
constexpr std::size_t kLongestText = 32;

}  // namespace

void Winning::Start() {
  // Kept from the first frame on, and asked at once too, so that nothing can lose it.
  platform().KeepAlive(gameObject());
  FindReferences();
  lead = "Lead by: ";
  lose = "Losing by: ";
  // Room for the longest target, lead and winner texts now: no ball waits on the heap for them.
  targetString.reserve(kLongestText);
  winner.reserve(kLongestText);
}

void Winning::Refind() {
  auto& p = platform();
  referencesAt_ = p.visibility();
  umpire = p.FindWithTag(tagid::kUmpire);
  mode = umpire != nullptr ? umpire->GetComponent<Teams>() : nullptr;
  scorer = p.FindWithTag(tagid::kScorer);
  innings_ = nullptr;
  winningPanel = p.FindWithTag(tagid::kWinningPanel);
  // Never keep a panel of an earlier scene: it went with that scene.
  winningScript = winningPanel != nullptr ? winningPanel->GetComponent<WinningPanel>() : nullptr;
}

void Winning::FindInnings() const { innings_ = InningsInChargeOn(*scorer); }

void Winning::Update() {
  auto& p = platform();
  p.KeepAlive(gameObject());
  FindReferences();
  if (mode == nullptr) return;
  const InningsCounts* innings = Innings();
  const bool finalInnings =
      mode->test ? fourthInnings : innings != nullptr && innings->secondInnings;
  if (!boardWatched && !finalInnings) Sleep();
  if (mode->ipl || mode->bbl) {
    if (innings != nullptr && innings->secondInnings) EndGame();
    RefreshTeamNames();
  }
  if (mode->odi && innings != nullptr && innings->secondInnings) EndGame();
  if (mode->test) {
    // Judged on this frame's totals, so that the winning run is the last ball bowled.
    TargetText();
    if (fourthInnings && winningPanel != nullptr) EndGame();
  }
}

void Winning::ReadTeamNames() {
  namesFrom_ = umpire;
  bblTeams = umpire != nullptr ? umpire->GetComponent<BBLTeamSelect>() : nullptr;
  const TeamSelection* selection = nullptr;
  if (mode->bbl) selection = bblTeams;
  if (mode->ipl && umpire != nullptr) selection = umpire->GetComponent<IPLTeamSelect>();
  if (selection == nullptr) return;
  const CompetitionInfo& info = selection->competition();
  for (int k = 0; k < kTeamsPerCompetition; ++k) {
    const std::string_view name = info.displayNames[static_cast<std::size_t>(k)];
    if (selection->FirstTeam(k)) teamOne = std::string(name) + " ";
    if (selection->SecondTeam(k)) teamTwo = std::string(name) + " ";
  }
}

void Winning::CountTestRuns() {
  if (const InningsCounts* innings = Innings()) {
    switch (innings->InningsNumber()) {
      case 1:
        inningsOneRuns = innings->totalRuns;
        break;
      case 2:
        inningsTwoRuns = innings->totalRuns;
        break;
      case 3:
        inningsThreeRuns = innings->totalRuns;
        break;
      case 4:
        inningsFourRuns = innings->totalRuns;
        break;
      default:
        break;
    }
  }
  testOneRuns = inningsOneRuns + inningsThreeRuns;
  testTwoRuns = inningsTwoRuns + inningsFourRuns;
}

void Winning::TargetText() {
  FindReferences();
  if (mode == nullptr) return;
  const InningsCounts* innings = Innings();
  if (innings == nullptr) return;
  if (mode->test) {
    CountTestRuns();
    // The first-innings scoreline, lead or deficit is written for the board's target line
    // alone: a board nobody watches has none, and its match is judged on the totals.
    if (innings->targetText != nullptr) WriteTestTargetText(*innings);
  } else if (innings->figuresText != nullptr) {
    // A limited-overs innings: its scoreline, and its total as the chase's target (the team
    // score is its target runs after every refresh).
    targetString = innings->figuresText->text();
    targetFrom_ = {};
    targetRuns = innings->totalRuns;
    platform().log().Write(targetString);
  }
}

void Winning::WriteTestTargetText(const InningsCounts& innings) {
  // The lead or deficit of the side batting now; level scores show neither.
  const auto leadText = [this](int batting, int fielding) {
    const bool ahead = batting > fielding;
    const TargetFrom now{batting == fielding ? TargetFrom::Level
                         : ahead             ? TargetFrom::Lead
                                             : TargetFrom::Deficit,
                         ahead ? batting - fielding : fielding - batting};
    if (now == targetFrom_) return;
    targetFrom_ = now;
    if (now.kind == TargetFrom::Level) {
      targetString.clear();
    } else {
      // Written in place, in the room the text keeps: no ball waits on the heap for it.
      std::array<char, 12> runs{};
      const char* end = std::to_chars(runs.data(), runs.data() + runs.size(), now.runs).ptr;
      targetString.assign(ahead ? lead : lose)
          .append(runs.data(), static_cast<std::size_t>(end - runs.data()));
    }
  };
  switch (innings.InningsNumber()) {
    case 1:
      if (const platform::Label* scoreline = innings.figuresText) {
        const TargetFrom now{TargetFrom::FirstInningsScore, 0, scoreline, scoreline->textChanges()};
        if (now == targetFrom_) break;
        targetFrom_ = now;
        targetString = scoreline->text();
      }
      break;
    case 2:  // the aggregates are the two first innings here
      leadText(testTwoRuns, testOneRuns);
      break;
    case 3:
      leadText(testOneRuns, testTwoRuns);
      break;
    case 4:
      leadText(testTwoRuns, testOneRuns);
      break;
    default:
      break;
  }
}

// Asked before and after every ball of the last innings: inline in its two callers here.
inline Winning::Verdict Winning::Judge() const {
  if (mode == nullptr) return Verdict::None;
  const InningsCounts* innings = Innings();
  if (innings == nullptr) return Verdict::None;
  // Only the last innings can decide the match: the chase, or a Test's fourth innings.
  if (mode->test) {
    if (!fourthInnings) return Verdict::None;
    return JudgeTotals({testOneRuns, testTwoRuns, true, innings->InningsOver()});
  }
  if (!innings->secondInnings) return Verdict::None;
  return JudgeTotals({targetRuns, innings->totalRuns, true, innings->InningsOver()});
}

bool Winning::Decided() {
  FindReferences();
  if (mode != nullptr && mode->test) CountTestRuns();
  return Judge() != Verdict::None;
}

void Winning::EndGame() {
  const Verdict verdict = Judge();
  // A verdict needs the competition record, but say so here too for the static checks.
  if (verdict == Verdict::None || mode == nullptr) return;
  const bool t20 = mode->ipl || mode->bbl;
  // A T20 result names the side ("Sixers Wins"); the others are fixed texts.
  const std::string* side = nullptr;
  std::string_view message = kMatchTied;
  switch (verdict) {
    case Verdict::TeamOne:
      platform().log().Write(kTeamOneWins);
      side = &teamOne;
      message = kTeamOneWins;
      break;
    case Verdict::TeamTwo:
      platform().log().Write(kTeamTwoWins);
      side = &teamTwo;
      message = kTeamTwoWins;
      break;
    default:
      platform().log().Write(kMatchTied);
      break;
  }
  if (t20 && side != nullptr) winner = *side;
  if (winningScript != nullptr) {
    // Written into the panel's own text, which has room for it: the result takes no heap.
    std::string& shown = winningScript->winningString;
    if (t20 && side != nullptr) {
      shown.assign(*side).append("Wins");
    } else {
      shown.assign(message);
    }
    winningScript->Winner();
  }
}

void Winning::WriteFields(platform::FieldWriter& out) const {
  out.Text("targetString", targetString);
  out.Int("inningsOneRuns", inningsOneRuns);
  out.Int("inningsTwoRuns", inningsTwoRuns);
  out.Int("inningsThreeRuns", inningsThreeRuns);
  out.Int("inningsFourRuns", inningsFourRuns);
  out.Int("testOneRuns", testOneRuns);
  out.Int("testTwoRuns", testTwoRuns);
  out.Int("targetRuns", targetRuns);
  out.Bool("fourthInnings", fourthInnings);
  out.Text("teamOne", teamOne);
  out.Text("teamTwo", teamTwo);
  out.Text("winner", winner);
  out.Text("lead", lead);
  out.Text("lose", lose);
}

}  // namespace cricket
