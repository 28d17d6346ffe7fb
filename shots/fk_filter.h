// The frequency-wavenumber (f-k) transform of a shot and its inverse with a velocity
// fan filter.
#pragma once
#include "shots/filter_settings.h"
#include "support/farray.h"
#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"
#include "views/trparms.h"

// The transform FKSPECT keeps for FKTRACES: nf x nk complex values (frequency by
// wavenumber, interleaved real and imaginary parts, column by column); nf and nk are the
// smallest powers of two not below the sample and trace counts.
struct FkTransform {
    int nf = 0;
    int nk = 0;
    int mf = 0;
    int mk = 0;
    FArray<float> data;

    bool Exists() const { return data.Allocated(); }
    void Free()
    {
        data.Free();
        nf = nk = mf = mk = 0;
    }
};

// The 2-D transform of the n x traceCount samples (each trace tapered as the trace
// routines do), kept in fk, with dialog "2-D Fourier Transform Progress" showing the
// stages and offering Cancel. power is made nf / 2 x nk: the power of the frequencies 0
// up to one below Nyquist with wavenumber 0 in column nk / 2 + 1 (column c holds
// wavenumber c - 1 - nk / 2), scaled to a peak of 1. status 0, or -1 after Cancel (fk
// then holds no transform) or an allocation failure (reported).
void FKSPECT(const FArray<float, 2>& samples, FArray<float, 2>& power, int n, int traceCount, int taperLength,
             FkTransform& fk, int& status);

// The traces back from the kept transform, with the fan of each direction whose velocity
// is not 0 scaled as params say: the events whose time falls with distance by
// params.Velocity(1), those whose time rises by Velocity(2). output is made n x
// traceCount. dt is the sample interval in ms, spacing the trace spacing. The kept
// transform and params are not changed. status 0, or -1 after Cancel, an allocation
// failure or without a transform (each reported but Cancel).
void FKTRACES(const FkTransform& fk, FArray<float, 2>& output, int n, int traceCount, float dt, float spacing,
              const FkFilterParams& params, int& status);

// The amplitude of the kept transform as a record for display, named "unfiltered": nk
// traces of nf samples (trace c holds column c), sample interval 1000 / (2 dt (nf - 1))
// Hz, no delay, trace c at (c - 1) / (2 spacing (nk - 1)), SAMPMIN and SAMPMAX its
// smallest and largest amplitude; frame is laid out for its lowest nf / 16 frequencies
// (at least one). Nothing is drawn. status 0, or -1 without a transform or room for the
// record (each reported).
void FkAmplitudeRecord(const FkTransform& fk, float dt, float spacing, TraceRecord& display,
                       GraphFrame& frame, TRPARMS& params, int& status);
