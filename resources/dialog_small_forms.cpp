// Small forms of ours that no command opens: check boxes, integer pairs and quadruples
// under a choice, and the size of an image.
#include "resources/dialogs.h"

using namespace SmallFormField;

namespace {

// Appends OK, marked default, and Cancel after the caller's fields, so every form built here ends
// with those two buttons; caption and fields are taken by value and moved into the result.
DialogResource Form(int id, std::string caption, std::vector<FieldResource> fields)
{
    fields.push_back(ButtonField(kButtonOk, "OK").Default());
    fields.push_back(ButtonField(kButtonCancel, "Cancel"));
    return {id, std::move(caption), std::move(fields), 340};
}

} // namespace

std::vector<DialogResource> SmallFormDialogs()
{
    std::vector<DialogResource> d;
    d.push_back(Form(kDlgTwoOptions, "Two Options",
                     {CheckBox(kFirstOption, "First option"), CheckBox(kSecondOption, "Second option")}));
    // The option forms reuse the same check box ids, so this form is the two-option form plus
    // kThirdOption.
    d.push_back(Form(kDlgThreeOptions, "Three Options",
                     {CheckBox(kFirstOption, "First option"), CheckBox(kSecondOption, "Second option"),
                      CheckBox(kThirdOption, "Third option")}));
    d.push_back(Form(kDlgTwoValues, "Two Values",
                     {IntegerField(kFirstValue, "First value:").Initial("0"),
                      IntegerField(kSecondValue, "Second value:").Initial("0")}));
    // The choice enables the values it names and disables the others.
    d.push_back(
        Form(kDlgModeAndFourValues, "Mode and Four Values",
             {RadioButton(kFirstValueOnly, "First value", 1), RadioButton(kSecondValueOnly, "Second value"),
              RadioButton(kThirdAndFourthValues, "Third and fourth values"),
              IntegerField(kFirstValue, "First value:").Initial("0"),
              IntegerField(kSecondValue, "Second value:").Initial("0").State(0),
              IntegerField(kThirdValue, "Third value:").Initial("0").State(0),
              IntegerField(kFourthValue, "Fourth value:").Initial("0").State(0)}));
    // Unlike the four-value form, no value here is given State(0), so both values keep the same
    // state whichever of the four choices is made.
    d.push_back(
        Form(kDlgModeAndTwoValues, "Mode and Two Values",
             {RadioButton(kFirstChoice, "First choice", 1), RadioButton(kSecondChoice, "Second choice"),
              RadioButton(kThirdChoice, "Third choice"), RadioButton(kFourthChoice, "Fourth choice"),
              IntegerField(kFirstValue, "First value:").Initial("0"),
              IntegerField(kSecondValue, "Second value:").Initial("0")}));
    // Box labels that gather the radio buttons into three boxes: format, colours and aspect ratio.
    const std::string format = "Image Format:";
    const std::string colours = "Colours:";
    const std::string aspect = "Aspect Ratio:";
    // Monochrome and 4:3 call NewGroup and the first button of each box is given 1, so each box
    // holds its own choice. The initial 1024 by 768 is itself 4:3, since 1024 / 768 = 1.333 = 4 /
    // 3.
    d.push_back(
        Form(kDlgImageSize, "Image Size",
             {RadioButton(kFormatBmp, "BMP", 1).Box(format), RadioButton(kFormatPcx, "PCX").Box(format),
              RadioButton(kFormatPng, "PNG").Box(format), RadioButton(kFormatJpeg, "JPEG").Box(format),
              RadioButton(kMonochrome, "Monochrome", 1).Box(colours).NewGroup(),
              RadioButton(kSixteenColours, "16 colours").Box(colours),
              RadioButton(kTwoHundredFiftySixColours, "256 colours").Box(colours),
              RadioButton(kTrueColour, "True colour").Box(colours),
              RadioButton(kAspect4By3, "4:3", 1).Box(aspect).NewGroup(),
              RadioButton(kAspect16By9, "16:9").Box(aspect),
              IntegerField(kImageWidth, "Width:").Unit("pixels").Initial("1024"),
              IntegerField(kImageHeight, "Height:").Unit("pixels").Initial("768")}));
    // Six forms, in the order they were pushed; Form gave each one OK and Cancel.
    return d;
}
