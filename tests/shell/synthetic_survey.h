// A small refraction survey made from synthetic travel times: five shots into 24
// geophones 5 m apart over a two-layer earth (500 m/s over 2000 m/s, boundary at 8 m).
// The tests use it as a loaded project; it is also the example survey of the README.
#pragma once
#include <string>

#include "survey/spread.h"

void MakeSyntheticSurvey(Spread& spread, const std::string& name);
