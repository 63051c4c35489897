#pragma once

#include "match/Game.h"
