#pragma once

#include "headless/Stats.h"
