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

}  // namespace testing_support
