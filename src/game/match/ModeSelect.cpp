/*
 * Loads the scene behind each menu choice, and clears a match's tagged objects away before leaving
 * it.
 */
#include "match/ModeSelect.h"

#include "core/Tags.h"
#include "platform/Platform.h"

namespace cricket {

void ModeSelect::TestSelect() { platform().LoadScene(scene::kTest); }
void ModeSelect::T20Select() { platform().LoadScene(scene::kT20); }
void ModeSelect::ODISelect() { platform().LoadScene(scene::kODI); }
void ModeSelect::BBLSelect() { platform().LoadScene(scene::kBBL); }
void ModeSelect::IPLSelect() { platform().LoadScene(scene::kIPL); }

// Either object may be absent, as when no match has begun, so each is destroyed only if found.
void EndMatch(platform::Platform& p, std::string_view next) {
  if (auto* winner = p.FindWithTag(tagid::kWinner)) p.Destroy(*winner);
  if (auto* umpire = p.FindWithTag(tagid::kUmpire)) p.Destroy(*umpire);
  p.LoadScene(next);
}

void ModeSelect::GameModeSelect() { EndMatch(platform()); }

}  // namespace cricket
