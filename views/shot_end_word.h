// Where a shot lies relative to the geophones that recorded it.
#pragma once
#include <string>

// "Left End", "Left Off-End", "Right End", "Right Off-End" or "Interior", blank-padded to
// 20 characters. g1 and g2 are the shot's first and last receiver in either order; a
// shot counts as off-end from 3.5 units beyond the nearer end. A blank (> 1e10) or
// non-finite position gives 20 blanks.
std::string ShotEndWord(float shot, float g1, float g2);

// The same place as one letter: 'A' left end, 'C' left off-end, 'B' right end, 'D' right
// off-end, 'E' interior. Unlike ShotEndWord, g1 is taken as the left end and g2 as the
// right one without ordering them. A blank or non-finite position gives ' '.
char ShotEndCode(float shot, float g1, float g2);
