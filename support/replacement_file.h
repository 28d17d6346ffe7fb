// An output file written beside its final name and put in its place only when complete,
// so that a failed or cancelled write never costs the user the file it was to replace
// (saving traces writes over the shot's own recording).
#pragma once

#include <string>
#include <string_view>

class ReplacementFile {
  public:
    static constexpr int kReadOnly = 1;

    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    // An uncommitted file is discarded; the file of the final name stays as it was.
    ~ReplacementFile();

    // Creates the working file for fileName (trailing blanks ignored). Returns 0;
    // kReadOnly when fileName exists and can be read but not written; -1 when the working
    // file cannot be created (Error() then holds the system's error number), or when
    // fileName is a folder, a named pipe or a device (Error() -1).
    int Open(const std::string& fileName);
    int Handle() const { return handle_; }
    int Error() const { return error_; }
    // Closes the working file and renames it to the final name. 0, or -1 (discarded).
    int Commit();

  private:
    void Discard();

    std::string final_;
    std::string working_;
    int handle_ = -1;
    int error_ = 0;
};

// A text file of LF-ended lines written through a ReplacementFile: every write is
// checked, and the file of the final name is replaced only by Commit after all of them
// succeeded.
class ReplacementTextFile {
  public:
    ReplacementTextFile() = default;
    // crlf: lines end in CR LF, as files for other programs on the same desk expect.
    explicit ReplacementTextFile(bool crlf) : crlf_(crlf) {}
    // As ReplacementFile::Open.
    int Open(const std::string& fileName) { return file_.Open(fileName); }
    // 0, or -1 once any write has failed.
    int WriteLine(std::string_view line);
    // Stores what is left and puts the file in place; 0, or -1 (the old file stays).
    int Commit();
    // A write failed (the kit's last file error says why), not only the renaming.
    bool WriteFailed() const { return failed_; }

  private:
    int Flush();

    ReplacementFile file_;
    std::string buffer_;
    bool failed_ = false;
    bool crlf_ = false;
};
