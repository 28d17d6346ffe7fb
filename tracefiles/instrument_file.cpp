// Opening, failing and closing of the instrument readers' files.
#include "tracefiles/instrument_file.h"

#include "support/binary_file.h"
#include "support/message_boxes.h"

// A negative handle marks a failed open. status must outlive the object, since Fail writes through
// it.
InstrumentFile::InstrumentFile(const std::string& fileName, std::int32_t& status)
    : handle_(BinOpenRead(fileName)), status_(status)
{
}

InstrumentFile::~InstrumentFile()
{
    Close();
}

void InstrumentFile::Fail(const std::string& message)
{
    if (!message.empty())
        ShowInfo(message);
    // Close leaves handle_ at -1, so the destructor's later Close does nothing more.
    Close();
    status_ = -1;
}

void InstrumentFile::Close()
{
    if (handle_ >= 0)
        BinClose(handle_);
    handle_ = -1;
}
