// The program's main state loop.
#pragma once

int MainLoopRun();  // runs the whole program; returns the process exit code
