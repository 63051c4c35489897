/*
 * Runs a request and turns what it throws into a status and a message: refusals in their own
 * words, other standard exceptions marked internal.
 */
#include "web/api/Calls.h"

namespace web {

int GuardedRun(std::string& error, void (*run)(void* request), void* request) {
  error.clear();
  try {
    run(request);
    return kDone;
  } catch (const session::Refusal& e) {
    error = e.what();
    return kRefused;
  } catch (const season::CampaignError& e) {
    error = e.what();
    return kRefused;
  } catch (const std::exception& e) {
    error = std::string("internal error: ") + e.what();
    return kFault;
  }
}

}  // namespace web
