#include "core/InningsCounts.h"

#include "core/Tags.h"
#include "platform/Platform.h"

namespace cricket {

const InningsCounts* InningsInChargeOn(const platform::GameObject& scorer) {
  // Asked by every card as it starts: the scorer carries the controllers alone, so no cast
  // needs to look at what a component is.
  for (const auto& component : scorer.components()) {
    const auto* innings = static_cast<const InningsCounts*>(component.get());
    if (innings->InCharge()) return innings;
  }
  return nullptr;
}

const InningsCounts* InningsInCharge(const platform::Platform& platform) {
  const platform::GameObject* scorer = platform.FindWithTag(tagid::kScorer);
  return scorer != nullptr ? InningsInChargeOn(*scorer) : nullptr;
}

bool SecondInningsOnScorer(const platform::Platform& platform) {
  const InningsCounts* innings = InningsInCharge(platform);
  return innings != nullptr && innings->secondInnings;
}

}  // namespace cricket
