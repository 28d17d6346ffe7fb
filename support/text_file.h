// Sequential text files of whole lines: the program's record-oriented text files. Lines
// are read whole however long, with LF or CR LF ends; written lines end in LF.
#pragma once
#include "support/fortran_format.h"

#include <string>
#include <string_view>

class LineFile {
  public:
    enum class Mode {
        Existing, // read an existing file
        Replace,  // create the file, or empty an existing one, and write it
    };

    LineFile() = default;
    LineFile(const LineFile&) = delete;
    LineFile& operator=(const LineFile&) = delete;
    ~LineFile(); // closes and keeps the file

    // 0, or -1 when the file cannot be opened (the object stays closed).
    int Open(const std::string& path, Mode mode);
    // Reads an existing file only when it is a regular file of the user's own and no
    // link (IFileOpenOwn); 0 or -1 as Open.
    int OpenOwn(const std::string& path);
    // Reads the file that replacing path writes only when it is a regular file of the
    // user's own or root's (IFileOpenTrusted); 0 or -1 as Open.
    int OpenTrusted(const std::string& path);
    // Closes and keeps or deletes the file; 0, or -1 when written lines could not all be
    // stored or the file could not be deleted.
    int Close(bool keep = true);
    bool IsOpen() const { return handle_ >= 0; }
    // Back to the first line; 0 or -1.
    int Rewind();

    // The next line without its line end; 0, or -1 at the end of the file.
    int ReadLine(std::string& line);
    // 0, or -1 on a failed write.
    int WriteLine(std::string_view line);

    // Records through a format (fortran_format.h); a format that runs over several
    // records reads or writes several lines.
    int ReadFormatted(std::string_view format, std::initializer_list<FormatTarget> targets);
    int ReadFormatted(std::string_view format, std::span<const FormatTarget> targets);
    int WriteFormatted(std::string_view format, std::initializer_list<FormatValue> values);
    int WriteFormatted(std::string_view format, std::span<const FormatValue> values);

  private:
    int Flush();
    // Opens an existing file through one of the kit's checked opens.
    int OpenChecked(const std::string& path, void (*open)(const std::string&, int&));
    void Opened(int handle, const std::string& path, Mode mode);

    int handle_ = -1;
    Mode mode_ = Mode::Existing;
    std::string path_;
    std::string buffer_; // read: bytes not yet taken; write: bytes not yet stored
    std::size_t taken_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};

// True when a file or folder of that name exists.
bool InquireFile(const std::string& path);
