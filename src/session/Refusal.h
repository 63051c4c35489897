#pragma once

#include <stdexcept>

namespace session {

// Something a front end asked of the game that it cannot do; the message says why, in the
// words the script driver prints ("button 'bowl' is not visible").
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace session
