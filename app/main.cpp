// Kestrail: seismic refraction interpretation.
#include "kit/kit_app.h"

int main(int argc, char** argv)
{
    return KitRun(argc, argv, [] { return 0; });
}
