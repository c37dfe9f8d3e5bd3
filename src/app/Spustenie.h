#pragma once

// The program's start-up sequence and event loop; returns the exit code.
int spustiProgram(int argc, char **argv);
