// Whether a moved vertex has made the model invalid: an outline segment crossing the
// topography, another outline or its own, or a body lying partly inside another. The
// vertex drag and the inversion undo or shorten a move that this reports. The topography
// is the station line, held at the end stations' elevations beyond its ends.
#pragma once
#include "survey/layered_model.h"

// Whether segment a, (xa[0], za[0]) to (xa[1], za[1]), properly crosses segment b.
// Touching at an end or along a line, and parallel segments, never count.
bool SegmentsCross(const float xa[2], const float za[2], const float xb[2], const float zb[2]);

// Whether the segment between vertices u and w crosses a segment of any body outline,
// skipping the segments that end at u or w. The closing segment of ownBody is tested
// only with allClosed.
bool OutlineSegmentCrosses(const LayeredModel& model, int u, int w, int ownBody, bool allClosed);

// Whether the segment (x[0], z[0]) to (x[1], z[1]) crosses the topography or any outline
// segment.
bool SegmentCrossesModel(const LayeredModel& model, const float x[2], const float z[2]);

// Whether either outline segment meeting at vertex v crosses the topography or an
// outline, or v's body now straddles another body (some of its vertices inside it and
// some outside). openBody 0 treats every outline as closed; otherwise that body's closing
// segment is not tested. False for a vertex outside the model.
bool CheckVertexCrossing(const LayeredModel& model, int v, int openBody);
