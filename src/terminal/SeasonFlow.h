#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "season/Campaign.h"
#include "season/SeasonStore.h"
#include "terminal/Canvas.h"
#include "terminal/CaptainSeat.h"
#include "terminal/Controls.h"
#include "terminal/Front.h"
#include "terminal/LiveForecast.h"
#include "terminal/LiveTitleRace.h"
#include "terminal/RecordsScreen.h"
#include "terminal/SeasonSheets.h"
#include "terminal/SeasonStart.h"

namespace session {
class Session;
}

namespace terminal {

// The player's season in the terminal: continuing the saved one or picking a competition and
// a side, the hub, the toss, the matches in the game's own scenes through the same controls
// as a single match, the super over, and the views of the season. The campaign saves itself
// into the store after every match, toss call, decision and press; a save that fails is said
// once on the bottom row and play goes on.
class SeasonFlow final : public Front, private ControlsDoor {
 public:
  // `start` begins that season (asking first when it would replace a saved one); without
  // it the saved season is offered (a finished one: its records or a new season), else a new
  // one is picked. `seed` seeds a season picked here, and the next from it. `stopRequested` is
  // asked now and then while the saved season loads (nothing: whether a signal was caught);
  // once it says so the load ends and Stopped().
  SeasonFlow(season::SeasonStore store, std::optional<NewSeason> start, std::uint64_t seed,
             LiveForecast::Run forecasts = LiveForecast::Run::OnWorker,
             std::function<bool()> stopRequested = {});
  ~SeasonFlow() override;
  SeasonFlow(const SeasonFlow&) = delete;
  SeasonFlow& operator=(const SeasonFlow&) = delete;

  void SetLook(bool colours, bool unicode);
  // Works out the forecasts still to come in the player's match, and the hub's title races,
  // here and now (for a flow made with LiveForecast::Run::ByHand).
  void WorkForecasts();
  // The player went back from the season to the mode menu.
  bool Left() const { return screen_ == Screen::Left; }
  // The saved season's load was stopped (Ctrl-C): the save is as it was, and the program ends.
  bool Stopped() const { return stopped_; }
  // The seed of the next new season: never one begun here already.
  std::uint64_t nextSeed() const { return nextSeed_; }

  void RunFrame() override;
  Outcome OnKey(const Key& key) override;
  Outcome OnClick(int row, int col) override;
  Outcome OnWheel(KeyKind way) override;
  bool Changed() const override;
  void Draw(Canvas& canvas) override;

 private:
  // Asked before quitting a match or a super over still to be decided.
  static constexpr std::string_view kQuitQuestion =
      "Quit? This match is saved and waits where it is";

  enum class Screen {
    Continue,     // a saved season: continue it (or start the one asked for in its place), y or n;
                  // a finished one: its records or a new season
    Competition,  // a new season: its competition
    Team,         // a new season: the player's side
    Hub,
    Fixtures,
    Leaders,
    TitleRace,  // every side's chances from here and the season's story
    Page,       // a played match's scorecard or charts
    Toss,
    Match,
    SuperOver,
    Records,  // the player's record book, from a finished season
    Left
  };

  // Where the campaign stands after an action: its toss, its match, its super over, or the hub.
  void Follow();
  // Starts a new season of the side, with its Captain setting.
  void Begin(const NewSeason& start);
  // Opens the hub of the campaign in hand, saving it into the store from now on; a save that
  // fails is said once. A finished season loaded here enters the record book unless it is
  // there already.
  void Open();
  // A season just finished enters the record book beside the save; what goes wrong is said.
  void KeepInBook(bool onlyIfNew);
  // The record book, over the hub; what the bottom row had still to say is said on it.
  Outcome OpenRecords();
  // Runs a campaign action; one that the campaign refuses is said on the bottom row.
  template <typename Action>
  Outcome Try(Action action);

  Outcome OnChoiceKey(const Key& key);
  Outcome OnHubKey(int key);
  Outcome OnFixturesKey(const Key& key);
  // After the match's controls had a key or a click: its menu button records a finished
  // match, or leaves one still on waiting in the hub.
  Outcome AfterMatchInput(Outcome outcome);
  // After a page's controls had a key or a click: back where it was opened from once it is
  // closed.
  Outcome AfterPageInput(Outcome outcome);
  // After the record book had a key or a click: back to the hub once it is closed.
  Outcome AfterRecordsInput(Outcome outcome);
  // The scorecard (or charts) of a played match, on the terminal's pages of a match.
  Outcome OpenPage(int number, Page page);
  // The player's newest played match, or 0.
  int LastPlayed() const;
  Outcome Ignore(std::string message);

  // The choices of the screen shown, and the key that each types.
  std::vector<int> ChoiceKeys() const;
  // The sides to choose from for a new season, and its Captain setting.
  std::vector<sheet::Choice> TeamScreenChoices() const;
  // Whether the saved season on offer is over: its records or a new season, not a yes or no.
  bool OffersFinished() const;
  // The saved season on offer, continued (or its records shown).
  void ContinueSaved();

  // The match's controls press through here; its menu button goes back to the hub.
  void Press(const platform::Button& button) override;
  void Select(const platform::Dropdown& dropdown, int option) override;
  bool CanPlayOut() const override;
  bool StartPlayOut() override;
  bool PlayingOut() const override;
  void StopPlayOut() override;
  CaptainSeat* Captain() override { return seat_.get(); }
  const CaptainSeat* Captain() const override { return seat_.get(); }

  season::SeasonStore store_;
  season::SeasonStore books_;  // the record book beside the season's save
  std::uint64_t nextSeed_;
  std::unique_ptr<season::Campaign> campaign_;
  std::unique_ptr<season::Campaign> saved_;  // the saved season while the player is asked
  std::optional<NewSeason> replaceWith_;     // the season asked for in its place, if any
  season::HubView hub_;
  Screen screen_ = Screen::Competition;
  Screen pageFrom_ = Screen::Hub;  // where a page of a played match goes back to
  session::Competition picked_ = session::Competition::IPL;
  season::CaptainSetting captains_;  // the Captain setting of the next season begun here
  int focus_ = 0;
  int selected_ = 0;    // the fixture selected in the list
  int scroll_ = 0;      // the leaders' first row
  ViewState state_;     // the season's own screens' bottom row and look
  std::string notice_;  // why the saved season could not be offered, until a new one starts
  std::unique_ptr<Controls> match_;           // the match's controls, while it is on
  std::unique_ptr<CaptainSeat> seat_;         // the player's seat in it
  std::unique_ptr<session::Session> played_;  // a played match shown on its pages
  std::unique_ptr<ControlsDoor> pageDoor_;    // where its pages' presses go: nowhere
  std::unique_ptr<Controls> page_;
  std::unique_ptr<RecordsScreen> records_;     // the record book, while it is shown
  season::Step followed_ = season::Step::Hub;  // the campaign's step at the last Follow()
  std::vector<Hit> hits_;
  bool tooSmall_ = false;    // the last draw only asked for a larger terminal
  bool leaveMatch_ = false;  // the match's menu button was pressed: off to the hub
  bool quitAsked_ = false;   // the super over's quit question waits for its answer
  bool dirty_ = true;
  bool stopped_ = false;
  std::uint64_t drawn_ = 0;  // the match's revision at the last draw
  // Who wins from here in the player's match, worked out off the frame as in a single match.
  LiveForecast forecast_;
  std::uint64_t drawnWorm_ = 0;  // the worm's revision at the last draw
  // The hub's title race, worked out on the same thread behind the match's forecasts.
  LiveTitleRace race_;
  // Hands the title races back to the campaign and asks for those still wanted; a race back
  // redraws the hub.
  void UpdateRace();
};

}  // namespace terminal
