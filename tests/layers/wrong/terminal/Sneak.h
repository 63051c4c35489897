#pragma once

#include "../platform/DebugLog.h"
#include "session/platform/Random.h"
