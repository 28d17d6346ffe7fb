// Axis titles of the sections: captions in the 40-character caption field with "(m)"
// turned into the survey's unit, placed beside the tick labels.
#pragma once
#include <string>

#include "support/graph_frame.h"
#include "views/graph_settings.h"

constexpr int kCaptionField = 40;

// The caption blank-padded to the field with every "(m)" replaced by the trimmed unit
// caption (left alone when the unit caption is blank).
std::string CaptionField(const std::string& caption, const std::string& unitLabel);

// Which of the sections' two title layouts: the elevation and model frames sit their
// titles at fixed distances from the labels.
enum class TitleLayout { Section, Elevation };

// The y title on the sides whose labels are on, centred at half the height, and the
// distance title under the bottom labels; the y caption is drawn as given.
void DrawSectionTitles(const std::string& yCaption, TitleLayout layout, const GraphFrame& frame,
                       const GraphSettings& settings);
