#include "platform/main_loop.h"

int MainLoopRun() { return 0; }  // placeholder until the state loop lands
