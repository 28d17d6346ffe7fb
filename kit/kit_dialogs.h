// Dialogs loaded from resources by id, their fields by numeric id.
#pragma once
#include <string>

void WDialogLoad(int id);
void WDialogLoad(int resource, int id); // load resource under another identifier
void WDialogSelect(int id);
// x, y -1 = the default place; modes 1 modal, 2 modeless, 3 semi-modeless.
void WDialogShow(int x, int y, int focusField, int mode);
void WDialogHide();
void WDialogUnload();

// Codes: 1 exit button of the last modal dialog, 4 answer of the last common dialog
// (1 confirmed, 2 No, 0 cancelled), 6 and 7 the dialog's position.
int WDialogQuery(int code);

void WDialogPutString(int field, const std::string& text);
void WDialogGetString(int field, std::string& text);
void WDialogRangeProgressBar(int field, int lo, int hi);
void WDialogPutProgressBar(int field, int value);

// Set by the common dialogs so that WDialogQuery(4) reports their answer.
void KitSetCommonDialogAnswer(int answer);
