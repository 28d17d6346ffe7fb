// Dialogs loaded from resources by id, their fields by numeric id.
#pragma once
#include <string>
#include <vector>

void WDialogLoad(int id);
void WDialogLoad(int resource, int id); // load resource under another identifier
// The same, with a window (0 main, >0 child) the dialog stays on top of.
void WDialogLoad(int resource, int id, int ownerWindow);
void WDialogSelect(int id);
// x, y -1 = the default place; modes 1 modal, 2 modeless, 3 semi-modeless. A modal dialog
// returns when one of its push buttons is pressed (Escape and the close box press 2,
// Return the default button) and is then hidden; WDialogQuery(1) tells which.
void WDialogShow(int x, int y, int focusField, int mode);
void WDialogHide();
void WDialogUnload();
void WDialogTitle(const std::string& title);

// Codes: 1 exit button of the last modal dialog, 4 answer of the last common dialog
// (1 confirmed, 2 No, 0 cancelled), 6 and 7 the dialog's position.
int WDialogQuery(int code);

// 0 disabled, 1 enabled, 2 read-only, 3 hidden.
void WDialogFieldState(int field, int state);
// Moves the keyboard focus to a field.
void WDialogSetField(int field);

// Text fields, and the texts of labels, check boxes, radios and buttons.
void WDialogPutString(int field, const std::string& text);
void WDialogGetString(int field, std::string& text);

// Reals through a Fortran edit descriptor ("(F9.3)", "(1PG11.4)"); an empty format means
// the field's own. Reading takes the text shown: an empty field gives the blank value.
void WDialogPutReal(int field, float value, const std::string& format = "");
void WDialogGetReal(int field, float& value);
void WDialogRangeReal(int field, float lo, float hi);

// Plain and spin integer fields. A value outside the field's range is refused: the
// field keeps what it showed. An empty plain field gives the blank value.
void WDialogPutInteger(int field, int value);
void WDialogGetInteger(int field, int& value);
void WDialogRangeInteger(int field, int lo, int hi);

// Values that empty numeric fields and grid cells read as (the kit starts with 9999999
// and 1.0E20).
void WDialogBlankValues(int integerBlank, float realBlank);

void WDialogPutCheckBox(int field, int state); // 1 checked, 0 clear
void WDialogGetCheckBox(int field, int& state);

// Checks this radio and clears the rest of its group.
void WDialogPutRadioButton(int field);
// 1-based position of the checked radio of the group that holds field; 0 when none.
void WDialogGetRadioButton(int field, int& position);

void WDialogPutTrackBar(int field, int value);
void WDialogGetTrackBar(int field, int& value);
void WDialogRangeTrackBar(int field, int lo, int hi);

void WDialogRangeProgressBar(int field, int lo, int hi);
void WDialogPutProgressBar(int field, int value);

// Drop-down lists: the 1-based position, and with options the list's entries.
void WDialogPutOption(int field, int position, const std::vector<std::string>& options = {});
void WDialogGetOption(int field, int& position);

// Tab controls: the current page, named by its page dialog's id.
void WDialogSetTab(int field, int page);
void WDialogGetTab(int field, int& page);

// Set by the common dialogs so that WDialogQuery(4) reports their answer.
void KitSetCommonDialogAnswer(int answer);
