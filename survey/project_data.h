// The objects a project file holds, and the services of higher subsystems a load needs.
#pragma once
#include <functional>
#include <string>

#include "support/graph_frame.h"
#include "survey/composite_section.h"
#include "survey/grm_section_grid.h"
#include "survey/label_table.h"
#include "survey/layered_model.h"
#include "survey/spread.h"
#include "survey/time_intercept_results.h"

// Routines of the views and of the model that a load calls; the survey library cannot
// link them, so the main program hands them in.
struct ProjectFileServices {
    // Rescales the velocity frame's axis to the section's velocities (after "DDVEL").
    std::function<void(GraphFrame& velocityFrame, const CompositeSection& section)> scaleVelocityAxis;
    // Builds the model's stations from the survey (a loaded project without stations).
    std::function<void(Spread& spread, LayeredModel& model)> buildStationTable;
    // What is wrong with the loaded model's layout; empty when nothing is. A model that
    // fails is refused with the load, since every model routine trusts its layout.
    std::function<std::string(const LayeredModel& model)> checkModelLayout;
};

// The project objects: the Spread, the model, the interpretation results, six graph
// frames, the section grid and the labels. The main program owns one for the whole run
// and loads every new project into it; the project file stores and restores all of it.
struct ProjectData {
    Spread spread;
    LayeredModel model;
    TimeInterceptResults timeIntercepts;
    CompositeSection composite;
    CompositeSection averaged;
    GraphFrame timeDepthFrame;
    GraphFrame depthFrame;
    GraphFrame elevationFrame;
    GraphFrame travelTimeFrame;
    GraphFrame velocityFrame;
    GraphFrame modelFrame;
    GrmSectionGrid grid;
    LabelTable labels;
};
