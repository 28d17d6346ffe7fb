// The GRM travel-time file (*.GRM): one block per shot with the shot's position and
// elevation and a line per pick. Written from the Spread; read into a new Spread and a new
// station table.
#pragma once
#include <string>
#include <string_view>

#include "support/text_file.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/survey_plan.h"

class ReplacementTextFile;

// mode "Read" or "Write" (abbreviations of either case). Asks for the file, in write mode
// whether to overwrite it. status 0, or -1 when nothing was chosen or the read or write
// failed; a failed read leaves the Spread and the model as they were. synthetic: write
// SYNTIMES instead of TRTIMES. A read sets the plan's geophone count (when one is given).
void GrmFileIO(Spread& spread, LayeredModel& model, std::string_view mode, int& status, bool synthetic,
               SurveyPlan* plan = nullptr);

// The write and read behind the dialogs; messages are shown; 0 or -1.
int WriteGrmFile(const std::string& path, const Spread& spread, const LayeredModel& model, bool synthetic);
int ReadGrmFile(const std::string& path, Spread& spread, LayeredModel& model, SurveyPlan& plan);

// Writes a data line per pick with a time (blank times are left out) and the closing
// empty line; lineCounter counts the lines written. 0, or -1 on a failed write.
int WriteGrmBlock(ReplacementTextFile& file, const LayeredModel& model, const float* positions,
                  const float* times, int n, int& lineCounter);

// As WriteGrmBlock, for the picks at lower to upper (both included) only.
int WriteTrimmedGrmBlock(ReplacementTextFile& file, const LayeredModel& model, const float* positions,
                         const float* times, int n, int& lineCounter, float lower, float upper);

// Dialog 223 asks for the two distances, the save dialog for the file; the hidden shots'
// measured picks between the distances are written, each shot numbered by its position in
// the Spread. status 0, or -1 after Cancel, distances out of order, no file chosen or a
// failed write (the old file then stays).
void ExportTrimmedGrm(const Spread& spread, const LayeredModel& model, int& status);
// The write behind it; 0, or -1 after a message.
int WriteTrimmedGrmFile(const std::string& path, const Spread& spread, const LayeredModel& model, float lower,
                        float upper);

// Reads one block's data lines up to its empty line or the end of the file. count: in
// the capacity, out the picks stored. state: in the line counter; out the number of the
// line that ended the block, 0 when the file ended it, -1 after " DATA ARRAY FULL AT
// LINE ". A triple with a word that is no number is left out; badLine receives the first
// such line's number (0 for none) and badWord its word.
void ReadGrmBlock(LineFile& file, float* positions, float* times, float* elevations, int& count, int& state,
                  int& badLine, std::string& badWord);
