// ProjectFileIO: loads and saves a whole project (the Spread, the model, the
// interpretation results, six graph frames, the section grid and the labels) as one
// tagged block file with the magic "Kestrail" (extension KVQ).
#pragma once
#include <string>

#include "survey/project_data.h"

// How a call ended. Only Ok changed the project (a load that fails after the file's
// "MAINHEAD" block has replaced part of it, as the message says).
enum class ProjectFileOutcome {
    Ok,
    Cancelled,  // the file dialog was cancelled or no file was named
    NotProject, // the chosen file is not a project file
    Failed,     // missing, unreadable, damaged or unwritable file; a message was shown
};

// MainStatus after a call: 0 after Ok, else -1.
inline int MainStatusAfter(ProjectFileOutcome outcome)
{
    return outcome == ProjectFileOutcome::Ok ? 0 : -1;
}

// mode: "LOAD", "RELOAD", "OPEN", "SAVEAS" (capitals required, the rest may be left out
// as MatchKeyword allows); any other word saves. projectPath: in, the file for LOAD and
// the file SAVE writes when it still holds the project of that name; out, after every
// successful load or save, the full path of the file. lastFile receives the project name
// after a successful load or save. services: the routines of higher folders a load calls.
// traceFolder: the full path of the folder the shots' relative trace paths are read from
// (TraceFileAt). A save into another folder (ProjectFileFolder: through a link, the
// folder of the file the link names) rewrites them to name the same files from there
// (TracePathFrom), in the file and in the project alike; a save that fails leaves
// them as they were. Blank: every path is saved as it stands.
ProjectFileOutcome ProjectFileIO(ProjectData& project, const std::string& mode, std::string& projectPath,
                                 std::string& lastFile, const ProjectFileServices& services,
                                 const std::string& traceFolder = {});
