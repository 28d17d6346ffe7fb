// Choices the exchange files remember for the rest of the run (not INI settings).
#pragma once

struct ExchangeRunState {
    bool grmOverwrite = false; // the last answer to "FILE EXISTS - OVERWRITE?" of the GRM export
};

// The run's one state record.
ExchangeRunState& ExchangeState();
// Back to the values of a fresh run.
void ResetExchangeState();
