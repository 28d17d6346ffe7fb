// Small modal prompts that ask for one value or confirm one question. The prompt line is
// a read-only edit, so a long prompt can still be read whole.
#include "resources/dialogs.h"

using namespace PromptField;

namespace {

FieldResource Prompt()
{
    return TextField(kPrompt, "").State(2);
}

std::vector<FieldResource> OkCancel()
{
    return {ButtonField(kButtonOk, "OK").Default(), ButtonField(kButtonCancel, "Cancel")};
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
    d.push_back(
        Dialog(kDlgGetRealNumber, "Get Floating Point Number", {Prompt(), RealField(kRealValue, "Value:")}));
    d.push_back(Dialog(kDlgGetString, "Get Character String", {Prompt(), TextField(kStringValue, "Text:")}));
    d.push_back(Dialog(kDlgGetInteger, "Get Integer", {Prompt(), SpinField(kIntegerValue, "Value:")}));
    d.push_back(Dialog(kDlgConfirmation, "Confirmation", {TextField(kPrompt, "").State(2).Lines(4)}, 460));
    d.push_back(Dialog(kDlgRemoveTraceRange, "Remove Range of Traces",
                       {SpinField(kFirstTraceToRemove, "First trace to remove:", 1, 2147483647).Value(1),
                        SpinField(kLastTraceToRemove, "Last trace to remove:", 1, 2147483647).Value(1),
                        SpinField(kNumberToRemove, "Number to remove:", 1, 2147483647).Value(1),
                        SpinField(kTraceIncrement, "Trace Increment:", 1, 2147483647).Value(1)}));
    // Two prompts with dialogs of ours: the traces to pad (the total after padding follows
    // the number as either is typed) and a window of traces and samples.
    d.push_back(Dialog(kDlgTracesToPad, "Traces to Pad",
                       {IntegerField(kNumberToPad, "Number of traces to pad:").Initial("0"),
                        IntegerField(kTracesAfterPadding, "Number of traces after padding:").Initial("0")}));
    d.push_back(Dialog(kDlgTraceWindow, "Trace Window",
                       {IntegerField(kFirstTraceInWindow, "First trace:").Range(1, 2147483647).Initial("1"),
                        IntegerField(kLastTraceInWindow, "Last trace:").Range(1, 2147483647).Initial("1"),
                        IntegerField(kWindowSamples, "Window:").Unit("samples").Initial("0"),
                        RealField(kWindowTimeMs, "Window:").Unit("ms").Initial("0.0")}));
    DialogResource overwrite{kDlgFileOverwriteWarning,
                             "File Overwrite Warning",
                             {StaticText("File already exists!"), TextField(kFileName, "").State(2),
                              StaticText("Overwrite existing file?"),
                              ButtonField(kButtonYes, "&Yes").Default(),
                              ButtonField(kYesToAll, "Yes to &All"), ButtonField(kButtonNo, "&No"),
                              ButtonField(kButtonCancel, "Cancel")},
                             420};
    d.push_back(overwrite);
    return d;
}
