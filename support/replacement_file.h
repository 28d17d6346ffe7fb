// An output file written beside its final name and put in its place only when complete,
// so that a failed or cancelled write never costs the user the file it was to replace
// (saving traces writes over the shot's own recording).
#pragma once

#include <string>
#include <string_view>

#include "kit/kit_file_replacement.h"

class ReplacementFile {
  public:
    static constexpr int kReadOnly = 1;
    static constexpr int kUntrusted = 2;

    ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    // An uncommitted file is discarded; the file of the final name stays as it was.
    ~ReplacementFile();

    // Creates the working file for fileName (trailing blanks ignored; the kit's
    // IFileReplaceOpen says how). Returns 0; kReadOnly when fileName exists and can be
    // read but not written; -1 when the working file cannot be made, or when fileName is
    // a folder, a named pipe or a device, or another user's link that is not followed
    // (the kit's last file error says why).
    int Open(const std::string& fileName);
    // The same through a working file of a fixed name in its folder, for a file read back
    // through LineFile::OpenTrusted (the settings file, whose reader looks for the working
    // file too): kUntrusted when fileName is a file that reader would not read (another
    // user's, not root's), which then stays as it is.
    int OpenAs(const std::string& fileName, const std::string& workingName);
    int Handle() const { return file_.handle; }
    // Stores the working file and renames it to the final name. 0, or -1 (discarded; the
    // kit's last file error and errno give the reason).
    int Commit();
    // After a failed Commit: the bytes were stored, and only putting the file in place
    // failed.
    bool Stored() const { return file_.stored; }

  private:
    IFileReplacement file_;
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
    int OpenAs(const std::string& fileName, const std::string& workingName)
    {
        return file_.OpenAs(fileName, workingName);
    }
    // 0, or -1 once any write has failed.
    int WriteLine(std::string_view line);
    // Stores what is left and puts the file in place; 0, or -1 (the old file stays).
    int Commit();
    // A write failed (the kit's last file error says why), not only the renaming.
    bool WriteFailed() const { return failed_; }
    // After a failed Commit: every line was written and stored, and only putting the file
    // in place failed.
    bool Stored() const { return file_.Stored(); }

  private:
    int Flush();

    ReplacementFile file_;
    std::string buffer_;
    bool failed_ = false;
    bool crlf_ = false;
};
