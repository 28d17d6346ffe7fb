// File > Transfer Synthetic to Data: the forward model's times become the observed
// picks, with optional Gaussian noise, for testing an interpretation on known data.
#pragma once
#include "shell/main_state.h"

// Refuses unless every shot's synthetic times are current; asks for the noise amplitude
// (ms, kept for the run); Cancel changes nothing. The results made from the old picks are
// discarded and the project is marked unsaved.
void TransferSyntheticToData(MainState& state);
