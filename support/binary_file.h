// Binary files over the kit's handles: raw bytes as they lie in memory, results as
// shortfalls (bytes requested minus bytes done; 0 = complete).
#pragma once
#include <cstdint>
#include <string>

int BinOpenRead(const std::string& name);                     // handle, -1 on failure
int BinOpenRead(const std::string& name, std::int64_t& size); // and the size at the open
int BinOpenNew(const std::string& name);                      // create or replace
int BinOpenUpdate(const std::string& name);                   // read and write an existing file
int BinClose(int handle);                                     // always 0

// Buffered files, for formats read or written from start to end in many small pieces:
// the same calls work on their handles, which answer as the file's own would, but the
// bytes go to and from the file through one fixed buffer, a run of them per system call.
// Reads the file; -1 on failure.
int BinOpenReadBuffered(const std::string& name);
// The next n bytes of a buffered read handle (n at most 64 KB) where they lie in its
// buffer, the position moved past them: for the many small, fixed-size pieces of a
// format (block headers), read in place. Valid until the next call on the handle.
// nullptr, with the position unchanged, when the file holds fewer or for other handles.
const char* BinReadView(int handle, std::int64_t n);
// Creates or replaces the file; what is written reaches it when the buffer is full and at
// BinFlush (or BinClose). -1 on failure.
int BinOpenNewBuffered(const std::string& name);
// Buffered writing into a new file the caller opened and keeps (a ReplacementFile's
// working file): BinFlush and BinClose store what is left but leave the file open.
int BinOpenBufferedOn(int handle);
// Writes what a buffered handle still holds and closes the file; the bytes written to the
// handle that did not reach the file, 0 when all did. After a short write of the file the
// call that met it comes up short too, the handle stands where the file's write stopped,
// and nothing more is written. 0 on other handles.
std::int64_t BinFlush(int handle);
// The file's size in bytes, -1 when unknown.
std::int64_t BinSize(int handle);
// The bytes from the position to the end of the file (0 past the end), -1 when unknown.
std::int64_t BinRemaining(int handle);

std::int64_t BinReadChars(int handle, char* chars, std::int64_t n);
std::int64_t BinReadText(int handle, std::string& text, std::int64_t n);
std::int64_t BinRead(int handle, void* buffer, std::int64_t nbytes);
std::int64_t BinWriteChars(int handle, const char* chars, std::int64_t n);
std::int64_t BinWrite(int handle, const void* buffer, std::int64_t nbytes);

// 0 on success, the kit's negative value on failure.
int BinSeek(int handle, std::int64_t offset);
int BinSkip(int handle, std::int64_t delta, std::int64_t& newPosition);

// A 20-byte block header of a tagged block file: the tag blank-padded to 8 characters,
// then version, index and byte count. Returns the first shortfall, else 0.
std::int64_t BinWriteTag(int handle, const std::string& tag, std::int32_t version, std::int32_t index,
                         std::int32_t nbytes);

void SwapBytes2(void* items, std::int64_t n);
void SwapBytes4(void* items, std::int64_t n);
void SwapBytes8(void* items, std::int64_t n);

// Low and high nibbles of two bytes as signed 4-bit numbers: out[0], out[1] from byte 1,
// out[2], out[3] from byte 2.
void SplitNibbles(const unsigned char bytes[2], int out[4]);
