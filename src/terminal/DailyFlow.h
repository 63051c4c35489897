#pragma once

#include <memory>
#include <string>
#include <vector>

#include "season/CalendarDate.h"
#include "season/DailyPlay.h"
#include "season/SeasonStore.h"
#include "terminal/Canvas.h"
#include "terminal/CaptainSeat.h"
#include "terminal/Controls.h"
#include "terminal/Front.h"
#include "terminal/LiveForecast.h"
#include "terminal/SeasonSheets.h"

namespace terminal {

// The match of the day in the terminal: the situation at the handover with the streak, the
// last four overs of the chase played on the game's own board in Captain mode (the player's
// intents through the board's choices, the computer's side Shrewd), and the result with the
// share line and the streak. The streak's book is kept in the store after every action.
class DailyFlow final : public Front, private ControlsDoor {
 public:
  // `pageAddress` starts the share line's link.
  DailyFlow(const season::CalendarDate& date, season::SeasonStore store, std::string pageAddress,
            LiveForecast::Run forecasts = LiveForecast::Run::OnWorker);
  ~DailyFlow() override;
  DailyFlow(const DailyFlow&) = delete;
  DailyFlow& operator=(const DailyFlow&) = delete;

  void SetLook(bool colours, bool unicode);
  // Works out the forecasts and advice still to come here and now (for a flow made with
  // LiveForecast::Run::ByHand).
  void WorkForecasts();
  // The share line once the match is decided (or the last one decided here, while its replay
  // is on), else "": printed as the program ends, whole, for the player to copy.
  std::string ShareLine() const;

  void RunFrame() override;
  Outcome OnKey(const Key& key) override;
  Outcome OnClick(int row, int col) override;
  Outcome OnWheel(KeyKind way) override;
  bool Changed() const override;
  void Draw(Canvas& canvas) override;

 private:
  enum class Screen { Intro, Match, Result };

  // Opens the date's match with the book as the store has it (a replay once it is played).
  void Open();
  // The board of the match, with its controls and the player's seat.
  void ShowMatch();
  std::vector<sheet::Choice> Choices() const;
  Outcome OnChoiceKey(const Key& key);
  // After the board's controls had a key or a click: its menu button leaves the board, for
  // the result once the match is decided, else for the situation, the match waiting.
  Outcome AfterMatchInput(Outcome outcome);
  Outcome Ignore(std::string message);

  // The board's controls press through here; its menu button leaves the board.
  void Press(const platform::Button& button) override;
  void Select(const platform::Dropdown& dropdown, int option) override;
  bool CanPlayOut() const override;
  bool StartPlayOut() override;
  bool PlayingOut() const override;
  void StopPlayOut() override;
  CaptainSeat* Captain() override { return seat_.get(); }
  const CaptainSeat* Captain() const override { return seat_.get(); }

  season::CalendarDate date_;
  season::SeasonStore store_;
  std::string pageAddress_;
  std::unique_ptr<season::DailyPlay> play_;
  LiveForecast forecast_;
  std::unique_ptr<CaptainSeat> seat_;
  std::unique_ptr<Controls> match_;
  Screen screen_ = Screen::Intro;
  ViewState state_;        // the daily's own screens' bottom row and look
  std::string notice_;     // what the book or the match said as it opened
  std::string lastShare_;  // the share line of the match decided before the replay on
  std::vector<Hit> hits_;
  int focus_ = 0;
  bool tooSmall_ = false;
  bool leaveMatch_ = false;  // the board's menu button was pressed
  bool saidDecided_ = false;
  bool saveFailed_ = false;  // a write of the book failed: said once
  bool dirty_ = true;
  std::uint64_t drawn_ = 0;
  std::uint64_t drawnWorm_ = 0;
};

}  // namespace terminal
