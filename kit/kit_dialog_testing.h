// What tests and the event scripts do in dialogs in place of a person. Qt-free. Each act
// goes to the dialog a person would be looking at: a modal dialog that is up, else the
// current dialog when shown, else the dialog shown last. An act on a field that is
// disabled, hidden or read-only is refused like a click on it would be (-1).
#pragma once
#include <string>

// Presses a push button (Escape = 2; Return = the default button).
int KitDialogUserButton(int button);
// Types a value into a field and leaves it; a drop-down takes a 1-based position, a
// track bar and a tab control a position and a page id.
int KitDialogUserField(int field, const std::string& value);
// Types a value into a grid cell (1-based column and row).
int KitDialogUserCell(int grid, int column, int row, const std::string& value);
int KitDialogUserRadio(int field);
int KitDialogUserCheck(int field, int on);
// Presses a key in the dialog: 27 Escape or 13 Return.
int KitDialogUserKey(int key);

// The state of a field of the current dialog (0-3), -1 for no such field.
int KitDialogFieldStateOf(int field);
// True while a dialog of this id is shown.
bool KitDialogShown(int id);
// Saves the current dialog's image as a PNG file; 0 or -1.
int KitDialogSnapshot(const std::string& pngFile);
// Unloads every dialog.
void KitDialogsReset();
