// The GRM window's three child windows: the Shot Pair window, the X-Y Analysis window with
// its modeless dialog "X-Y Analysis", and the Reassignment (shot portion) window. Each
// opens where the user last left it (in the state he left it in), is only raised when it
// is already open, and records its placement when raised or closed; the Shot Pair
// window's status bar and menu states say which segment it shows.
#pragma once
#include "grm/grm_host.h"
#include "grm/grm_window_state.h"

// Window titles.
inline constexpr char kShotPairTitle[] = "Soldanet Limited GRM Shot Pair";
inline constexpr char kXYAnalysisTitle[] = "Soldanet Limited GRM X-Y Analysis";
inline constexpr char kReassignmentTitle[] = "Soldanet Limited GRM Reassignment";
// What status-bar part 5 of the Shot Pair window invites.
inline constexpr char kShotPairHint[] = "Click on curve to display original shot data";

// Opens or raises each window and leaves it current; the first window of a run that
// shows the key hint (unless the main window already has).
void OpenShotPairWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places);
void OpenPortionWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places);
// A value as the X-Y Analysis dialog shows it: 0..10, NaN as 0.
float ClampedXYAnalysisValue(float value);
// The same for the X-Y Analysis window and its dialog, which then shows the three values
// clamped to 0..10 (written back): the X-Y value and range in station spacings, the
// separation in per cent; spacing is the station spacing.
void OpenXYAnalysisWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places, float& xyValue,
                          float& xyRange, float& separation, float spacing);
// Puts the three values, clamped to 0..10 and written back, into the selected dialog
// "X-Y Analysis": track bars in tenths, "Normalized" fields in spacings, "Value" fields
// in distance units.
void PutXYAnalysisValues(float& xyValue, float& xyRange, float& separation, float spacing);

// Record the placement (the dialog's position too), close the window (the dialog and
// field-change events with it) and mark it closed; nothing for a closed window.
void CloseShotPairWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places);
void CloseXYAnalysisWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places);
void ClosePortionWindow(GrmSubWindows& windows, const GrmSubWindowPlaces& places);

// The Shot Pair window's status bar and menu for the segment shown: Next and Previous
// Segment enabled as available, Toggle Mask checked when masked, X-Y Analysis enabled
// only for an X-Y of 0 or more (a time/intercept segment has none: pass -1), the X-Y and
// reciprocal time shown when not negative. Leaves the X-Y Analysis window current when it
// is open (its Next and Previous set alike), else the Shot Pair window.
void ShowShotPairStatus(const GrmSubWindows& windows, int segment, int layer, bool nextAvailable,
                        bool previousAvailable, bool masked, float xyValue, float recipTime);
