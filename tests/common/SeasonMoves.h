#pragma once

#include "platform/Widgets.h"
#include "season/Campaign.h"
#include "session/Session.h"

namespace testing_support {

// One move of the player's season as a player makes it: a frame and a press of his match
// (next innings, an ad's close, bowl), or the next step where no match is on (the next match,
// bat at the toss, the super over played out, a finished match recorded).
inline void PlayOn(season::Campaign& campaign) {
  switch (campaign.step()) {
    case season::Step::Hub:
      campaign.Next();
      break;
    case season::Step::Toss:
      campaign.CallToss(true);
      break;
    case season::Step::SuperOver:
      if (!campaign.superOver().over) campaign.PlayOutSuperOver();
      campaign.Done();
      break;
    case season::Step::Finished:
      break;
    case season::Step::Playing: {
      session::Session& game = campaign.game();
      if (campaign.MatchOver()) return campaign.Done();
      game.RunFrames(1);
      if (const platform::Button* next = game.NextInnings()) {
        game.Press(*next);
      } else if (const platform::Button* close = game.CloseOverlay()) {
        game.Press(*close);
      } else if (const platform::Button* bowl = game.Bowl()) {
        game.Press(*bowl);
      }
      break;
    }
  }
}

// Plays the match on to its result as a player who presses simulate (or bowl where there is
// none) would; false when no result shows.
inline bool PlayToResult(session::Session& game) {
  for (int frame = 0; frame < 1'000'000 && game.Result() == nullptr; ++frame) {
    game.RunFrames(1);
    if (game.Result() != nullptr) break;
    if (const platform::Button* next = game.NextInnings()) {
      game.Press(*next);
    } else if (const platform::Button* close = game.CloseOverlay()) {
      game.Press(*close);
    } else if (!game.Simulating()) {
      if (const platform::Button* play = game.Simulate() ? game.Simulate() : game.Bowl()) {
        game.Press(*play);
      }
    }
  }
  return game.Result() != nullptr;
}

}  // namespace testing_support
