#include "app/run/command_line.h"

int main(int argc, char** argv) { return velmora::runCommandLine({argv + 1, argv + argc}); }
