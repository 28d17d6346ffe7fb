/*
 * Runs the View Properties dialog. ChooseLayout, or EditGRMViewProperties directly, picks the
 * dialog, its three axis pages, the caption strings and the fill settings shown, and
 * RunViewProperties drives it. Each AxisPage fills one page's fields from a GraphFrame axis, a
 * caption, a label height and a label offset, and reads them back; FillFields does the same for
 * the fill settings below the pages. On Apply or OK every required value is checked before
 * anything is written. Then the pages, captions and fill are stored, the axis lengths are rescaled
 * to keep their totals, and the data frame's x axis is copied into the section frame.
 */
#include "dialogs/view_properties.h"

#include <array>
#include <cstdint>
#include <string>

#include "dialogs/check_box_fields.h"
#include "dialogs/required_values.h"
#include "dialogs/shown_values.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_events.h"
#include "resources/dialog_ids.h"
#include "support/plot_frame_copies.h"
#include "views/display_modes.h"

using namespace ViewPropertyField;

namespace {

constexpr float kCmPerInch = 2.54f;
// Sizes above this count as an emptied field: ShowSize blanks the field, and Mirror passes them on
// without converting them.
constexpr float kBlankAbove = 1e10f;
constexpr char kAxisFormat[] = "(F11.1)";
constexpr char kSizeFormat[] = "(F7.3)";
constexpr char kFillFormat[] = "(F7.1)";

// The fill settings below the pages, which differ by dialog.
enum Below : int { kNone = 0, kRange = 1, kReverse = 2, kThickness = 4, kArc = 8, kAllBelow = 15 };

// Field ids of one axis page, one set per entry of kPageIds. The label size and the label offset
// each have an inch field and a centimetre field.
struct PageIds {
    int caption, heightIn, heightCm, offsetIn, offsetCm, divisions, start, step, minor;
};

// Page 1 the data axis, page 2 the section axis, page 3 the station axis.
constexpr PageIds kPageIds[3] = {
    {kPage1AxisLabel, kPage1LabelSizeIn, kPage1LabelSizeCm, kPage1LabelOffsetIn, kPage1LabelOffsetCm,
     kPage1MajorDivisions, kPage1AxisStart, kPage1AxisStep, kPage1MinorDivisions},
    {kPage2AxisLabel, kPage2LabelSizeIn, kPage2LabelSizeCm, kPage2LabelOffsetIn, kPage2LabelOffsetCm,
     kPage2MajorDivisions, kPage2AxisStart, kPage2AxisStep, kPage2MinorDivisions},
    {kPage3AxisLabel, kPage3LabelSizeIn, kPage3LabelSizeCm, kPage3LabelOffsetIn, kPage3LabelOffsetCm,
     kPage3MajorDivisions, kPage3AxisStart, kPage3AxisStep, kPage3MinorDivisions}};

// The entries of AxisLabelStyle's heights and offsets that each page edits.
constexpr int kHeightOfPage[3] = {4, 0, 3};
constexpr int kOffsetOfPage[3] = {5, 0, 4};

// Page name for the missing-value messages. Any page id not listed, kDlgStationAxisPage among
// them, gives "Station".
const char* PageName(int page)
{
    switch (page) {
    case kDlgTimeDepthAxisPage:
        return "Time Depth";
    case kDlgTravelTimeAxisPage:
        return "Travel Time";
    case kDlgDepthAxisPage:
        return "Depth";
    case kDlgElevationAxisPage:
        return "Elevation";
    case kDlgVelocityAxisPage:
        return "Velocity";
    default:
        return "Station";
    }
}

// One axis of a frame, as a page edits it.
struct AxisRef {
    float& start;
    float& step;
    std::int32_t& intervals;
    std::int32_t& minor;
};

// Binds the x axis's start, step, interval count and minor count by reference, so a page's Read
// writes straight into the frame.
AxisRef XAxis(GraphFrame& f)
{
    return {f.XSTART, f.XSTEP, f.NXINT, f.NXMINOR};
}

AxisRef YAxis(GraphFrame& f)
{
    return {f.YSTART, f.YSTEP, f.NYINT, f.NYMINOR};
}

// Reads a caption, cut to kAxisCaptionBytes and stripped of trailing blanks. An all-blank field
// gives an empty string, because find_last_not_of returns npos and npos + 1 wraps to 0.
std::string CaptionOf(int field)
{
    std::string text;
    WDialogGetString(field, text);
    text = text.substr(0, kAxisCaptionBytes);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A size shown in one unit, put into the other unit's field; an emptied one empties it.
void ShowSize(ShownReal& shown, int field, float value)
{
    if (value > kBlankAbove)
        WDialogPutString(field, "");
    else
        shown.Put(field, value, kSizeFormat);
}

// One axis page of the open dialog. Values the user leaves untouched come back exactly as
// stored, not rounded to the decimals shown.
class AxisPage {
  public:
    // Must run before the other members, as it stores the field ids they use. name_ builds
    // messages such as "Label Size on the Depth page".
    void Put(const PageIds& ids, int page, AxisRef axis, const std::string& caption, float height,
             float offset)
    {
        ids_ = ids;
        name_ = std::string(" on the ") + PageName(page) + " page";
        WDialogPutString(ids.caption, caption);
        // Both units are filled from the one inch value, so they show the same size.
        ShowSizes(height, offset);
        WDialogPutInteger(ids.divisions, axis.intervals);
        start_.Put(ids.start, axis.start, kAxisFormat);
        step_.Put(ids.step, axis.step, kAxisFormat);
        WDialogPutInteger(ids.minor, axis.minor);
    }

    // The fields of the chosen unit enabled, the other unit's disabled.
    void ShowUnit(bool inches) const
    {
        for (int field : {ids_.heightIn, ids_.offsetIn})
            WDialogFieldState(field, inches ? 1 : 0);
        for (int field : {ids_.heightCm, ids_.offsetCm})
            WDialogFieldState(field, inches ? 0 : 1);
    }

    // Checks the four real fields, taking the sizes from the unit now chosen. The && chain stops
    // at the first missing value, so no later value is checked.
    bool Filled(bool inches) const
    {
        const ShownReal& height = inches ? heightIn_ : heightCm_;
        const ShownReal& offset = inches ? offsetIn_ : offsetCm_;
        return ValueGiven(start_.Get(), "starting at" + name_) &&
               ValueGiven(step_.Get(), "Incrementing in" + name_) &&
               ValueGiven(height.Get(), "Label Size" + name_) &&
               ValueGiven(offset.Get(), "Label Offset" + name_);
    }

    // Called only after Filled returned true, so every real field it reads holds a value.
    void Read(bool inches, AxisRef axis, std::string& caption, float& height, float& offset)
    {
        caption = CaptionOf(ids_.caption);
        axis.start = start_.Get();
        axis.step = step_.Get();
        // An inch value is read as it is. A centimetre field is converted only if typed in, so an
        // untouched one keeps the stored inch value rather than one rebuilt from three shown
        // decimals: 0.123 in shows as 0.312 cm, which would come back as about 0.1228 in.
        if (inches) {
            height = heightIn_.Get();
            offset = offsetIn_.Get();
        } else {
            if (heightCm_.Typed())
                height = heightCm_.Get() / kCmPerInch;
            if (offsetCm_.Typed())
                offset = offsetCm_.Get() / kCmPerInch;
        }
        // Shows the new sizes in both units so the inch and centimetre fields agree after Apply.
        ShowSizes(height, offset);
        // Divisions pass through an int that starts at the stored count, as the kit reads integers
        // into int.
        int n = axis.intervals;
        WDialogGetInteger(ids_.divisions, n);
        axis.intervals = n;
        n = axis.minor;
        WDialogGetInteger(ids_.minor, n);
        axis.minor = n;
        // Shown again so the values held by ShownReal match what was stored, ready for the next
        // Apply.
        start_.Put(ids_.start, axis.start, kAxisFormat);
        step_.Put(ids_.step, axis.step, kAxisFormat);
    }

    // A size typed in one unit shown in the other at once; false when the field is not
    // one of this page's sizes.
    bool Mirror(int field)
    {
        ShownReal* other = nullptr;
        int otherField = 0;
        bool toInches = false;
        if (field == ids_.heightIn) {
            other = &heightCm_;
            otherField = ids_.heightCm;
        } else if (field == ids_.offsetIn) {
            other = &offsetCm_;
            otherField = ids_.offsetCm;
        } else if (field == ids_.heightCm) {
            other = &heightIn_;
            otherField = ids_.heightIn;
            toInches = true;
        } else if (field == ids_.offsetCm) {
            other = &offsetIn_;
            otherField = ids_.offsetIn;
            toInches = true;
        } else {
            return false;
        }
        // Converts from the typed unit: 1 typed in inches shows 2.540 cm, and 2.54 typed in
        // centimetres shows 1.000 in. A value above kBlankAbove goes on unconverted, so ShowSize
        // blanks the other field.
        float value = 0;
        WDialogGetReal(field, value);
        if (value <= kBlankAbove)
            value = toInches ? value / kCmPerInch : value * kCmPerInch;
        ShowSize(*other, otherField, value);
        return true;
    }

  private:
    void ShowSizes(float height, float offset)
    {
        heightIn_.Put(ids_.heightIn, height, kSizeFormat);
        heightCm_.Put(ids_.heightCm, height * kCmPerInch, kSizeFormat);
        offsetIn_.Put(ids_.offsetIn, offset, kSizeFormat);
        offsetCm_.Put(ids_.offsetCm, offset * kCmPerInch, kSizeFormat);
    }

    PageIds ids_{};
    std::string name_;
    // The remembered values of the six real fields, each shown through Put and read back through
    // Get.
    ShownReal start_, step_, heightIn_, heightCm_, offsetIn_, offsetCm_;
};

// The dialog chosen for a view and what it edits.
struct Layout {
    int dialog = 0;
    // Page ids, used only for messages. The third page is the station axis in every layout built
    // here.
    int pages[3] = {0, 0, kDlgStationAxisPage};
    // All three must be set, because RunViewProperties dereferences each one.
    std::string* captions[3] = {nullptr, nullptr, nullptr}; // the axes' captions
    // Bits of Below naming the fill fields the dialog has.
    int below = kNone;
    // When false, the Apply field is left alone and a press of it is ignored.
    bool apply = true;
};

// What the dialog writes into. second and third may be null; they receive only the x axis, and
// only on OK.
struct Targets {
    GraphFrame& section;
    GraphFrame* second;
    GraphFrame* third;
    GraphFrame& data;
    AxisLabelStyle& labels;
    SectionFillStyle* fill; // null: the fields below the pages are left alone
    // Dereferenced whenever fill is set, so it must then be non-null too.
    VelColorRange* velRange;
};

// The fill settings below the pages, as far as the dialog has them.
class FillFields {
  public:
    // Shows only the settings whose bits are in below, and keeps below so Filled and Read touch
    // the same fields.
    void Put(int below, const SectionFillStyle& fill, const VelColorRange& range)
    {
        below_ = below;
        if (below & kRange) {
            low_.Put(kVelocityColorFillRange, range.low, kFillFormat);
            high_.Put(kVelocityColorFillRangeEnd, range.high, kFillFormat);
        }
        if (below & kReverse)
            WDialogPutCheckBox(kReverseColorSequence, fill.LBlueToRed ? 1 : 0);
        if (below & kThickness)
            thickness_.Put(kFillThicknessPercent, fill.FillThick, kFillFormat);
        if (below & kArc)
            arc_.Put(kArcAngleRange, fill.ArcAng, kFillFormat);
    }

    // The reverse check box needs no check since it always holds a state. Each other setting is
    // required only if the dialog shows it.
    bool Filled() const
    {
        return (!(below_ & kRange) || (ValueGiven(low_.Get(), "Velocity Color Fill Range") &&
                                       ValueGiven(high_.Get(), "Velocity Color Fill Range"))) &&
               (!(below_ & kThickness) || ValueGiven(thickness_.Get(), "Fill Thickness (%)")) &&
               (!(below_ & kArc) || ValueGiven(arc_.Get(), "Arc Angle Range"));
    }

    // Runs after Filled, then shows the values again through Put so the remembered values match
    // what was stored.
    void Read(SectionFillStyle& fill, VelColorRange& range)
    {
        if (below_ & kReverse) {
            int checked = 0;
            WDialogGetCheckBox(kReverseColorSequence, checked);
            fill.LBlueToRed = checked != 0;
        }
        if (below_ & kRange) {
            range.low = low_.Get();
            range.high = high_.Get();
        }
        if (below_ & kThickness)
            fill.FillThick = thickness_.Get();
        if (below_ & kArc)
            fill.ArcAng = arc_.Get();
        Put(below_, fill, range);
    }

  private:
    int below_ = kNone;
    ShownReal low_, high_, thickness_, arc_;
};

bool IsUnitField(int field)
{
    return field == kInches || field == kCentimetres;
}

// Drives the dialog until OK or Cancel. inches is read and written through, so the unit chosen
// carries over to the next opening.
void RunViewProperties(const Layout& layout, Targets t, bool& inches, ViewPropertiesMemory& memory,
                       const std::function<void()>& repaint, int& status)
{
    const int dialog = layout.dialog;
    // The frames Cancel puts back, refreshed after each Apply.
    GraphFrame savedSection = t.section;
    GraphFrame savedData = t.data;
    // Each axis keeps its length on the page whatever its new number of divisions.
    const float totalX = static_cast<float>(t.data.NXINT) * t.data.XLEN;
    const float totalY = static_cast<float>(t.data.NYINT) * t.data.YLEN;
    const float totalSection = static_cast<float>(t.section.NYINT) * t.section.YLEN;
    // Captions are edited in copies and written back only once every value is given.
    std::string work[3] = {*layout.captions[0], *layout.captions[1], *layout.captions[2]};
    // Page 1 edits the data frame's y axis, page 2 the section frame's y axis and page 3 the data
    // frame's x axis, in kPageIds order.
    AxisRef axes[3] = {YAxis(t.data), YAxis(t.section), XAxis(t.data)};

    WDialogLoad(dialog);
    AxisPage pages[3];
    for (int i = 0; i < 3; ++i)
        pages[i].Put(kPageIds[i], layout.pages[i], axes[i], work[i], t.labels.heights[kHeightOfPage[i]],
                     t.labels.offsets[kOffsetOfPage[i]]);
    FillFields fill;
    if (t.fill)
        fill.Put(layout.below, *t.fill, *t.velRange);
    WDialogShow(memory.x, memory.y, 0, 3);
    // Field-change events are on only while the dialog is up; they are turned off again before it
    // hides.
    WEventTypeEnable(FieldChanged, true);
    // Apply starts disabled and is enabled by the first edit.
    if (layout.apply)
        WDialogFieldState(kApply, 0);
    WDialogPutRadioButton(inches ? kInches : kCentimetres);
    for (const AxisPage& page : pages)
        page.ShowUnit(inches);

    int lastEntered = 0;
    for (;;) {
        int type = 0;
        EventRecord event;
        WEventWait(type, event);
        // Redraw requests are met at once without touching the dialog.
        if (type == Expose) {
            repaint();
            continue;
        }
        // Reselected so the field calls that follow address this dialog.
        WDialogSelect(dialog);
        if (type == FieldChanged && event.win == dialog) {
            // A value1 that is not positive means the change belongs to the field entered before,
            // which the previous event named in value2.
            const int field = event.value1 > 0 ? event.value1 : lastEntered;
            lastEntered = event.value2;
            // Switching units only enables the other unit's fields; Mirror has already kept the
            // values of both units in step.
            if (IsUnitField(field)) {
                inches = field == kInches;
                WDialogPutRadioButton(field);
                for (const AxisPage& page : pages)
                    page.ShowUnit(inches);
            } else if (field != kAxisTabs) {
                for (AxisPage& page : pages)
                    if (page.Mirror(field))
                        break;
                if (layout.apply)
                    WDialogFieldState(kApply, 1);
            }
            continue;
        }
        // Only button presses in this dialog are handled.
        if (type != PushButton || event.value2 != dialog)
            continue;
        const int button = event.value1;
        if (button == kButtonCancel) {
            t.section = savedSection;
            t.data = savedData;
            status = -1;
            break;
        }
        // Any other button, or Apply when the layout has none, is ignored.
        if (button != kButtonOk && !(button == kApply && layout.apply))
            continue;
        // The radio group gives 1 for inches. It is read again here rather than taken from the
        // events.
        int unit = 2;
        WDialogGetRadioButton(kInches, unit);
        inches = unit == 1;
        // All values are checked before anything is written, so a missing one leaves the dialog
        // open and the targets unchanged.
        bool filled = !t.fill || fill.Filled();
        for (const AxisPage& page : pages)
            filled = filled && page.Filled(inches);
        if (!filled)
            continue;
        WDialogSelect(dialog);
        if (t.fill)
            fill.Read(*t.fill, *t.velRange);
        // The pages must be read before the lengths below are rescaled, because the rescaling uses
        // their new divisions.
        for (int i = 0; i < 3; ++i)
            pages[i].Read(inches, axes[i], work[i], t.labels.heights[kHeightOfPage[i]],
                          t.labels.offsets[kOffsetOfPage[i]]);
        for (int i = 0; i < 3; ++i)
            *layout.captions[i] = work[i];
        t.data.XLEN = totalX / static_cast<float>(t.data.NXINT);
        t.data.YLEN = totalY / static_cast<float>(t.data.NYINT);
        t.section.YLEN = totalSection / static_cast<float>(t.section.NYINT);
        // The section frame takes the data frame's x axis on Apply too; the other two section
        // frames get it only on OK.
        CopyXAxis(t.section, t.data);
        if (button == kButtonOk) {
            if (t.second)
                CopyXAxis(*t.second, t.data);
            if (t.third)
                CopyXAxis(*t.third, t.data);
            status = 0;
            break;
        }
        // After Apply, the window is redrawn, OK takes the focus, Apply waits for the next edit,
        // and the applied frames become what Cancel restores.
        repaint();
        WDialogSelect(dialog);
        WDialogSetField(kButtonOk);
        WDialogFieldState(kApply, 0);
        savedSection = t.section;
        savedData = t.data;
    }
    WEventTypeEnable(FieldChanged, false);
    WDialogSelect(dialog);
    // The position is queried before hiding, so the next opening shows the dialog there.
    memory.x = WDialogQuery(6);
    memory.y = WDialogQuery(7);
    WDialogHide();
}

// The dialog, its pages and the captions they edit for a view of the main window (mode
// 0) or of the GRM window's sections (1 to 6).
Layout ChooseLayout(int IDataDisplay, int IModelDisplay, int grmMode, AxisCaptions& c)
{
    // Velocity pages are used for every GRM mode and for the main window's velocity data displays;
    // otherwise the pages are for travel time.
    Layout layout;
    const bool velocity = grmMode != 0 || IDataDisplay >= kDataVelocity;
    layout.pages[0] = velocity ? kDlgVelocityAxisPage : kDlgTravelTimeAxisPage;
    layout.captions[0] = velocity ? &c.CLVELO : &c.CLTIME;
    layout.captions[2] = &c.CLDIST;
    // The section shown: 1 time depth, 2 depth, 3 elevation. The main window's 2-D model
    // (and no model view at all) takes the elevation layout.
    int section = 3;
    // GRM modes 1 to 6 map to sections 1, 2, 3, 1, 2, 3. For example, mode 5 gives (5 - 1) % 3 + 1
    // = 2, the depth section.
    if (grmMode != 0)
        section = (grmMode - 1) % 3 + 1;
    else if (IModelDisplay == kModelGrmTimeDepth)
        section = 1;
    else if (IModelDisplay == kModelGrmDepth)
        section = 2;
    switch (section) {
    case 1:
        layout.dialog = velocity ? kDlgViewVelocityTimeDepth : kDlgViewTravelTimeTimeDepth;
        layout.pages[1] = kDlgTimeDepthAxisPage;
        layout.captions[1] = &c.CLTDEPTH;
        // The velocity time-depth dialog shows range, thickness and arc (bits 13); the travel-time
        // dialogs show all four settings (15).
        layout.below = velocity ? (kRange | kThickness | kArc) : kAllBelow;
        break;
    case 2:
        layout.dialog = velocity ? kDlgViewVelocityDepth : kDlgViewTravelTimeDepth;
        layout.pages[1] = kDlgDepthAxisPage;
        layout.captions[1] = &c.CLDEPTH;
        // The velocity depth and elevation dialogs have only the arc setting.
        layout.below = velocity ? kArc : kAllBelow;
        break;
    default:
        layout.dialog = velocity ? kDlgViewVelocityElevation : kDlgViewTravelTimeElevation;
        layout.pages[1] = kDlgElevationAxisPage;
        layout.captions[1] = &c.CLELEV;
        layout.below = velocity ? kArc : kAllBelow;
        break;
    }
    return layout;
}

} // namespace

void EditViewProperties(const ViewPropertiesFrames& frames, const ViewPropertiesStyle& style,
                        int IDataDisplay, int IModelDisplay, int grmMode, ViewPropertiesMemory& memory,
                        const std::function<void()>& repaint, int& status)
{
    // Fill settings are edited only in the main window. For GRM modes fill stays null, so the
    // fields below the pages are left alone whatever bits the layout holds.
    const Layout layout = ChooseLayout(IDataDisplay, IModelDisplay, grmMode, style.captions);
    const bool main = grmMode == 0;
    Targets targets{frames.section,
                    &frames.second,
                    &frames.third,
                    frames.data,
                    style.labels,
                    main ? &style.fill : nullptr,
                    main ? &style.velRange : nullptr};
    // memory.inches is the unit flag this entry point carries from one opening to the next.
    RunViewProperties(layout, targets, memory.inches, memory, repaint, status);
}

// Uses a fixed layout: the travel-time page over the time-depth page, the station page third, no
// Apply and no fill settings. The travel-time frame acts as the data frame, so the time-depth
// frame takes its x axis.
void EditGRMViewProperties(GraphFrame& timeDepthFrame, GraphFrame& travelTimeFrame, AxisCaptions& captions,
                           AxisLabelStyle& labels, ViewPropertiesMemory& memory,
                           const std::function<void()>& repaint, int& status)
{
    Layout layout;
    layout.dialog = kDlgGrmViewProperties;
    layout.pages[0] = kDlgTravelTimeAxisPage;
    layout.pages[1] = kDlgTimeDepthAxisPage;
    layout.captions[0] = &captions.CLTIME;
    layout.captions[1] = &captions.CLTDEPTH;
    layout.captions[2] = &captions.CLDIST;
    layout.apply = false;
    Targets targets{timeDepthFrame, nullptr, nullptr, travelTimeFrame, labels, nullptr, nullptr};
    RunViewProperties(layout, targets, memory.grmInches, memory, repaint, status);
}
