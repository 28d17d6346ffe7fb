// The progress dialog of trace-file reads and writes: shown for files of more than 100
// traces, its Cancel seen through the interrupt poll once per trace.
#pragma once

#include <chrono>
#include <string>

class TraceProgress {
  public:
    TraceProgress() = default;
    TraceProgress(const TraceProgress&) = delete;
    TraceProgress& operator=(const TraceProgress&) = delete;
    ~TraceProgress() { Finish(); }

    // Shows the dialog with the file name when ntraces is above 100.
    void Start(int ntraces, const std::string& fileName);
    // Before trace i: moves the bar (at most about 20 times a second) and polls; true
    // when the user has pressed Cancel.
    bool Step(int i);
    // Hides the dialog if shown; safe to call more than once.
    void Finish();

    bool Shown() const { return shown_; }

  private:
    static constexpr std::chrono::milliseconds kRepaintInterval{50};

    int ntraces_ = 0;
    bool shown_ = false;
    std::chrono::steady_clock::time_point lastPaint_{};
};
