#pragma once

#include "platform/Random.h"
#include "platform/Widgets.h"
#include "session/Record.h"
#include "terminal/Text.h"
