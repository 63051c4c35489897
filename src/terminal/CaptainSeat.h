#pragma once

#include <optional>
#include <string>

#include "session/Session.h"
#include "terminal/CaptainBoard.h"
#include "terminal/LiveForecast.h"

namespace terminal {

// What came of a key or a click on one of Captain mode's controls: whether the game took it,
// and the bottom row's words for it (what it did, or why it was refused).
struct CaptainAnswer {
  bool taken = false;
  std::string message;
};

// The player's seat in Captain mode for one match's session at the terminal: what the board
// shows of the choices, with the advice the forecast's worker has back for the match as it
// stands, the setting on the team selection where it offers one, and the keys and clicks that
// choose, all through the session's desk.
class CaptainSeat {
 public:
  // `offersSetting`: the team selection shows the setting (the single matches; a season's
  // setting is made as it starts). Both must outlive the seat.
  CaptainSeat(session::Session& game, const LiveForecast& forecast, bool offersSetting);

  // The choices on the board while an innings is in play with Captain mode on, else nothing.
  std::optional<CaptainBoard> Board() const;
  // The setting while the team selection shows and offers it, else nothing.
  std::optional<CaptainSetting> Setting() const;

  // A key of one of the controls shown: an option, the next over's bowler, or a setting;
  // nothing when the key is none of theirs here.
  std::optional<CaptainAnswer> OnKey(int key);
  // A click on a bowler's row of the card: he is held for the next over, or let go when he
  // already is.
  CaptainAnswer PickBowler(int card);

 private:
  CaptainAnswer Choose(const KeyedOption& keyed, const CaptainBoard& board);
  // Holds the next bowler after the one held, going round the cards who may bowl it and the
  // dice.
  CaptainAnswer NextBowler(const CaptainBoard& board);
  CaptainAnswer Hold(int card);
  // Why no bowler can be held now.
  CaptainAnswer NoPick() const;

  session::Session& game_;
  const LiveForecast& forecast_;
  bool offersSetting_;
};

}  // namespace terminal
