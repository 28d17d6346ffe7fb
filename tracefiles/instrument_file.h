// An instrument trace file open for reading (read-only, so write-protected files and
// media can be read), with the failure path that every instrument reader shares.
#pragma once
#include <cstdint>
#include <string>

class InstrumentFile {
  public:
    // Opens the file; IsOpen() tells whether that worked. status is the reader's own,
    // which Fail() sets.
    InstrumentFile(const std::string& fileName, std::int32_t& status);
    ~InstrumentFile();
    InstrumentFile(const InstrumentFile&) = delete;
    InstrumentFile& operator=(const InstrumentFile&) = delete;

    bool IsOpen() const { return handle_ >= 0; }
    int Handle() const { return handle_; }

    // Shows the message (nothing when it is empty), closes the file and sets status -1.
    void Fail(const std::string& message);
    void Close();

  private:
    int handle_ = -1;
    std::int32_t& status_;
};
