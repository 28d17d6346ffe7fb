// Hard copy: printing (to a printer or a PDF file) and graphic files (DXF, CGM, WMF)
// through the same drawing calls as the screen. A job sends later drawing to its device
// until it ends; the jobs of one print run are the pages of one printed document.
#pragma once
#include <string>

// The print dialog: printer or PDF file, paper and orientation. Read the answer with
// WDialogQuery(4): 1 confirmed, 0 cancelled, or a PDF file that cannot be made (the
// message saying why has been shown). When confirmed, a job starts at once on the chosen
// device, so the next drawing is printed.
void WHardcopyOptions();

// Options, set before a job: 1-4 the picture's width, height, left and top margin on
// the landscape page in points (start values 749, 569, 22, 22); 5 the orientation,
// 1 landscape or 2 portrait.
void IGrHardCopySetting(int option, int value);
// 101-104: options 1-4 as the print dialog left them, to keep between runs.
int IGrHardCopyValue(int item);

// Item 1: the device a file name in IGrHardCopy writes, 8 DXF, 9 CGM, 11 WMF; any other
// driver prints into a PDF file of that name.
void IGrHardCopyDriver(int item, int driver);

// " " starts a job on the device of the print run (the one chosen in the print dialog),
// and does nothing while a job runs; "S" ends the job (the file is written, the page
// ends); any other text starts a job that writes that file. A graphic file replaces an
// existing one only when it is complete, and so does a PDF file when its run ends; a file
// that cannot be written is reported, with the system's reason, and the existing one
// stays (a PDF file that cannot be made at all is reported as its run opens).
void IGrHardCopy(const std::string& action);
// 0 when the graphic file of the last file job was written, -1 when it was not (or the
// job has not ended).
int IGrHardCopyFileStatus();

// Ends the current page of a print job; the next drawing goes on a new page.
void IGrEndPage(const std::string& action = " ");
