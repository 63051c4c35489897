#include "terminal/SeasonFlow.h"

#include <algorithm>
#include <exception>

#include "platform/Platform.h"
#include "season/SeasonText.h"
#include "session/Seed.h"
#include "session/Session.h"
#include "terminal/ControlKeys.h"
#include "terminal/DrawContext.h"
#include "terminal/ScreenFrame.h"
#include "terminal/SeasonSheets.h"
#include "terminal/Text.h"

namespace terminal {

namespace {

using season::Step;
using sheet::Choice;

constexpr int kMaxContentWidth = 120;
constexpr int kCtrlC = 3;
constexpr int kPageStep = 10;
// The match's button back to the mode menu: in a season it goes back to the hub.
constexpr std::string_view kMenuButton = "back";

// The hub's actions; finished, a new season in place of the matches.
std::vector<Choice> HubActions(const season::HubView& hub) {
  if (hub.step == Step::Finished) {
    return {{'n', "New season"}, {'f', "Fixtures/results"}, {'c', "Scorecard"},
            {'g', "Charts"},     {'l', "Leaders"},          {'q', "Quit"}};
  }
  // A match left for the hub waits where it was: Play goes back to it.
  const char* play = hub.step == Step::Playing ? "Back to the match" : "Play";
  return {{'p', play},        {'s', "Simulate"}, {'f', "Fixtures/results"},
          {'c', "Scorecard"}, {'g', "Charts"},   {'l', "Leaders"},
          {'q', "Quit"}};
}

// The competitions as the season picks them, with the key of each.
std::vector<Choice> CompetitionChoices() {
  std::vector<Choice> choices;
  for (const session::CompetitionInfo& info : session::AllCompetitions()) {
    choices.push_back(
        {keys::Lower(static_cast<unsigned char>(info.name[0])), std::string(info.name)});
  }
  return choices;
}

std::vector<Choice> TeamChoices(session::Competition competition) {
  std::vector<Choice> choices;
  const auto& names = session::InfoOf(competition).displayNames;
  for (std::size_t i = 0; i < names.size(); ++i) {
    choices.push_back({'1' + static_cast<int>(i), std::string(names[i])});
  }
  return choices;
}

const std::vector<Choice> kTossChoices{{'b', "Bat"}, {'f', "Field"}};

std::vector<Choice> SuperOverActions(const season::SuperOverScene& scene) {
  if (scene.over) return {{'h', "Back to the hub"}};
  return {{'b', "Bowl"}, {'s', "Simulate"}};
}

// The season's one-line messages as the bottom row says them, from a capital.
std::string Sentence(std::string line) {
  if (!line.empty() && line[0] >= 'a' && line[0] <= 'z')
    line[0] = static_cast<char>(line[0] - 'a' + 'A');
  return line;
}

// The text in lines of at most `width` columns, broken between words where it can be.
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t space = std::min(text.find(' ', from), text.size());
    const std::string word = text.substr(from, space - from);
    if (!line.empty() && Columns(line) + 1 + Columns(word) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    from = space + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool IsChar(const Key& key, int ch) {
  return key.kind == KeyKind::Char && keys::Lower(key.ch) == ch;
}

// Where the pages of a played match press: nothing, for the match is over.
class NoDoor final : public ControlsDoor {
 public:
  void Press(const platform::Button&) override {}
  void Select(const platform::Dropdown&, int) override {}
};

}  // namespace

SeasonFlow::SeasonFlow(season::SeasonStore store, std::optional<NewSeason> start,
                       std::uint64_t seed)
    : store_(std::move(store)), nextSeed_(seed), pageDoor_(std::make_unique<NoDoor>()) {
  season::SavedSeason saved = season::LoadSaved(store_);
  state_.status = Sentence(saved.notice);
  notice_ = state_.status;
  if (!saved.campaign) {
    if (start) Begin(start->competition, start->team, start->seed);
    return;
  }
  // A season is saved: it is never replaced without a yes.
  saved_ = std::move(saved.campaign);
  replaceWith_ = start;
  screen_ = Screen::Continue;
  const std::string what = "your saved " + season::CompetitionWord(saved_->competition()) +
                           " season with " + saved_->hub().you;
  state_.question =
      start ? "Start the new season in place of " + what + "?" : "Continue " + what + "?";
}

SeasonFlow::~SeasonFlow() = default;

void SeasonFlow::SetLook(bool colours, bool unicode) {
  state_.colours = colours;
  state_.unicode = unicode;
  dirty_ = true;
}

void SeasonFlow::Begin(session::Competition competition, int team, std::uint64_t seed) {
  campaign_ = std::make_unique<season::Campaign>(competition, team, seed);
  nextSeed_ = session::NextMatchSeed(seed);
  notice_.clear();
  Open();
}

void SeasonFlow::Open() {
  // Saved at once, so that a relaunch finds the season, and after every move from here on.
  season::SaveInto(*campaign_, store_, [this](const std::string& error) {
    // Said where the player is looking: on the match's bottom row while one is on.
    (match_ ? match_->state() : state_).status = Sentence(error + "; play goes on");
    dirty_ = true;
  });
  screen_ = Screen::Hub;
  Follow();
}

void SeasonFlow::Follow() {
  dirty_ = true;
  hub_ = campaign_->hub();
  const Step step = campaign_->step();
  const Screen before = screen_;
  if (step == Step::Toss) screen_ = Screen::Toss;
  if (step == Step::SuperOver) screen_ = Screen::SuperOver;
  if (step == Step::Playing && screen_ != Screen::Hub) screen_ = Screen::Match;
  if ((step == Step::Hub || step == Step::Finished) &&
      (screen_ == Screen::Match || screen_ == Screen::SuperOver || screen_ == Screen::Toss)) {
    screen_ = Screen::Hub;
  }
  if (screen_ == Screen::Match && (before != Screen::Match || match_ == nullptr)) {
    match_ =
        std::make_unique<Controls>(campaign_->game().scene(), static_cast<ControlsDoor&>(*this));
    match_->state().colours = state_.colours;
    match_->state().unicode = state_.unicode;
    match_->state().note = "match " + std::to_string(hub_.next ? hub_.next->number : 0);
    // Nothing is lost: the match is saved ball by ball and waits where it is.
    match_->state().quitQuestion = "Quit? This match is saved and waits where it is";
    match_->state().leaveQuestion = "Leave this match for the hub? It waits where it is";
  }
  if (screen_ != Screen::Match) match_.reset();
  if (screen_ != before) focus_ = 0;
}

template <typename Action>
Outcome SeasonFlow::Try(Action action) {
  try {
    action();
  } catch (const season::CampaignError& e) {
    return Ignore(e.what());
  }
  Follow();
  return Outcome::Acted;
}

void SeasonFlow::RunFrame() {
  if (screen_ == Screen::Match && campaign_) campaign_->game().RunFrames(1);
}

bool SeasonFlow::Changed() const {
  if (dirty_) return true;
  return screen_ == Screen::Match && campaign_ && campaign_->game().revision() != drawn_;
}

std::vector<int> SeasonFlow::ChoiceKeys() const {
  std::vector<Choice> choices;
  switch (screen_) {
    case Screen::Competition:
      choices = CompetitionChoices();
      break;
    case Screen::Team:
      choices = TeamChoices(picked_);
      break;
    case Screen::Hub:
      choices = HubActions(hub_);
      break;
    case Screen::Toss:
      choices = kTossChoices;
      break;
    case Screen::SuperOver:
      choices = SuperOverActions(campaign_->superOver());
      break;
    default:
      break;
  }
  std::vector<int> keys;
  for (const Choice& choice : choices) keys.push_back(choice.key);
  return keys;
}

Outcome SeasonFlow::OnKey(const Key& key) {
  dirty_ = true;
  if (key.kind == KeyKind::Interrupt || (key.kind == KeyKind::Char && key.ch == kCtrlC)) {
    return Outcome::Quit;
  }
  if (screen_ == Screen::Match) return AfterMatchInput(match_->OnKey(key));
  if (screen_ == Screen::Page) return AfterPageInput(page_->OnKey(key));
  if (screen_ == Screen::Continue) {
    const bool yes = IsChar(key, 'y');
    if (!yes && !IsChar(key, 'n') && key.kind != KeyKind::Escape) return Outcome::Ignored;
    state_.question.clear();
    state_.status.clear();
    if (yes && replaceWith_) {
      saved_.reset();
      Begin(replaceWith_->competition, replaceWith_->team, replaceWith_->seed);
    } else if (yes || replaceWith_) {
      // Continued, or kept rather than replaced: the saved season plays on.
      campaign_ = std::move(saved_);
      nextSeed_ = session::NextMatchSeed(campaign_->seed());
      Open();
    } else {
      saved_.reset();
      screen_ = Screen::Competition;
    }
    replaceWith_.reset();
    return Outcome::Moved;
  }
  if (IsChar(key, 'q')) return Outcome::Quit;
  if (tooSmall_) return Outcome::Ignored;  // only q counts on the request for a larger screen
  state_.status.clear();
  if (screen_ == Screen::Fixtures) return OnFixturesKey(key);
  if (screen_ == Screen::Leaders) {
    if (key.kind == KeyKind::Escape || IsChar(key, 'l')) {
      screen_ = Screen::Hub;
      return Outcome::Moved;
    }
    if (key.kind == KeyKind::Up || key.kind == KeyKind::Down) {
      scroll_ = std::clamp(scroll_ + (key.kind == KeyKind::Up ? -1 : 1), 0, 30);
      return Outcome::Moved;
    }
    return Ignore(keys::KeyName(key) + " does nothing here; Esc returns to the hub");
  }
  return OnChoiceKey(key);
}

Outcome SeasonFlow::OnChoiceKey(const Key& key) {
  const std::vector<int> choices = ChoiceKeys();
  const int count = static_cast<int>(choices.size());
  if (count == 0) return Outcome::Ignored;
  switch (key.kind) {
    case KeyKind::Tab:
    case KeyKind::Down:
    case KeyKind::Right:
      focus_ = (focus_ + 1) % count;
      return Outcome::Moved;
    case KeyKind::BackTab:
    case KeyKind::Up:
    case KeyKind::Left:
      focus_ = (focus_ + count - 1) % count;
      return Outcome::Moved;
    case KeyKind::Escape:
      if (screen_ == Screen::Team) {
        screen_ = Screen::Competition;
        focus_ = 0;
        return Outcome::Moved;
      }
      if (screen_ == Screen::Competition) {
        screen_ = Screen::Left;
        return Outcome::Moved;
      }
      return Ignore("Press q to quit; your season is saved");
    case KeyKind::Enter:
      return OnHubKey(choices[static_cast<std::size_t>(std::clamp(focus_, 0, count - 1))]);
    case KeyKind::Char: {
      if (key.ch == ' ') {
        return OnHubKey(choices[static_cast<std::size_t>(std::clamp(focus_, 0, count - 1))]);
      }
      const int ch = keys::Lower(key.ch);
      const auto at = std::find(choices.begin(), choices.end(), ch);
      if (at != choices.end()) {
        focus_ = static_cast<int>(at - choices.begin());
        return OnHubKey(ch);
      }
      [[fallthrough]];
    }
    default:
      return Ignore(keys::KeyName(key) + " does nothing here; the keys are shown in [ ], q quits");
  }
}

// What a choice's key does on the screen shown.
Outcome SeasonFlow::OnHubKey(int key) {
  switch (screen_) {
    case Screen::Competition: {
      const auto all = session::AllCompetitions();
      const auto choices = CompetitionChoices();
      for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].key == key) picked_ = all[i].id;
      }
      screen_ = Screen::Team;
      focus_ = 0;
      return Outcome::Moved;
    }
    case Screen::Team:
      Begin(picked_, key - '1', nextSeed_);
      return Outcome::Acted;
    case Screen::Toss:
      return Try([&] { campaign_->CallToss(key == 'b'); });
    case Screen::SuperOver:
      if (key == 'h') return Try([&] { campaign_->Done(); });
      if (key == 'b') return Try([&] { campaign_->BowlSuperOver(); });
      return Try([&] { campaign_->PlayOutSuperOver(); });
    default:
      break;
  }
  switch (key) {
    case 'p':
      if (campaign_->step() == Step::Playing) {
        screen_ = Screen::Match;
        Follow();
        return Outcome::Acted;
      }
      return Try([&] {
        campaign_->Next();
        screen_ = Screen::Toss;  // on to the match, whichever step it opens at
      });
    case 's':
      return Try([&] { campaign_->SimulateNext(); });
    case 'f': {
      screen_ = Screen::Fixtures;
      const int last = LastPlayed();
      const int next = hub_.next ? hub_.next->number : last;
      selected_ = std::max(0, (next != 0 ? next : 1) - 1);
      return Outcome::Moved;
    }
    case 'c':
    case 'g': {
      const int last = LastPlayed();
      if (last == 0) return Ignore("None of your matches is played yet");
      return OpenPage(last, key == 'c' ? Page::Scorecard : Page::Charts);
    }
    case 'l':
      screen_ = Screen::Leaders;
      scroll_ = 0;
      return Outcome::Moved;
    case 'n':
      campaign_.reset();
      screen_ = Screen::Competition;
      focus_ = 0;
      return Outcome::Moved;
    case 'q':
      return Outcome::Quit;
    default:
      return Outcome::Ignored;
  }
}

int SeasonFlow::LastPlayed() const {
  int last = 0;
  for (const season::HubMatch& match : hub_.fixtures) {
    if (match.yours && match.played) last = match.number;
  }
  return last;
}

Outcome SeasonFlow::OnFixturesKey(const Key& key) {
  const int count = static_cast<int>(hub_.fixtures.size());
  const auto select = [&](int index) {
    selected_ = std::clamp(index, 0, std::max(0, count - 1));
    return Outcome::Moved;
  };
  switch (key.kind) {
    case KeyKind::Escape:
      screen_ = Screen::Hub;
      return Outcome::Moved;
    case KeyKind::Up:
      return select(selected_ - 1);
    case KeyKind::Down:
      return select(selected_ + 1);
    case KeyKind::PageUp:
      return select(selected_ - kPageStep);
    case KeyKind::PageDown:
      return select(selected_ + kPageStep);
    case KeyKind::Home:
      return select(0);
    case KeyKind::End:
      return select(count - 1);
    case KeyKind::Enter:
      return OpenPage(selected_ + 1, Page::Scorecard);
    case KeyKind::Char:
      if (IsChar(key, 'c') || key.ch == ' ') return OpenPage(selected_ + 1, Page::Scorecard);
      if (IsChar(key, 'g')) return OpenPage(selected_ + 1, Page::Charts);
      if (IsChar(key, 'f')) {
        screen_ = Screen::Hub;
        return Outcome::Moved;
      }
      [[fallthrough]];
    default:
      return Ignore(keys::KeyName(key) +
                    " does nothing here; Enter: scorecard, g: charts, Esc: the hub");
  }
}

Outcome SeasonFlow::OpenPage(int number, Page page) {
  std::unique_ptr<session::Session> played;
  try {
    played = campaign_->PlayedMatch(number);
  } catch (const std::exception& e) {
    // The match is played again from its record; one that will not play is said, not fatal.
    return Ignore("Match " + std::to_string(number) + " cannot be shown: " + e.what());
  }
  if (played == nullptr) return Ignore("Match " + std::to_string(number) + " is not played yet");
  played_ = std::move(played);
  page_ = std::make_unique<Controls>(played_->scene(), *pageDoor_);
  page_->state().colours = state_.colours;
  page_->state().unicode = state_.unicode;
  page_->state().note = "match " + std::to_string(number);
  // A first draw takes the scene in, which shows its scoreboard; then the page goes on top.
  Canvas first(kMinRows, kMinCols);
  page_->Draw(first);
  page_->state().page = page;
  pageFrom_ = screen_;
  screen_ = Screen::Page;
  return Outcome::Moved;
}

Outcome SeasonFlow::AfterPageInput(Outcome outcome) {
  if (page_->state().page != Page::Board) return outcome;
  // Esc, or the page's own key again, gives the season back.
  screen_ = pageFrom_;
  page_.reset();
  played_.reset();
  return Outcome::Moved;
}

Outcome SeasonFlow::AfterMatchInput(Outcome outcome) {
  if (!leaveMatch_) return outcome;
  leaveMatch_ = false;
  if (campaign_->MatchOver()) return Try([&] { campaign_->Done(); });
  screen_ = Screen::Hub;
  Follow();
  return Outcome::Acted;
}

Outcome SeasonFlow::OnClick(int row, int col) {
  dirty_ = true;
  if (screen_ == Screen::Match) return AfterMatchInput(match_->OnClick(row, col));
  if (screen_ == Screen::Page) return AfterPageInput(page_->OnClick(row, col));
  if (tooSmall_) return Outcome::Ignored;
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (it->row != row || col < it->col || col >= it->col + it->width) continue;
    if (it->kind == HitKind::Key) {
      return OnKey(it->option == keys::kEscape ? Key{KeyKind::Escape}
                                               : Key{KeyKind::Char, it->option});
    }
    if (it->kind == HitKind::Option && screen_ == Screen::Fixtures) {
      // A first click selects the match, a second opens its scorecard.
      if (selected_ == it->option) return OpenPage(selected_ + 1, Page::Scorecard);
      selected_ = it->option;
      return Outcome::Moved;
    }
  }
  return Outcome::Ignored;
}

Outcome SeasonFlow::OnWheel(KeyKind way) {
  dirty_ = true;
  if (screen_ == Screen::Match) return match_->OnWheel(way);
  if (screen_ == Screen::Page) return AfterPageInput(page_->OnWheel(way));
  if (screen_ == Screen::Fixtures || screen_ == Screen::Leaders) return OnKey(Key{way});
  return Outcome::Ignored;
}

Outcome SeasonFlow::Ignore(std::string message) {
  state_.status = std::move(message);
  dirty_ = true;
  return Outcome::Ignored;
}

void SeasonFlow::Draw(Canvas& canvas) {
  dirty_ = false;
  if (screen_ == Screen::Match) {
    match_->Draw(canvas);
    drawn_ = campaign_->game().revision();
    return;
  }
  if (screen_ == Screen::Page) {
    page_->Draw(canvas);
    return;
  }
  canvas.Clear();
  hits_.clear();
  tooSmall_ = canvas.rows() < kMinRows || canvas.cols() < kMinCols;
  if (tooSmall_) {
    view::DrawTooSmall(canvas, state_.question);
    return;
  }
  ViewState state = state_;
  view::DrawContext context(state, canvas);
  context.width = std::min(canvas.cols() - 2, kMaxContentWidth);
  context.left = (canvas.cols() - context.width) / 2;
  state.keys = {{"Tab/arrows: move"}, {"Enter: press"}, {"q: quit", 'q'}};
  switch (screen_) {
    case Screen::Continue:
      sheet::DrawChoices(context, "Season", {"You have a season saved in " + store_.path()}, {}, 0);
      break;
    case Screen::Competition:
      // A save set aside is said in full here, its path and all, as well as on the bottom row.
      sheet::DrawChoices(context, "Season: choose a competition", Wrap(notice_, context.width),
                         CompetitionChoices(), focus_);
      state.keys = {
          {"Tab/arrows: move"}, {"Enter: pick"}, {"Esc: menu", keys::kEscape}, {"q: quit", 'q'}};
      break;
    case Screen::Team:
      sheet::DrawChoices(context,
                         std::string(session::InfoOf(picked_).name) + " season: choose your side",
                         {}, TeamChoices(picked_), focus_);
      state.keys = {
          {"Tab/arrows: move"}, {"Enter: pick"}, {"Esc: back", keys::kEscape}, {"q: quit", 'q'}};
      break;
    case Screen::Hub:
      sheet::DrawHub(context, hub_, campaign_->competition(), HubActions(hub_), focus_);
      break;
    case Screen::Fixtures:
      sheet::DrawFixtures(context, hub_, selected_);
      state.keys = {{"Up/Down: choose"},
                    {"Enter: scorecard"},
                    {"g: charts", 'g'},
                    {"Esc: hub", keys::kEscape},
                    {"q: quit", 'q'}};
      break;
    case Screen::Leaders:
      sheet::DrawLeaders(context, hub_, campaign_->competition(), scroll_);
      state.keys = {{"Up/Down: scroll"}, {"Esc: hub", keys::kEscape}, {"q: quit", 'q'}};
      break;
    case Screen::Toss: {
      const season::HubMatch next = hub_.next.value_or(season::HubMatch{});
      sheet::DrawChoices(context, hub_.you + " won the toss",
                         {"Match " + std::to_string(next.number) + ", " + next.stage + ": " +
                          next.home + " v " + next.away},
                         kTossChoices, focus_);
      break;
    }
    case Screen::SuperOver: {
      const season::SuperOverScene& scene = campaign_->superOver();
      sheet::DrawSuperOver(context, scene, SuperOverActions(scene), focus_);
      break;
    }
    default:
      break;
  }
  state.note = campaign_ ? "season seed " + std::to_string(campaign_->seed()) : std::string();
  view::DrawBottomRow(context, {});
  hits_ = std::move(context.map.hits);
}

void SeasonFlow::Press(const platform::Button& button) {
  if (button.name() != kMenuButton) {
    campaign_->game().Press(button);
    return;
  }
  // Handled once the controls are done with the key: leaving drops them.
  leaveMatch_ = true;
}

void SeasonFlow::Select(const platform::Dropdown& dropdown, int option) {
  campaign_->game().Select(dropdown, option);
}
bool SeasonFlow::CanPlayOut() const { return campaign_->game().CanPlayOut(); }
bool SeasonFlow::StartPlayOut() { return campaign_->game().StartPlayOut(); }
bool SeasonFlow::PlayingOut() const { return campaign_->game().PlayingOut(); }
void SeasonFlow::StopPlayOut() { campaign_->game().StopPlayOut(); }

}  // namespace terminal
