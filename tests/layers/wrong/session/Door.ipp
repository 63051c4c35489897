#include "result/Scorebook.h"
