#include "match/Scenes.h"

#include <array>
#include <charconv>
#include <string>

#include "cards/Batter.h"
#include "cards/Bowler.h"
#include "cards/ScorebookOpener.h"
#include "core/Captaincy.h"
#include "core/Tags.h"
#include "core/Teams.h"
#include "extras/AdManager.h"
#include "extras/DiscordButton.h"
#include "innings/ODIScoring.h"
#include "innings/Scoring.h"
#include "innings/TestScoring.h"
#include "match/ModeSelect.h"
#include "match/SceneLayout.h"
#include "match/Settings.h"
#include "platform/Platform.h"
#include "result/Scorebook.h"
#include "result/ScorebookLabels.h"
#include "result/Winning.h"
#include "result/WinningPanel.h"
#include "setup/TeamName.h"
#include "setup/TeamSelection.h"

namespace cricket {

namespace {

using platform::Button;
using platform::Dropdown;
using platform::GameObject;
using platform::Image;
using platform::Label;
using platform::Platform;

// The layout is set before any widget is put in the group. Top-level groups leave the parent null;
// batter and bowler rows pass their card.
GameObject& Group(Platform& p, std::string_view name, std::string_view layoutWord,
                  GameObject* parent = nullptr) {
  GameObject& group = p.Create(name, parent);
  group.SetLayout(std::string(layoutWord));
  return group;
}

Label& AddLabel(Platform& p, std::string_view id, GameObject* parent, std::string_view text = {}) {
  Label& label = p.Create<Label>(id, parent);
  label.SetText(text);
  return label;
}

Button& AddButton(Platform& p, std::string_view id, GameObject* parent, std::string caption,
                  char shortcut) {
  Button& button = p.Create<Button>(id, parent);
  button.SetCaption(std::move(caption), shortcut);
  return button;
}

// Menus and selection screens carry a banner; the video waits for the break between innings.
// The ad placements a scene shows.
struct Placements {
  // Both start off, so a caller names only what it wants, as in {.banner = true}. A scoreboard
  // without a video skips AddAds altogether.
  bool banner = false;
  bool video = false;
};

// The flags are set once AddComponent has returned, so AdManager's constructor cannot see them;
// only its later calls can.
void AddAds(Platform& p, const GameSettings& settings, Placements placements) {
  auto& ads = p.Create("ads").AddComponent<AdManager>(settings.adGameId);
  ads.banner = placements.banner;
  ads.ad = placements.video;
}

ModeSelect& AddModeSelect(Platform& p) { return p.Create("menu").AddComponent<ModeSelect>(); }

Button& AddBackButton(Platform& p, GameObject* bar, ModeSelect& menu) {
  Button& back = AddButton(p, "back", bar, "Menu", 'm');
  back.Bind([m = &menu] { m->GameModeSelect(); });
  return back;
}

// A group that only arranges its widgets for a front end to lay out, or nothing on a board
// nobody watches: its widgets then stand on their own, under the same ids.
GameObject* LayoutGroup(Platform& p, const GameSettings& settings, std::string_view name,
                        std::string_view layoutWord) {
  return settings.boardWatched ? &Group(p, name, layoutWord) : nullptr;
}

// A card's row: the object that carries the card. Its layout word is for a front end, so a
// board nobody watches leaves it out.
GameObject& CardRow(Platform& p, bool watched, std::string_view id, std::string_view layoutWord,
                    GameObject* parent) {
  return watched ? Group(p, id, layoutWord, parent) : p.Create(id, parent);
}

// A menu's heading, or nothing on a board nobody watches: a heading is there only to be read.
GameObject* TitleGroup(Platform& p, const GameSettings& settings) {
  return LayoutGroup(p, settings, "titleGroup", layout::kTitle);
}

void BuildGameMode(Platform& p, const GameSettings& settings) {
  ModeSelect& menu = AddModeSelect(p);
  AddAds(p, settings, {.banner = true});
  if (GameObject* title = TitleGroup(p, settings)) {
    AddLabel(p, "title", title, "Dice Cricket");
    AddLabel(p, "subtitle", title, "Choose a competition");
  }
  GameObject* choices = LayoutGroup(p, settings, "choices", layout::kMenu);
  AddButton(p, "test", choices, "Test match", 't').Bind([m = &menu] { m->TestSelect(); });
  AddButton(p, "t20", choices, "T20 leagues", '2').Bind([m = &menu] { m->T20Select(); });
  AddButton(p, "odi", choices, "One-day international", 'o').Bind([m = &menu] { m->ODISelect(); });

  // The community link is for a player to follow: a board nobody watches has none.
  if (!settings.boardWatched) return;
  GameObject* footer = &Group(p, "footer", layout::kFooter);
  auto& community = p.Create("communityButton").AddComponent<DiscordButton>();
  AddButton(p, "community", footer, "Community", 'c').Bind([c = &community] { c->OnClick(); });
  community.text = &AddLabel(p, "community.link", footer, settings.communityText);
}

void BuildT20Menu(Platform& p, const GameSettings& settings) {
  ModeSelect& menu = AddModeSelect(p);
  AddAds(p, settings, {.banner = true});
  if (GameObject* title = TitleGroup(p, settings)) AddLabel(p, "title", title, "T20 leagues");
  GameObject* choices = LayoutGroup(p, settings, "choices", layout::kMenu);
  AddButton(p, "bbl", choices, "BBL", 'b').Bind([m = &menu] { m->BBLSelect(); });
  AddButton(p, "ipl", choices, "IPL", 'i').Bind([m = &menu] { m->IPLSelect(); });
  AddBackButton(p, choices, menu);
}

template <class Selection>
void BuildTeamSelection(Platform& p, const GameSettings& settings) {
  const CompetitionInfo& info = InfoOf(Selection::kCompetition);
  ModeSelect& menu = AddModeSelect(p);
  AddAds(p, settings, {.banner = true});
  GameObject& umpire = p.Create("umpire");
  umpire.SetTag(tagid::kUmpire);
  Teams& teams = umpire.AddComponent<Teams>();
  Selection& selection = umpire.AddComponent<Selection>();
  selection.teamSelect = &teams;

  if (GameObject* title = TitleGroup(p, settings)) {
    AddLabel(p, "title", title, std::string(info.name) + ": choose the teams");
  }
  GameObject* pickers = LayoutGroup(p, settings, "pickers", layout::kSelection);
  const std::vector<std::string> teamNames(info.displayNames.begin(), info.displayNames.end());
  // The pickers' captions are only there to be read, like the heading.
  const bool watched = settings.boardWatched;
  if (watched) AddLabel(p, "team1.caption", pickers, "First team (bats first)");
  selection.dropdown1 = &p.Create<Dropdown>("team1", pickers);
  selection.dropdown1->SetOptions(teamNames);
  if (watched) AddLabel(p, "team2.caption", pickers, "Second team");
  selection.dropdown2 = &p.Create<Dropdown>("team2", pickers);
  selection.dropdown2->SetOptions(teamNames);

  GameObject* bar = LayoutGroup(p, settings, "buttonBar", layout::kButtons);
  AddButton(p, "continue", bar, "Continue", 'c').Bind([s = &selection] { s->OnContinue(); });
  AddBackButton(p, bar, menu);
}

// A numbered widget id and the ids of its parts ("batter10", "batter10.figures"), built in
// place rather than as a new string for each part.
class NumberedId {
 public:
  // Copies the stem, then writes the digits straight after it: "batter" and 10 give size 6, then
  // 8. Both writes stop at kRoom, so an overlong stem is cut instead of running past the buffer.
  NumberedId(std::string_view stem, int number) {
    size_ = stem.copy(text_.data(), kRoom);
    size_ = static_cast<std::size_t>(
        std::to_chars(text_.data() + size_, text_.data() + kRoom, number).ptr - text_.data());
  }
  // The view points into this object's own buffer and has no terminating zero. It is valid only
  // while the object lives; a temporary lasts until the end of the full expression that uses it.
  std::string_view id() const { return {text_.data(), size_}; }
  // The id with a part's suffix (".name") after it.
  std::string_view Part(std::string_view suffix) {
    // The suffix is written after the id but size_ stays as it was, so the next call overwrites
    // it: ".figures" replaces ".name". Use each returned view before asking for another part. The
    // id itself is never disturbed.
    return {text_.data(), size_ + suffix.copy(text_.data() + size_, kRoom - size_)};
  }

 private:
  // The longest id made here, "batter10.background", takes 19 characters.
  static constexpr std::size_t kRoom = 32;  // "timeline12", "batter10.background"
  std::array<char, kRoom> text_{};
  std::size_t size_ = 0;
};

// Room for the longest line a scorebook label shows ("5.3 H. Dowerin to C. Kilbride, FOUR"),
// made when the scene is built so that no ball has to wait for it.
constexpr std::size_t kLongestLine = 64;

// A line read off the record, long enough for any of its texts; none on a board nobody
// watches.
Label* AddRecordLine(Platform& p, bool watched, std::string_view id, GameObject* parent) {
  if (!watched) return nullptr;
  Label& line = AddLabel(p, id, parent);
  line.Reserve(kLongestLine);
  return &line;
}

// The innings controllers (T20, Test, ODI), each bound to every button of the match.
constexpr std::size_t kInningsControllers = 3;

// How one scoreboard scene differs from the others.
struct InningsScene {
  bool secondInnings = false;  // the second team bats
  int inningsNumber = 1;       // 1 to 4 in a Test match
  bool bringsWinner = false;   // only the first innings brings the winner object
  bool showsVideo = false;     // the one video ad of a match, at the change of innings
};

// The scoreboard scenes: one for each innings of a Test, the first two for a limited-overs match.
struct NamedInnings {
  std::string_view name;
  InningsScene innings;
};
// RegisterScenes walks this table to make one scene per row. The batting side alternates, so
// innings 1 and 3 belong to the first team and 2 and 4 to the second.
constexpr std::array<NamedInnings, 4> kInningsScenes{{
    {scene::kScoreboard, {.secondInnings = false, .inningsNumber = 1, .bringsWinner = true}},
    {scene::kInningsTwo, {.secondInnings = true, .inningsNumber = 2, .showsVideo = true}},
    {scene::kInningsThree, {.secondInnings = false, .inningsNumber = 3}},
    {scene::kInningsFour, {.secondInnings = true, .inningsNumber = 4}},
}};

template <class Controller>
void WireController(Controller& c, const InningsScene& scene, Captaincy& captaincy,
                    Label& scoreline, Label* target, Button& bowl, Button& next,
                    const std::array<Label*, 12>& timeline) {
  c.secondInnings = scene.secondInnings;
  c.captaincy = &captaincy;
  c.figuresText = &scoreline;
  c.targetText = target;
  c.bowlButton = &bowl;
  c.nextInnings = &next;
  c.SetTimeline(timeline);
}

void BuildScoreboard(Platform& p, const GameSettings& settings, Captaincy& captaincy,
                     const InningsScene& scene) {
  if (scene.bringsWinner) {
    GameObject& winner = p.Create("winner");
    winner.SetTag(tagid::kWinner);
    winner.AddComponent<Winning>().boardWatched = settings.boardWatched;
    winner.AddComponent<Scorebook>();
  }
  GameObject& scorer = p.Create("scorer");
  scorer.SetTag(tagid::kScorer);
  auto& scoring = scorer.AddComponent<Scoring>();
  auto& testScoring = scorer.AddComponent<TestScoring>();
  auto& odiScoring = scorer.AddComponent<ODIScoring>();
  ModeSelect& menu = AddModeSelect(p);
  if (scene.showsVideo) AddAds(p, settings, {.video = true});

  GameObject* header = LayoutGroup(p, settings, "header", layout::kHeader);
  const bool watched = settings.boardWatched;
  // The sides' names and the target are there only to be read; the scoreline stays, as the
  // winner object copies the target from it.
  Label* teams = watched ? &AddLabel(p, "teams", header) : nullptr;
  Label* batting = watched ? &AddLabel(p, "team.batting", header, "Batting") : nullptr;
  Label* bowling = watched ? &AddLabel(p, "team.bowling", header, "Bowling") : nullptr;
  Label& scoreline = AddLabel(p, "scoreline", header, "0/0 (0.0)");
  scoreline.Reserve(kLongestLine);
  Label* target = watched ? &AddLabel(p, "target", header) : nullptr;
  if (target != nullptr) target->Reserve(kLongestLine);
  Label* chase = AddRecordLine(p, watched, "chase", header);
  Label* rates = AddRecordLine(p, watched, "rates", header);
  // Who wins from here, worked out off the frame: hidden until a front end shows one.
  Label& forecast = AddLabel(p, "forecast", header);
  forecast.Reserve(kLongestLine);
  forecast.SetActive(false);
  if (watched) {
    auto& teamName = p.Create("teamNames").AddComponent<TeamName>();
    teamName.battingTeamText = batting;
    teamName.bowlingTeamText = bowling;
  }

  // The timeline and the situation are there only to be read: a board nobody watches has none.
  std::array<Label*, 12> timeline{};
  Label* thisOver = nullptr;
  Label* partnership = nullptr;
  Label* commentary = nullptr;
  Label* dice = nullptr;
  if (watched) {
    GameObject* timelineGroup = &Group(p, "timeline", layout::kTimeline);
    for (std::size_t i = 0; i < timeline.size(); ++i) {
      timeline[i] =
          &AddLabel(p, NumberedId("timeline", static_cast<int>(i) + 1).id(), timelineGroup);
    }
    GameObject* situation = &Group(p, "situation", layout::kSituation);
    thisOver = AddRecordLine(p, watched, "thisOver", situation);
    partnership = AddRecordLine(p, watched, "partnership", situation);
    commentary = AddRecordLine(p, watched, "commentary", situation);
    dice = &AddLabel(p, "dice", situation);
  }

  std::array<const Batter*, kBatters> batters{};
  std::array<const Bowler*, kBowlers> bowlers{};
  GameObject* battingCard = LayoutGroup(p, settings, "battingCard", layout::kBattingCard);
  for (int pos = 1; pos <= kBatters; ++pos) {
    NumberedId id("batter", pos);
    GameObject& card = CardRow(p, watched, id.id(), layout::kBatterRow, battingCard);
    card.SetTag(tagid::kBatter);
    auto& batter = card.AddComponent<Batter>();
    batter.SetPosition(pos);
    batters[static_cast<std::size_t>(pos - 1)] = &batter;
    // The card keeps its batter's name and numbers; its texts and colour are only there to be
    // read, so a board nobody watches has none.
    if (watched) {
      batter.background = &p.Create<Image>(id.Part(".background"), &card);
      batter.nameText = &AddLabel(p, id.Part(".name"), &card);
      batter.figuresText = &AddLabel(p, id.Part(".figures"), &card, "0 (0)");
      batter.outText = &AddLabel(p, id.Part(".out"), &card);
    }
  }

  GameObject* bowlingCard = LayoutGroup(p, settings, "bowlingCard", layout::kBowlingCard);
  for (int pos = 1; pos <= kBowlers; ++pos) {
    NumberedId id("bowler", pos);
    GameObject& card = CardRow(p, watched, id.id(), layout::kBowlerRow, bowlingCard);
    card.SetTag(tagid::kBowler);
    auto& bowler = card.AddComponent<Bowler>();
    bowler.SetPosition(pos);
    bowlers[static_cast<std::size_t>(pos - 1)] = &bowler;
    if (watched) {
      bowler.nameText = &AddLabel(p, id.Part(".name"), &card);
      bowler.figuresText = &AddLabel(p, id.Part(".figures"), &card, "0/0 (0.0)");
    }
  }

  // Made after the cards, so that it starts once they have looked their names up.
  auto& opener = p.Create("scorebookOpener").AddComponent<ScorebookOpener>();
  opener.inningsNumber = scene.inningsNumber;
  opener.battingSide = scene.secondInnings ? 1 : 0;
  opener.batters = batters;
  opener.bowlers = bowlers;
  opener.captaincy = &captaincy;

  GameObject& panelObject = Group(p, "winningPanel", layout::kResult);
  panelObject.SetTag(tagid::kWinningPanel);
  auto& panel = panelObject.AddComponent<WinningPanel>();
  panel.winningText = &AddLabel(p, "result", &panelObject);
  Label* margin = AddRecordLine(p, watched, "result.margin", &panelObject);

  GameObject* bar = LayoutGroup(p, settings, "buttonBar", layout::kButtons);
  Button& bowl = AddButton(p, "bowl", bar, "Bowl", 'b');
  Button& simulate = AddButton(p, "simulate", bar, "Simulate", 's');
  Button& next = AddButton(p, "next", bar, "Next innings", 'n');
  AddBackButton(p, bar, menu);
  panel.bowlButton = &bowl;
  panel.simulateButton = &simulate;

  // Made last, so that it starts once the result panel has hidden its message.
  if (watched) {
    auto& labels = p.Create("scorebookLabels").AddComponent<ScorebookLabels>();
    labels.teams = teams;
    labels.chase = chase;
    labels.rates = rates;
    labels.thisOver = thisOver;
    labels.partnership = partnership;
    labels.commentary = commentary;
    labels.dice = dice;
    labels.margin = margin;
    labels.result = panel.winningText;
  }

  WireController(scoring, scene, captaincy, scoreline, target, bowl, next, timeline);
  WireController(testScoring, scene, captaincy, scoreline, target, bowl, next, timeline);
  WireController(odiScoring, scene, captaincy, scoreline, target, bowl, next, timeline);
  scoring.simButton = &simulate;
  testScoring.simulateButton = &simulate;
  odiScoring.simulateButton = &simulate;
  testScoring.inningsNumber = scene.inningsNumber;

  // Every button reaches all three controllers; only the one in charge acts.
  for (Button* button : {&bowl, &simulate, &next}) button->ReserveBindings(kInningsControllers);
  auto* t20 = &scoring;
  auto* test = &testScoring;
  auto* odi = &odiScoring;
  bowl.Bind([t20] { t20->DiceRoll(); });
  bowl.Bind([test] { test->DiceRoll(); });
  bowl.Bind([odi] { odi->DiceRoll(); });
  simulate.Bind([t20] { t20->Simulate(); });
  simulate.Bind([test] { test->Simulation(); });
  simulate.Bind([odi] { odi->Simulation(); });
  next.Bind([t20] { t20->NextInnings(); });
  next.Bind([test] { test->NextInnings(); });
  next.Bind([odi] { odi->NextInnings(); });
}

}  // namespace

void RegisterScenes(Platform& p, const GameSettings& settings, Captaincy& captaincy) {
  NumberTags(p);
  const GameSettings* s = &settings;
  Captaincy* c = &captaincy;
  p.RegisterScene(std::string(scene::kGameMode), [s](Platform& q) { BuildGameMode(q, *s); });
  p.RegisterScene(std::string(scene::kT20), [s](Platform& q) { BuildT20Menu(q, *s); });
  p.RegisterScene(std::string(scene::kTest),
                  [s](Platform& q) { BuildTeamSelection<TestTeamSelect>(q, *s); });
  p.RegisterScene(std::string(scene::kODI),
                  [s](Platform& q) { BuildTeamSelection<ODITeamSelect>(q, *s); });
  p.RegisterScene(std::string(scene::kBBL),
                  [s](Platform& q) { BuildTeamSelection<BBLTeamSelect>(q, *s); });
  p.RegisterScene(std::string(scene::kIPL),
                  [s](Platform& q) { BuildTeamSelection<IPLTeamSelect>(q, *s); });
  for (const NamedInnings& named : kInningsScenes) {
    const InningsScene innings = named.innings;
    p.RegisterScene(std::string(named.name),
                    [s, c, innings](Platform& q) { BuildScoreboard(q, *s, *c, innings); });
  }
}

}  // namespace cricket
