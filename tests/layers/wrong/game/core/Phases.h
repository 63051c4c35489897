#pragma once

#include "core/Tags.h"
#include "innings/Scoring.h"
