// PrintSelection: what File > Print prints, as the print selection dialog left it. The
// owner keeps it for the next print.
#pragma once

struct PrintSelection {
    bool grmDepths = false;
    bool grmTimeDepths = false;
    bool timeInterceptDepths = false;
    bool timeInterceptTimeDepths = false;
    bool graphic = false;
    bool dataListing = false;
    bool shotParameters = false;
    bool anyTable = false; // the OR of the six table choices
};
