// Kestrail: seismic refraction interpretation.
#include "kit/kit_app.h"
#include "shell/main_program.h"

int main(int argc, char** argv)
{
    return KitRun(argc, argv, MainProgram);
}
