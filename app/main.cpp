// Kestrail: seismic refraction interpretation.
#include <csignal>

#include "kit/kit_app.h"
#include "shell/main_program.h"

int main(int argc, char** argv)
{
    // Past a file-size limit a write must fail with an error the program reports, not end
    // the program and every unsaved change with it.
    std::signal(SIGXFSZ, SIG_IGN);
    return KitRun(argc, argv, MainProgram);
}
