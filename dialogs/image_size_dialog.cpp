/*
 * Runs the image-size dialog over an ImageSizeSettings and keeps its width and height in step with
 * the chosen aspect while it is up. The semi-modeless callback remembers the last width, height
 * and aspect it saw, so on each event it can tell which one the user changed and recompute the
 * other size. OK reads format, colour depth, aspect and size back into the settings.
 * ImageHeightForWidth and ImageWidthForHeight hold the aspect arithmetic, and the callback uses
 * them.
 */
#include "dialogs/image_size_dialog.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "dialogs/exit_buttons.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "tracefiles/real_to_int.h"

using namespace SmallFormField;

namespace {

// kFormats is indexed by settings.format 0..3, and kColours by ColourChoice, in radio-button
// order.
constexpr std::array<int, 4> kFormats = {kFormatBmp, kFormatPcx, kFormatPng, kFormatJpeg};
constexpr std::array<int, 4> kColours = {kMonochrome, kSixteenColours, kTwoHundredFiftySixColours,
                                         kTrueColour};
// Only the first three colour buttons have a bit count here; the fourth, true colour, has none and
// is reached by ColourChoice's fallback.
constexpr std::array<int, 3> kColourBits = {1, 4, 8};
constexpr int kTrueColourBits = 24;

// A typed size may be as large as the field holds, so the product is taken wide.
int Scaled(int value, int times, int over)
{
    // The product is formed in 64 bits, so a large typed width times 16 cannot overflow int, and
    // integer division cuts the quotient: width 1000 at 16:9 gives 9000 / 16 = 562.
    return SaturateToInt<int>(static_cast<double>(static_cast<std::int64_t>(value) * times / over));
}

// Bits below 2 pick monochrome (0), 4 picks 1 and 8 picks 2; any other number, such as 24 or 32,
// picks the last button, true colour.
std::size_t ColourChoice(int bits)
{
    if (bits < 2)
        return 0;
    const auto* at = std::find(kColourBits.begin(), kColourBits.end(), bits);
    return at == kColourBits.end() ? kColours.size() - 1 : static_cast<std::size_t>(at - kColourBits.begin());
}

// The radio position, 1 or 2, is returned as the aspect itself, which lines up with
// kImageAspect4By3 = 1 and kImageAspect16By9 = 2.
int Aspect()
{
    int position = 1;
    WDialogGetRadioButton(kAspect4By3, position);
    return position;
}

} // namespace

int ImageHeightForWidth(int width, int aspect)
{
    return aspect == kImageAspect16By9 ? Scaled(width, 9, 16) : Scaled(width, 3, 4);
}

int ImageWidthForHeight(int height, int aspect)
{
    return aspect == kImageAspect16By9 ? Scaled(height, 16, 9) : Scaled(height, 4, 3);
}

void AskImageSize(ImageSizeSettings& settings, int& status)
{
    WDialogLoad(kDlgImageSize);
    // The clamp keeps an out-of-range format from indexing past kFormats: -1 shows BMP and 7 shows
    // JPEG.
    WDialogPutRadioButton(kFormats[static_cast<std::size_t>(std::clamp(settings.format, 0, 3))]);
    WDialogPutRadioButton(kColours[ColourChoice(settings.colourBits)]);
    WDialogPutRadioButton(settings.aspect == kImageAspect16By9 ? kAspect16By9 : kAspect4By3);
    WDialogPutInteger(kImageWidth, settings.width);
    WDialogPutInteger(kImageHeight, settings.height);
    // Only a size that really changed moves the other one: passing through a field
    // leaves a pair that the user set apart.
    int width = settings.width;
    int height = settings.height;
    // Any aspect other than 16:9 is normalised to 1 so that it matches what Aspect() reads, and
    // the first event does not count as an aspect change.
    int aspect = settings.aspect == kImageAspect16By9 ? kImageAspect16By9 : kImageAspect4By3;
    const int button = RunSemiModelessForm(kDlgImageSize, [&](const EventRecord&) {
        int typedWidth = width;
        int typedHeight = height;
        WDialogGetInteger(kImageWidth, typedWidth);
        WDialogGetInteger(kImageHeight, typedHeight);
        const int chosen = Aspect();
        // A width change or an aspect change takes precedence over a height change: at 4:3, typing
        // width 1280 sets the height to 960, and switching to 16:9 with width 1024 sets it to 576.
        if (typedWidth != width || chosen != aspect) {
            typedHeight = ImageHeightForWidth(typedWidth, chosen);
            WDialogPutInteger(kImageHeight, typedHeight);
        } else if (typedHeight != height) {
            typedWidth = ImageWidthForHeight(typedHeight, chosen);
            WDialogPutInteger(kImageWidth, typedWidth);
        }
        // The callback records what the fields now show, so the next event compares against these
        // values.
        width = typedWidth;
        height = typedHeight;
        aspect = chosen;
    });
    status = -1;
    if (button != kButtonOk)
        return;
    int position = 1;
    WDialogGetRadioButton(kFormatBmp, position);
    // Radio positions 1..4 become formats 0..3.
    settings.format = position - 1;
    WDialogGetRadioButton(kMonochrome, position);
    const std::size_t colour = static_cast<std::size_t>(position - 1);
    // Positions 1..3 store 1, 4 or 8. True colour keeps a stored number that already means true
    // colour (32 stays 32); otherwise it stores 24.
    if (colour < kColourBits.size())
        settings.colourBits = kColourBits[colour];
    else if (ColourChoice(settings.colourBits) != colour)
        settings.colourBits = kTrueColourBits;
    settings.aspect = Aspect();
    // Width and height are read straight from the fields, which already hold the callback's last
    // adjustment.
    WDialogGetInteger(kImageWidth, settings.width);
    WDialogGetInteger(kImageHeight, settings.height);
    status = 0;
}
