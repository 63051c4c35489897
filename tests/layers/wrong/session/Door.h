#pragma once

#include "result/Scorebook.h"
