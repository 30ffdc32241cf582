#include "platform/main_loop.h"

int main() { return MainLoopRun(); }
