#pragma once

#include "platform/Platform.h"
#include "session/Session.h"
