// File > Export's DXF, CGM and WMF Graphics File, for any window that draws a view: the
// file is asked for, and the drawing goes through the kit's hard-copy driver into it.
#pragma once
#include <functional>

enum class GraphicExport {
    Cancelled, // nothing asked for (an unknown command), the dialog cancelled or a blank name
    Written,
    Failed, // the file could not be written; the kit has said why
};

// command: kCmdDxfGraphicsFile, kCmdCgmGraphicsFile or kCmdWmfGraphicsFile. draw() runs
// with the hard copy started into the chosen file; the kit replaces an existing file only
// with a complete one, so a failed write leaves it as it was.
// The busy cursor is on from the start of the drawing; the caller redraws its screen and
// resets the cursor.
GraphicExport ExportGraphicFile(int command, const std::function<void()>& draw);
