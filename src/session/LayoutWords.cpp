/*
 * Gives the session's own names the values of the match scenes' words, so that a user of the
 * session header needs no cricket header. A view copies a pointer and a length, not the letters,
 * so the text itself stays with the cricket constant.
 */
#include "session/LayoutWords.h"

#include "core/Tags.h"
#include "match/SceneLayout.h"

namespace session::layout {
const std::string_view kTitle = cricket::layout::kTitle;
const std::string_view kMenu = cricket::layout::kMenu;
const std::string_view kSelection = cricket::layout::kSelection;
const std::string_view kHeader = cricket::layout::kHeader;
const std::string_view kTimeline = cricket::layout::kTimeline;
const std::string_view kSituation = cricket::layout::kSituation;
const std::string_view kBattingCard = cricket::layout::kBattingCard;
const std::string_view kBatterRow = cricket::layout::kBatterRow;
const std::string_view kBowlingCard = cricket::layout::kBowlingCard;
const std::string_view kBowlerRow = cricket::layout::kBowlerRow;
const std::string_view kResult = cricket::layout::kResult;
const std::string_view kButtons = cricket::layout::kButtons;
const std::string_view kFooter = cricket::layout::kFooter;
const std::string_view kBanner = cricket::layout::kBanner;
const std::string_view kOverlay = cricket::layout::kOverlay;

// Taken from the tags, not the layout words: it marks one card and says nothing of how children
// are drawn.
const std::string_view kCurrentBowlerTag = cricket::tag::kCurrentBowler;
}  // namespace session::layout
