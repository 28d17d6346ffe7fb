// Geophone positions regenerated from the first one and a spacing rule.
#pragma once

// Shows the layout dialog and, on OK, regenerates positions 2..n of inline from
// inline[0]: kind 1 a constant spacing, 2 a symmetric tapered spread (spacings from both
// ends towards the centre), 3 an asymmetric one (spacings from the start on); the last
// spacing of the taper table repeats as needed. spacing and kind are the caller's to
// keep: kind changes as soon as a radio button is clicked (also when cancelled), spacing
// on an accepted constant rule. The taper table is kept here for every caller; the
// constant rule empties it. offline is not used. Cancel, a taper table without a complete
// first row, or n below 2 leave the positions as they were.
void CreateGeophoneLayout(int n, float* inline_, const float* offline, float& spacing, int& kind);
