#include "app/run/command_line.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv) {
    const int status = velmora::runCommandLine({argv + 1, argv + argc});
#if defined(__SANITIZE_ADDRESS__)
    // Sanitizer builds: leaks are looked for here, while the software GL driver is still
    // loaded. At exit the X display closes first and the driver is unloaded with it; the
    // sanitizer's own check then finds two of its blocks (112 bytes, held by the driver's
    // globals) and reports them from a module it can no longer name, so no suppression can
    // tell them from ours. A leak found here still ends the process with a failure.
    __lsan_do_leak_check();
#endif
    return status;
}
