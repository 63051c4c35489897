#pragma once

#include "cards/Batter.h"
