// Which of a few names lie in a folder, for callers that ask about the same folder file
// after file (the pick files beside each shot record of a line).
#pragma once
#include <span>
#include <string>

// The index of the first of names (file names without a folder) present in folder, as
// IOsPathPresent would find folder/name; -1 when none is. A folder unchanged since it was
// last listed is answered from that listing with one look at the folder instead of one
// per name.
int IOsFirstPresentIn(const std::string& folder, std::span<const std::string> names);
