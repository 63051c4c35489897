  #  include "platform/Recycler.h"
