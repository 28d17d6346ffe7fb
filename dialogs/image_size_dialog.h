// The size and kind of an image of a window, as settings of the main program.
#pragma once

enum ImageAspect : int {
    kImageAspect4By3 = 1,
    kImageAspect16By9 = 2,
};

struct ImageSizeSettings {
    int format = 0;                // 0 BMP, 1 PCX, 2 PNG, 3 JPEG
    int colourBits = 24;           // 1 (or less), 4, 8; any other number is true colour
    int aspect = kImageAspect4By3; // anything but 16:9 counts as 4:3
    int width = 1024;              // pixels
    int height = 768;              // pixels
};

// Width and height in step with the aspect ratio, in whole pixels (the quotient cut).
int ImageHeightForWidth(int width, int aspect);
int ImageWidthForHeight(int height, int aspect);

// Shows the settings; a typed width sets the height to match the aspect, a typed height
// the width, and another aspect fits the height to the width. OK: every setting read back
// (a true-colour choice keeps a true-colour number as it was, else stores 24), status 0.
// Cancel: nothing changes, -1.
void AskImageSize(ImageSizeSettings& settings, int& status);
