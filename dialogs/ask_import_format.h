// The Create Spread wizard's first page: what to import and the survey's length unit.
#pragma once
#include <string>

// Dialog 139 with the kind's radio button (1-6) and the unit of the caption checked; the
// kind without an import (4) is greyed. Next stores the kind, writes "(ft)" or "(m)"
// into the caption, adds 1 to step and sets status 0; Cancel sets status -1.
void AskImportFormat(int& kind, int& step, std::string& unitCaption, int& status);
