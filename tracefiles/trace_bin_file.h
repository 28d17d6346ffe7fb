// ReadWriteTraceBin: the program's own binary trace file ("Draventhor Binary File",
// .ZTD): a shot's record, its display frame and trace plotting properties as tagged blocks.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "support/graph_frame.h"
#include "tracefiles/trace_record.h"

// The stored part of the trace plotting properties: their first ten 4-byte fields.
constexpr std::size_t kTracePlotParamsStoredBytes = 40;

// mode: "Open" and "RELOAD" read, "Save" writes (abbreviation rules of operation words);
// any other word writes after the file dialog. fileName: in for "RELOAD", out: the name
// used. plotParams: the first 40 bytes of the trace plotting properties. status: 0 after a
// complete read or write; -1 when nothing was done (dialog cancelled, no name, missing or
// unopenable file) and after any failure that was reported.
void ReadWriteTraceBin(TraceRecord& rec, GraphFrame& frame,
                       std::span<unsigned char, kTracePlotParamsStoredBytes> plotParams,
                       const std::string& mode, std::string& fileName, std::int32_t& status);
