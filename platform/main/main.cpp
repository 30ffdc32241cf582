// The program's entry: the main state loop, then the process ends with the
// loop's status (0 after a normal quit).
#include "platform/main/main_loop.h"
#include "platform/os.h"

int main() { OsExit(MainLoopRun()); }
