/*
 * Every key, click and wheel turn is routed by `screen_`. The match, a played match's page and the
 * record book handle input in their own objects; after a key or a click an After... method checks
 * whether they are to be closed. On the other screens OnKey deals with the quit question and the
 * plain views, and OnChoiceKey turns keys into the key of a choice, which OnHubKey carries out.
 * Campaign actions go through Try, which ends in Follow(), so the screen keeps step with the
 * campaign. Clicks on pieces in `hits_` are replayed as keys, so both take one path.
 */
#include <algorithm>
#include <exception>

#include "platform/Platform.h"
#include "session/Seed.h"
#include "session/Session.h"
#include "terminal/ControlKeys.h"
#include "terminal/SeasonChoices.h"
#include "terminal/SeasonFlow.h"
#include "terminal/Text.h"

// The season's keys, clicks and wheel: what each does on each of the season's screens, and
// the way into and out of the pages of a played match.
namespace terminal {

namespace {

using season::Step;
using sheet::Choice;

constexpr int kPageStep = 10;  // matches a page of the fixtures moves with Page Up and Down

// Only the typed character is lowered, so `ch` has to be given in lower case.
bool IsChar(const Key& key, int ch) {
  return key.kind == KeyKind::Char && keys::Lower(key.ch) == ch;
}

}  // namespace

// Follow() runs only when the action succeeds; a refusal leaves the screen to whatever the action
// had set before it threw. Exceptions other than CampaignError pass on to the caller.
template <typename Action>
Outcome SeasonFlow::Try(Action action) {
  try {
    action();
  } catch (const season::CampaignError& e) {
    return Ignore(Sentence(e.what()));
  }
  Follow();
  return Outcome::Acted;
}

// The sides come first and the Captain settings after them, and `focus_` counts through both as
// one list.
std::vector<Choice> SeasonFlow::TeamScreenChoices() const {
  std::vector<Choice> choices = sheet::TeamChoices(picked_);
  for (Choice& setting : sheet::SeasonCaptainChoices(captains_)) {
    choices.push_back(std::move(setting));
  }
  return choices;
}

// `focus_` is an index into this list, so its order decides what Enter and Space pick. Screens
// without choices give an empty list, which OnChoiceKey ignores.
std::vector<int> SeasonFlow::ChoiceKeys() const {
  std::vector<Choice> choices;
  switch (screen_) {
    case Screen::Continue:
      // An unfinished saved season has no choices here: OnKey answers its yes or no before choices
      // are looked at.
      if (OffersFinished()) choices = sheet::FinishedSeasonChoices();
      break;
    case Screen::Competition:
      choices = sheet::CompetitionChoices();
      break;
    case Screen::Team:
      choices = TeamScreenChoices();
      break;
    case Screen::Hub:
      choices = sheet::HubActions(hub_);
      break;
    case Screen::Toss:
      choices = sheet::TossChoices();
      break;
    case Screen::SuperOver:
      choices = sheet::SuperOverActions(campaign_->superOver());
      break;
    default:
      break;
  }
  std::vector<int> keys;
  keys.reserve(choices.size());
  for (const Choice& choice : choices) keys.push_back(choice.key);
  return keys;
}

Outcome SeasonFlow::OnKey(const Key& key) {
  dirty_ = true;
  // Tested before the quit question and before the screens with their own controls, so an
  // interrupt quits from anywhere without being asked about.
  if (IsInterrupt(key)) return Outcome::Quit;
  // While the question stands it takes all other input: y quits, n or Esc withdraws it, and
  // anything else leaves it waiting.
  if (quitAsked_) {
    if (IsChar(key, 'y')) return Outcome::Quit;
    if (!IsChar(key, 'n') && key.kind != KeyKind::Escape) return Outcome::Ignored;
    quitAsked_ = false;
    state_.question.clear();
    return Outcome::Moved;
  }
  // These three screens get their keys before the tests for q and for a small terminal below, so
  // what q does there is up to them.
  if (screen_ == Screen::Match) return AfterMatchInput(match_->OnKey(key));
  if (screen_ == Screen::Page) return AfterPageInput(page_->OnKey(key));
  if (screen_ == Screen::Records) return AfterRecordsInput(records_->OnKey(key));
  // The answer's meaning depends on `replaceWith_`. With a season asked for, y begins it and n
  // keeps the saved one; without, y continues the saved one and n goes on to pick a competition.
  // Esc counts as n.
  if (screen_ == Screen::Continue && !OffersFinished()) {
    const bool yes = IsChar(key, 'y');
    if (!yes && !IsChar(key, 'n') && key.kind != KeyKind::Escape) return Outcome::Ignored;
    state_.question.clear();
    state_.status.clear();
    if (yes && replaceWith_) {
      saved_.reset();
      Begin(*replaceWith_);
    } else if (yes || replaceWith_) {
      // Continued, or kept rather than replaced: the saved season plays on.
      ContinueSaved();
    } else {
      saved_.reset();
      screen_ = Screen::Competition;
    }
    // Cleared only after the branches above, since they test it and Begin() is handed a reference
    // to the value inside it.
    replaceWith_.reset();
    return Outcome::Moved;
  }
  if (IsChar(key, 'q')) {
    // A super over still to be decided asks first, as a match does.
    if (screen_ == Screen::SuperOver && !campaign_->superOver().over) {
      quitAsked_ = true;
      state_.question = std::string(kQuitQuestion);
      return Outcome::Moved;
    }
    return Outcome::Quit;
  }
  if (tooSmall_) return Outcome::Ignored;  // only q counts on the request for a larger screen
  // A message on the bottom row lasts until the next key that gets this far; the handlers below
  // may then set a new one.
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
  if (screen_ == Screen::TitleRace) {
    if (key.kind == KeyKind::Escape || IsChar(key, 't')) {
      screen_ = Screen::Hub;
      return Outcome::Moved;
    }
    return Ignore(keys::KeyName(key) + " does nothing here; Esc returns to the hub");
  }
  return OnChoiceKey(key);
}

Outcome SeasonFlow::OnChoiceKey(const Key& key) {
  const std::vector<int> choices = ChoiceKeys();
  const int count = static_cast<int>(choices.size());
  // Also keeps the remainders below from dividing by zero.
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
      // Adding `count` first keeps the result from going negative: with 5 choices, going back from
      // 0 gives (0 + 5 - 1) % 5 = 4, the last.
      focus_ = (focus_ + count - 1) % count;
      return Outcome::Moved;
    case KeyKind::Escape:
      // Only a finished season's offer gets here, and Esc on it means a new season, just as n
      // does.
      if (screen_ == Screen::Continue) return OnHubKey('n');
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
      // The list is rebuilt for each key while `focus_` is kept, so the index is clamped: a focus
      // of 6 with 3 choices picks the third.
      return OnHubKey(choices[static_cast<std::size_t>(std::clamp(focus_, 0, count - 1))]);
    case KeyKind::Char: {
      if (key.ch == ' ') {
        return OnHubKey(choices[static_cast<std::size_t>(std::clamp(focus_, 0, count - 1))]);
      }
      const int ch = keys::Lower(key.ch);
      const auto at = std::find(choices.begin(), choices.end(), ch);
      if (at != choices.end()) {
        // Focus follows a typed key, so arrows go on from the choice last used. This matters on
        // the Team screen, where a Captain setting changes and the screen stays.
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
  // One letter can mean different things: b is a call at the toss but bowls in the super over.
  // Screens with their own meanings are therefore settled first, and the hub's letters follow in
  // the second switch.
  switch (screen_) {
    case Screen::Continue:
      state_.status.clear();
      if (key == 'r') {
        // Its records are the record book, the season's final table first; Esc goes on to its
        // final hub.
        ContinueSaved();
        return OpenRecords();
      }
      saved_.reset();
      screen_ = Screen::Competition;
      focus_ = 0;
      return Outcome::Moved;
    case Screen::Competition: {
      // The two lists are matched by position, so `choices[i]` has to stand for `all[i]`.
      const auto all = session::AllCompetitions();
      const auto choices = sheet::CompetitionChoices();
      for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].key == key) picked_ = all[i].id;
      }
      screen_ = Screen::Team;
      focus_ = 0;
      return Outcome::Moved;
    }
    case Screen::Team:
      // The two settings must be tested before the key is read as a side's digit further down.
      if (key == kCaptainedKey) {
        captains_.captain = !captains_.captain;
        return Outcome::Moved;
      }
      if (key == kLevelKey) {
        captains_.opponent = NextLevel(captains_.opponent);
        return Outcome::Moved;
      }
      // The sides' keys count from '1' and their indexes from 0, so '3' begins a season with side
      // 2.
      Begin({picked_, key - '1', nextSeed_, captains_});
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
      // A match already on is gone back to without Next(), which is for moving on from the hub.
      if (campaign_->step() == Step::Playing) {
        screen_ = Screen::Match;
        Follow();
        return Outcome::Acted;
      }
      return Try([&] {
        // Comes before the change of screen: if Next() is refused, its exception skips that line
        // and the hub stays with the reason below it.
        campaign_->Next();
        screen_ = Screen::Toss;  // on to the match, whichever step it opens at
      });
    case 's':
      return Try([&] { campaign_->SimulateNext(); });
    case 'f': {
      screen_ = Screen::Fixtures;
      const int last = LastPlayed();
      // Opens the list at the next match, else the newest played, else the first. Numbers start at
      // 1 and `selected_` at 0: match 12 gives 11, and with neither match 0 becomes 1 and then 0.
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
    case 't':
      screen_ = Screen::TitleRace;
      return Outcome::Moved;
    case 'r':
      return OpenRecords();
    case 'n':
      // The hub's actions use `campaign_`, so the screen has to leave the hub in the same step.
      campaign_.reset();
      screen_ = Screen::Competition;
      focus_ = 0;
      return Outcome::Moved;
    case 'q':
      // A typed q is already taken in OnKey; this serves Enter or Space on a focused choice with
      // that key.
      return Outcome::Quit;
    default:
      return Outcome::Ignored;
  }
}

// The last match found wins, so "newest" rests on the fixtures being in playing order. Returning 0
// for none works because match numbers start at 1.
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
    // The inner max keeps the range valid for an empty list, where `count - 1` is -1; the
    // selection is then 0.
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
      // Takes a fixture's number to be its place in the list plus one.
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

// The match is loaded into a local first, so one that fails or is not played yet leaves the screen
// and its members untouched and only gives a message.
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
  // Has to be noted before `screen_` is overwritten, since closing the page returns to it: the hub
  // or the fixtures.
  pageFrom_ = screen_;
  screen_ = Screen::Page;
  // Its win chance after each over, worked out on the forecast's thread as the match's own was.
  forecast_.Restart();
  forecast_.Update(*played_);
  return Outcome::Moved;
}

Outcome SeasonFlow::AfterPageInput(Outcome outcome) {
  // The board showing again is the sign that the page was closed, which is why OpenPage puts its
  // page on top before any input arrives.
  if (page_->state().page != Page::Board) return outcome;
  // Esc, or the page's own key again, gives the season back.
  screen_ = pageFrom_;
  // The controls were built on the scene of `played_`, so they go first.
  page_.reset();
  played_.reset();
  return Outcome::Moved;
}

Outcome SeasonFlow::AfterRecordsInput(Outcome outcome) {
  if (!records_->Closed()) return outcome;
  screen_ = Screen::Hub;
  records_.reset();
  return Outcome::Moved;
}

// `leaveMatch_` is acted on once the controls' own call has returned, and cleared so that it
// counts once. A finished match is closed with Done(); one still on stays in the campaign, and p
// on the hub returns to it.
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
  if (screen_ == Screen::Records) return AfterRecordsInput(records_->OnClick(row, col));
  if (tooSmall_) return Outcome::Ignored;
  // Searched from the last piece drawn, so where two overlap the later one gets the click.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    // The right edge is exclusive: a piece at column 10 with width 5 takes columns 10 to 14.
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
  if (screen_ == Screen::Records) return records_->OnWheel(way);
  // The wheel is passed on as a key, so it moves the selection or the scroll by the same single
  // row and within the same limits.
  if (screen_ == Screen::Fixtures || screen_ == Screen::Leaders) return OnKey(Key{way});
  return Outcome::Ignored;
}

// Returns Ignored so that a handler can refuse and explain in one statement; `dirty_` is set
// because the message still has to be drawn.
Outcome SeasonFlow::Ignore(std::string message) {
  state_.status = std::move(message);
  dirty_ = true;
  return Outcome::Ignored;
}

}  // namespace terminal
