// A source file of the session may play the game itself.
#include "session/Door.h"

#include "result/Scorebook.h"
