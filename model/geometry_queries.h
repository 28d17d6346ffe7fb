// Geometry queries of the LayeredModel: how its bodies nest, and which body and outline
// neighbours a vertex has.
#pragma once
#include "survey/layered_model.h"

// Recomputes ILEVL (1 + the bodies that contain the body) and INCLBD (the innermost of
// them, 0 for none) of every body; changed tells whether any INCLBD changed. Vertices
// on the other body's outline or twins of its vertices touch it and count as inside, so
// twin bodies contain each other.
void SetBodyLevels(LayeredModel& model, bool& changed);

// The first body holding vertex v and v's place in its outline (1 = IV1); both 0 when
// no body holds v.
void VertexBody(const LayeredModel& model, int v, int& position, int& body);

// The neighbours of vertex v in its closed outline, wrapping at IV1 and IV2. body is a
// hint: kept when it is a body holding v, otherwise replaced by the first body holding
// v. All of previous, next and body are 0 when no body holds v.
void VertexNeighbours(const LayeredModel& model, int& previous, int v, int& next, int& body);
