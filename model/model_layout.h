// The layout every routine of the model relies on, checked once where a model enters
// the program from a file.
#pragma once
#include <string>

#include "survey/layered_model.h"

// What is wrong with the model's layout, or an empty text when nothing is: bodies of one
// outline length M >= 5 (at least one boundary point and the four closing vertices) lying
// one after another from vertex 1, every array as long as the body and vertex counts
// need, every vertex lock on a vertex of the model, and stations in strictly increasing
// order with room for the four entries after them.
std::string ModelLayoutFault(const LayeredModel& model);
