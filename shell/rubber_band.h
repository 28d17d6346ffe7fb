// RubberBand: the mouse gesture in progress (window units 0..9999, y down) and what the
// last hover found under the pointer.
#pragma once
#include <cstdint>
#include <vector>

#include "grm/apparent_velocity.h"
#include "support/graph_frame.h"

// At most one drag is active.
enum class DragMode {
    kNone,
    kLabel,            // a label's box, edge, corner or arrow point
    kApparentVelocity, // an end of a slope/intercept fit
    kFault,
    kVertexCandidate, // button down on a model vertex, not yet moved
    kVertex,
    kLayer, // a whole body moved up or down
};

struct RubberBand {
    bool buttonHeld = false; // a zoom box is shown
    bool shotLine = false;   // a guide line is shown in the shot window
    int anchorX = 0;         // position at button down
    int anchorY = 0;
    int currentX = 0; // last move
    int currentY = 0;
    int releaseX = 0; // position at button up
    int releaseY = 0;
    int button = 0;     // 1 left, 3 right
    int buttonWord = 0; // cleared after each gesture
    int window = 0;     // where the button went down
    std::int64_t downTime = 0;
    std::int64_t upTime = 0;
    DragMode drag = DragMode::kNone;

    // Found by the hover.
    int shot = 0; // the pick under the pointer in the travel-time panel
    int pick = 0;
    int label = 0; // the label under the pointer, its part and handle (see testlab)
    int labelPart = 0;
    int labelHandle = 0;
    GraphFrame labelFrame;
    int fitShot = 0; // the fit-segment end under the pointer
    int fitLayer = 0;
    int fitPair = 0;
    int fitEnd = 0;
    int fault = 0;
    GraphFrame faultFrame;
    int layer = 0; // the model vertex under the pointer
    int vertex = 0;
    int firstVertex = 0;

    // Drawn in exclusive-or, so known until the next redraw wipes them.
    int highlightedShot = 0;
    int highlightedLabel = 0;
    int timeDiffShot = 0; // the Assign Arrivals difference curve shown
    float timeDiffX = 0;

    // The drags' figures.
    bool labelWithoutArrow = false;
    ApparentVelocityLine velocityLine;
    GraphFrame CursorFrame;
    int faultTop = 0; // window y of the fault's panel edges
    int faultBottom = 0;
    std::vector<float> boundaryX; // the dragged body's boundary, shifted with the pointer
    std::vector<float> boundaryZ;
    float lastElevation = 0;
};
