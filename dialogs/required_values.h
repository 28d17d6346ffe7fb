// Reals a dialog reads as numbers: an emptied field or cell reads back as the kit's blank
// (1e20), which a velocity, depth or spacing would then use as a value. These checks
// refuse such an OK with a message naming the value, so the caller shows its dialog again.
#pragma once
#include <initializer_list>
#include <string>

struct RequiredReal {
    int field;
    const char* name; // as the dialog labels it
};

// True when value is a number; else tells the user that the value named is empty.
bool ValueGiven(float value, const std::string& name);

// True when every listed real field of the current dialog holds a number; else tells the
// user which one is empty and returns false.
bool RealFieldsFilled(std::initializer_list<RequiredReal> fields);

// True when rows 1..rows of a grid column of the current dialog hold numbers; else names
// the column and the first empty row and returns false.
bool GridColumnFilled(int grid, int column, int rows, const std::string& name);
