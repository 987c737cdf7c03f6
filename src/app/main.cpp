/*
 * Hands control to startUp, whose result becomes the process's exit code.
 */
#include "app/start_up.h"

int main() { return velmora::startUp(); }
