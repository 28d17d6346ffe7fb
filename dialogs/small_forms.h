// Small forms that no command opens: two or three check boxes, two integers, and a choice
// with the integers it goes with. OK reads every value back with status 0; Cancel gives
// -1 and changes nothing.
#pragma once

void AskTwoOptions(bool& first, bool& second, int& status);

void AskThreeOptions(bool& first, bool& second, bool& third, int& status);

void AskTwoValues(int& first, int& second, int& status);

// mode 1 (or less) enables the first value, 2 the second and 3 (or more) the third and
// fourth; the others are disabled, and follow the choice as the user changes it. OK: mode
// 1 to 3 and all four values.
void AskModeAndFourValues(int& mode, int& first, int& second, int& third, int& fourth, int& status);

// mode 1 (or less) to 4 (or more) checks one of four choices. OK: mode 1 to 4 and both values.
void AskModeAndTwoValues(int& mode, int& first, int& second, int& status);
