// File > Export's DXF, CGM and WMF Graphics File, for any window that draws a view: the
// file is asked for, and the drawing goes through the kit's hard-copy driver into it.
#pragma once
#include <functional>

enum class GraphicExport {
    Cancelled, // nothing asked for (an unknown command), the dialog cancelled or a blank name
    Written,
    Failed, // the file could not be written; the message is shown
};

// command: kCmdDxfGraphicsFile, kCmdCgmGraphicsFile or kCmdWmfGraphicsFile. draw() runs
// with the hard copy started into a file beside the target, which replaces the target
// only once the drawing is complete: a failed write leaves an existing file as it was.
// The busy cursor is on from the start of the drawing; the caller redraws its screen and
// resets the cursor.
GraphicExport ExportGraphicFile(int command, const std::function<void()>& draw);
