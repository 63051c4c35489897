#pragma once

#include <cstdint>
#include <string>

#include "core/FramePhases.h"
#include "platform/Component.h"
#include "platform/Platform.h"
#include "platform/Widgets.h"
#include "result/ResultRule.h"

namespace platform {
class GameObject;
}

namespace cricket {

class InningsCounts;
class Teams;
class BBLTeamSelect;
class WinningPanel;

// The winner object's record of the match: the first-innings total, the Test innings totals
// and aggregates, the target or lead text the controllers show, and the result rules. Lives
// from the first innings to the return to the menu.
class Winning : public platform::Component {
 public:
  using Verdict = cricket::Verdict;

  std::string targetString;
  int inningsOneRuns = 0;
  int inningsTwoRuns = 0;
  int inningsThreeRuns = 0;
  int inningsFourRuns = 0;
  int testOneRuns = 0;  // the first team's Test aggregate
  int testTwoRuns = 0;  // the second team's Test aggregate
  int targetRuns = 0;   // the first-innings total of a T20 or ODI match
  bool fourthInnings = false;
  std::string winner;  // the winning T20 side's name, once decided
  // Set by the scene. On a board nobody watches the winner object sleeps through every
  // innings but the last, the only one that can decide the match, until the innings
  // controller wakes it as the next begins: what it would write in the others (the lead) is
  // there only to be read, and what it judges on it works out when asked.
  bool boardWatched = true;

  void Start() override;
  void Update() override;
  platform::FramePhase Phase() const override { return phase::kResult; }
  // Takes the target or lead text (and the T20 or ODI first-innings total) from the
  // controller of the current scene.
  void TargetText();
  // Applies the result rules of the competition to the current totals.
  void EndGame();
  // Whether the match is decided on the current totals; no ball may be bowled once it is.
  bool Decided();

  std::string_view ClassName() const override { return "Winning"; }
  void WriteFields(platform::FieldWriter& out) const override;

 private:
  // Looks the scene's objects up again when objects have come, gone, shown or hidden since
  // they were last found: asked several times a ball, so the check is inline.
  void FindReferences() {
    if (referencesAt_ != platform().visibility()) Refind();
  }
  void Refind();
  // The innings controller in charge, looked up again after a refind until the scene's
  // controllers have started and one has taken charge.
  const InningsCounts* Innings() const {
    if (innings_ == nullptr && scorer != nullptr) FindInnings();
    return innings_;
  }
  void FindInnings() const;
  // Reads the sides' names again when the umpire is not the one they were read from: the picks
  // are made once, before the first innings, so names change only with the umpire. Asked every
  // frame of a limited-overs match, so the check is inline.
  void RefreshTeamNames() {
    if (umpire != namesFrom_ || umpire == nullptr) ReadTeamNames();
  }
  [[gnu::noinline]] void ReadTeamNames();
  // Brings the current Test innings' total and the two aggregates up to date.
  void CountTestRuns();
  // Writes the first-innings scoreline, or later the lead or deficit of the side batting:
  // TargetText's part for a Test board with a target line.
  void WriteTestTargetText(const InningsCounts& innings);
  Verdict Judge() const;

  platform::GameObject* scorer = nullptr;
  mutable const InningsCounts* innings_ = nullptr;
  Teams* mode = nullptr;
  platform::GameObject* umpire = nullptr;
  BBLTeamSelect* bblTeams = nullptr;
  platform::GameObject* winningPanel = nullptr;
  WinningPanel* winningScript = nullptr;
  std::string teamOne;
  std::string teamTwo;
  std::string lead;
  std::string lose;
  const platform::GameObject* namesFrom_ = nullptr;  // the umpire the names were read from
  std::uint64_t referencesAt_ = ~std::uint64_t{0};   // the platform visibility they were found at
  // What the target text was last written from, so that a Test's lead or first-innings
  // scoreline is written again only when it changes; only TargetText writes the text.
  struct TargetFrom {
    enum Kind { Other, Lead, Deficit, Level, FirstInningsScore } kind = Other;
    int runs = 0;
    const platform::Label* scoreline = nullptr;
    std::uint64_t scorelineChanges = 0;
    bool operator==(const TargetFrom&) const = default;
  };
  TargetFrom targetFrom_;
};

}  // namespace cricket
