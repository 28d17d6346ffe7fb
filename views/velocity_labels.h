// Labels on the graph views: a text in a box at a world position of one view, with an
// optional arrow to a world point. They live in the LabelTable; the view numbers are 1
// for the travel-time plot and 3 to 6 for the model display modes.
#pragma once
#include <string>

#include "support/graph_frame.h"
#include "survey/label_table.h"
#include "views/graph_settings.h"

// Every label of the view in the label colour.
void DrawVelLabels(LabelTable& labels, int view, GraphFrame& frame, const GraphSettings& settings);

// Label `index` (1-based). Normal: white box, text fitted into it, arrow, in the current
// colour. outline: the box and arrow in XOR, as while the label is dragged; drawing the
// outline twice removes it. Makes HILAB positive and blanks unprintable characters.
void DrawVelLabel(LabelTable& labels, int index, bool outline, GraphFrame& frame);

// A velocity label ("  1500 m/S") centred at the mouse position (window units, y down)
// in the frame of view `view`; unitCaption "(ft)" writes ft/S. Says "Too many labels"
// and adds nothing when the table is full.
void AddVelLabel(LabelTable& labels, int view, float velocity, int ix, int iy, const GraphFrame& frame,
                 const std::string& unitCaption);

// Hit test of a mouse position (window units) against the labels of view `view`: on
// entry index and distance are the best candidate so far (index 0, distance in page
// units); a nearer part wins. part/handle: 0/0 the label, 0/2 a left or right side,
// 0/-2 a lower or upper side, 0/1 or 0/-1 a corner, -1/0 the arrow point. Each
// selection copies the frame into frameCopy. Nothing while labels are not shown.
void testlab(LabelTable& labels, int& index, float& distance, int ix, int iy, const GraphFrame& frame,
             GraphFrame& frameCopy, int& part, int& handle, int view, const GraphSettings& settings);

// Removes label `index`, closing up the table, and sets index to 0; nothing for an index
// outside 1..count.
void DeleteVelLabel(LabelTable& labels, int& index);
