/*
 * Joins the choice table and three captaincy rules into one text, with a newline added between
 * parts.
 */
#include "session/CaptainHelp.h"

#include "session/Advice.h"
#include "session/Captains.h"
#include "session/Choices.h"
#include "session/Shrewd.h"

namespace session {

std::string CaptainHelp() {
  return ChoiceTableText() + "\n" + SteadyRule() + "\n" + std::string(AdviceRule()) + "\n" +
         std::string(ShrewdRule());
}

}  // namespace session
