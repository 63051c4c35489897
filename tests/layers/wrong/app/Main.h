#pragma once

#include "match/Game.h"
#include "terminal/TerminalApp.h"
