#include "platform/Platform.h"
#include "tools/member_inits/Forgetful.h"

namespace fixture {

// Makes the component as a scene build does.
void MakeForgetful(platform::Platform& platform) {
  platform.Create("forgetful").AddComponent<Forgetful>();
}

}  // namespace fixture
