// Handle-based binary file I/O of the kit: raw bytes, no byte reversal, 64-bit positions.
#pragma once
#include <cstdint>
#include <string>

// Open modes: 0 read an existing file, 1 create or replace and write, 2 read and write an
// existing file. The program's writers replace files through kit_file_replacement.h
// instead of mode 1, which writes into whatever the name leads to. handle is -1 on failure
// (missing file, read-only file with mode 2, blank name, bad mode, anything but a regular
// file: a folder, a named pipe, a device). Nothing but a regular file is ever opened, so a
// named pipe cannot hold the program.
void IFileOpen(const std::string& name, int mode, int& handle);
// The same, with the file's size as the open found it (-1 on failure): a reader that
// needs it then asks the system once less.
void IFileOpen(const std::string& name, int mode, int& handle, std::int64_t& size);
// Opens name for reading only when it is a regular file of the user's own (its owner the
// effective user) and not a symbolic link: a file another user put in a shared folder is
// never taken for one of the user's. The file opened is the file judged. handle is -1
// otherwise, IFileLastError saying why.
void IFileOpenOwn(const std::string& name, int& handle);
// Opens for reading the file that replacing name writes (IFileReplacedTarget: a link is
// followed only as the writer follows it), and only when it is a regular file of the
// user's own or root's: another user's file at the name, or one reached through a link
// the writer refuses, is never read as the user's. handle is -1 otherwise, IFileLastError
// saying why.
void IFileOpenTrusted(const std::string& name, int& handle);
// True when name exists and is no regular file; IFileLastError then says what it is.
bool IFileNotRegular(const std::string& name);
void IFileCloseHandle(int handle);

// Raw reads and writes; done is the number of bytes moved (short at end of file).
void IFileRead(int handle, void* buffer, std::int64_t nbytes, std::int64_t& done);
void IFileReadChar(int handle, char* buffer, int elementLength, int count, std::int64_t& done);
void IFileWrite(int handle, const void* buffer, std::int64_t nbytes, std::int64_t& done);
void IFileWriteChar(int handle, const char* buffer, int elementLength, int count, std::int64_t& done);

// Method 0 from the start, 1 from the current position. newPosition is the absolute
// position afterwards, negative on failure.
void IFileSeek(int handle, std::int64_t offset, int method, std::int64_t& newPosition);

// Size of an open file in bytes, -1 for a bad handle.
std::int64_t IFileSize(int handle);

// The system's reason for the last open, read or write that failed ("No such file or
// directory", "File too large", ...); blank before any failure.
std::string IFileLastError();
