/*
 * Writes a shot's record back to its own trace file, picking the writer from the shot's trace
 * kind. The path is first resolved against the project folder. SEG-2 output gets 32-bit float
 * samples and SEG-Y output gets segyFormat. The third kind goes through ReadWriteTraceBin with the
 * plot parameters passed in as raw bytes. Any other kind only gets a message.
 */
#include "shots/save_shot_traces.h"

#include <array>
#include <cstring>
#include <string>

#include "dialogs/trace_output_params.h"
#include "support/message_boxes.h"
#include "survey/trace_file_path.h"
#include "tracefiles/seg2_writer.h"
#include "tracefiles/segy_writer.h"
#include "tracefiles/trace_bin_file.h"

void SaveShotTraces(TraceRecord& record, const SpreadShot& shot, const std::string& projectFolder,
                    GraphFrame& frame, const TRPARMS& params, std::int32_t segyFormat,
                    const TraceFilePrompts& prompts)
{
    std::string path = TraceFileAt(shot.tracePath, projectFolder);
    switch (shot.traceKind) {
    case kTraceSeg2:
        SEG2OUT(record, path, false, kSampleFloat32, false, false);
        break;
    case kTraceSegy: {
        bool headerFailed = false;
        SEGYOUT(record, path, segyFormat, true, true, headerFailed, prompts);
        break;
    }
    case kTraceZtd: {
        int status = 0;
        std::array<unsigned char, kTracePlotParamsStoredBytes> plot{};
        // The first kTracePlotParamsStoredBytes bytes of params are copied as they lie in memory,
        // since the binary writer takes the plot settings as a byte block.
        std::memcpy(plot.data(), &params, plot.size());
        ReadWriteTraceBin(record, frame, plot, "SAVE", path, status);
        break;
    }
    default:
        ShowInfo(kOnlyTheseTraceFilesSaved);
        break;
    }
}
