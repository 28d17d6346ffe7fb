/*
 * Frees every array of the composite section and of the time/intercept results and clears their
 * valid flags, so their writers store nothing. Also frees the borehole arrays and zeroes NBH.
 */
#include "survey/result_reset.h"

void ReleaseCompositeSection(CompositeSection& s)
{
    for (auto* a : {&s.DDPOS, &s.DDVAVG})
        a->Free();
    for (auto* a : {&s.DDTD, &s.DDDPTH, &s.DDVEL, &s.DDTDE, &s.DDDERR, &s.DDVELE})
        a->Free();
    s.DDNAVG.Free();
    s.DDVALID = false;
}

void ReleaseTimeIntercepts(TimeInterceptResults& t)
{
    t.NVFLAT.Free();
    for (auto* a : {&t.VELFLAT, &t.POSFLAT, &t.POSFIRST, &t.POSLAST, &t.POSC, &t.TDEPTH, &t.DEPTH, &t.FLATT1,
                    &t.FLATT2})
        a->Free();
    t.FlatRowMask.Free();
    t.ResultsValid = false;
}

void ReleaseBoreholes(Spread& spread)
{
    spread.BHPOS.Free();
    spread.BHDEPTH.Free();
    spread.NUMBERBH.Free();
    spread.NBH = 0;
}
