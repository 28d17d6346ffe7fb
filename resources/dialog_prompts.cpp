// Small modal prompts that ask for one value or confirm one question. The prompt line is
// a read-only edit, so a long prompt can still be read whole.
#include "resources/dialogs.h"

namespace {

FieldResource Prompt()
{
    return TextField(1117, "").State(2);
}

std::vector<FieldResource> OkCancel()
{
    return {ButtonField(1, "OK").Default(), ButtonField(2, "Cancel")};
}

DialogResource Dialog(int id, std::string caption, std::vector<FieldResource> fields, int width = 360)
{
    for (FieldResource& f : OkCancel())
        fields.push_back(f);
    return {id, std::move(caption), std::move(fields), width};
}

} // namespace

std::vector<DialogResource> PromptDialogs()
{
    std::vector<DialogResource> d;
    d.push_back(Dialog(118, "Get Floating Point Number", {Prompt(), RealField(1062, "Value:")}));
    d.push_back(Dialog(201, "Get Character String", {Prompt(), TextField(1136, "Text:")}));
    d.push_back(Dialog(136, "Get Integer", {Prompt(), SpinField(1167, "Value:")}));
    d.push_back(Dialog(182, "Confirmation", {TextField(1117, "").State(2).Lines(4)}, 460));
    d.push_back(Dialog(227, "Remove Range of Traces",
                       {SpinField(1236, "First trace to remove:", 1, 2147483647).Value(1),
                        SpinField(1235, "Last trace to remove:", 1, 2147483647).Value(1),
                        SpinField(1240, "Number to remove:", 1, 2147483647).Value(1),
                        SpinField(1234, "Trace Increment:", 1, 2147483647).Value(1)}));
    DialogResource overwrite{122,
                             "File Overwrite Warning",
                             {StaticText("File already exists!"), TextField(1162, "").State(2),
                              StaticText("Overwrite existing file?"), ButtonField(6, "&Yes").Default(),
                              ButtonField(1163, "Yes to &All"), ButtonField(7, "&No"),
                              ButtonField(2, "Cancel")},
                             420};
    d.push_back(overwrite);
    return d;
}
