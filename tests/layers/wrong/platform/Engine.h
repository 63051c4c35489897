#pragma once

#include "match/Tags.h"
