// Find Shot Records: re-homes the trace file of one shot, or of every shot, after the
// files have been moved to another folder. Only the folder part of the paths changes.
#pragma once
#include <string>

#include "survey/spread.h"

// The user's last choice, proposed again by the next repair of the run.
struct ShotFolderChoice {
    std::string newFolder; // blank at start
    int scope = 1;         // 1 this file only, 2 all files
};

// Shows dialog 224 for shot k (1-based) and applies the new folder on OK. status: 0 after
// OK, -1 after Cancel; not written when no dialog is shown (k outside 1..shot count, or
// a path with no folder part).
void FindShotRecords(Spread& spread, int k, ShotFolderChoice& choice, int& status);

// Position (1-based) of the separator that ends the folder part of a path: the last "\"
// or "/" among characters 2 to length - 1; 0 when there is none.
int ShotFolderEnd(const std::string& path);
