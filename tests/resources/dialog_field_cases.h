// A table row pinning one field of a dialog resource, and the check that loads each
// dialog and compares the field's state and text.
#pragma once
#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"

#include <gtest/gtest.h>
#include <span>
#include <string>

struct FieldCase {
    int dialog;
    int field;
    int state;
    const char* text; // as WDialogGetString reads it; nullptr: not checked
};

inline void ExpectFieldCases(std::span<const FieldCase> cases)
{
    for (const FieldCase& c : cases) {
        WDialogLoad(c.dialog);
        WDialogSelect(c.dialog);
        EXPECT_EQ(KitDialogFieldStateOf(c.field), c.state) << "dialog " << c.dialog << " field " << c.field;
        if (c.text) {
            std::string text = "?";
            WDialogGetString(c.field, text);
            EXPECT_EQ(text, c.text) << "dialog " << c.dialog << " field " << c.field;
        }
        WDialogUnload();
    }
}
