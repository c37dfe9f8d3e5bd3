/*
 * Entry point: passes the arguments to spustiProgram and returns its exit code.
 */
#include "app/Spustenie.h"

int main(int argc, char **argv)
{
    return spustiProgram(argc, argv);
}
