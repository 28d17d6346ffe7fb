// The layer tools' questions: which layer to delete, how many boundary points to
// resample to.
#pragma once

// Dialog 156 "Add Layer": position (replaced by last when outside 1..last) in a spin of
// range 1..last, velocity and thickness. OK (taken only with both reals given): all three
// read back; Cancel: position := 0.
void AskAddLayer(int& position, int last, float& velocity, float& thickness);

// Dialog 147 "Split Layer": layer (replaced by count when outside 1..count) in a spin of
// range 1..count. OK: layer := the answer, cancelled false; Cancel: layer := 0, cancelled
// true.
void AskSplitLayer(int& layer, int count, bool& cancelled);

// Dialog 154 "Delete Layer": layer (replaced by count when outside 1..count) in a spin of
// range 1..count. OK: layer := the answer; Cancel: layer := 0.
void AskDeleteLayer(int& layer, int count);

// Dialog 149 "Resample Layers": points in a spin of range 2..100000. OK: points := the
// answer; Cancel leaves points as they were.
void AskResampleLayers(int& points);
