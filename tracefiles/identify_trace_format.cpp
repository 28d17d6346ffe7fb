// IdentifyTraceFormat: a trace file's format from its first 3200 bytes and its name.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kit/kit_os.h"
#include "support/binary_file.h"
#include "support/ebcdic.h"
#include "support/file_failure.h"
#include "support/message_boxes.h"
#include "support/text_search.h"
#include "tracefiles/read_trace_file.h"

namespace {

constexpr int kWindow = 3200;
// Names are padded with blanks to 256, so a name ending in ".TF", such as "A.TF", still matches
// ".TF " followed by padding.
constexpr int kNameLength = 256;

std::string Trimmed(const std::string& s)
{
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

std::string Padded(std::string s, int n)
{
    // The string is never shortened; longer names keep every character.
    s.resize(std::max<std::size_t>(s.size(), static_cast<std::size_t>(n)), ' ');
    return s;
}

// The first occurrence of text within bytes 1..n lies at position p.
bool FirstAt(const std::string& window, int n, std::string_view text, int p)
{
    // FindText reports a 1-based position. "BISON-1" must therefore first appear exactly at 29
    // within bytes 1..40.
    return FindText(window, n, text, static_cast<int>(text.size())) == p;
}

bool Contains(const std::string& s, int n, std::string_view text)
{
    return FindText(s, n, text, static_cast<int>(text.size())) > 0;
}

int ByWindow(const std::string& w, const std::string& name)
{
    // The window is always 3200 bytes, so these views and the ones at 288 and 300 stay inside it.
    const std::string_view head3(w.data(), 3);
    const std::string_view head2(w.data(), 2);
    if (head3 == "C 1" || head3 == "C01")
        return kFormatSegy;
    if (head2 == ":U" || head2 == "U:")
        return kFormatSeg2;
    if (std::string_view(w.data(), 4) == "ABEM")
        return kFormatAbem;
    if (FirstAt(w, 40, "BISON-1", 29))
        return kFormatBison1;
    if (FirstAt(w, 140, "BISON-2", 118))
        return kFormatBison2;
    // The 8-byte-real variant of the R6 reader keeps its sample interval in seconds as a double at
    // offset 300. A finite value from 1e-5 to 0.01 selects that variant; anything else selects the
    // 6-byte one.
    if (std::string_view(w.data() + 288, 2) == "12") {
        double v;
        std::memcpy(&v, w.data() + 300, 8);
        return std::isfinite(v) && v >= 1e-5 && v <= 0.01 ? kFormatR6Second : kFormatR6First;
    }
    if (head2 == "GE")
        return kFormatGeometrics2401;
    // "OYO" may appear anywhere in the 3200 bytes, so this check follows the more specific tags.
    if (Contains(w, kWindow, "OYO"))
        return kFormatOyo;
    if (FirstAt(w, 140, "Scintrex-1", 80))
        return kFormatScintrex;
    // Only the first 16 characters are searched for these extensions, while the FPX and SEG-Y
    // checks below search the whole name.
    if (Contains(name, 16, ".TF "))
        return kFormatMultiplexedTf;
    for (const char* ext : {".SDT", ".ADT", ".CDT", ".RDT", ".DDT"})
        if (Contains(name, 16, ext))
            return kFormatDolang;
    const int nameLength = static_cast<int>(name.size()); // the extension of a path of any depth
    // FPX needs both the extension and the two leading bytes 0x00 0x14.
    if ((Contains(name, nameLength, ".FPX") || Contains(name, nameLength, ".fpx")) && w[0] == '\0' &&
        w[1] == '\x14')
        return kFormatFpx;
    if (FirstAt(w, 14, "SUSPENS", 6))
        return kFormatSuspens;
    // A textual header in EBCDIC is converted before the card test, so SEG-Y files with either
    // coding match.
    std::string card = w.substr(0, 80);
    EbcdicToAscii(card, 80);
    if (card.compare(0, 3, "C 1") == 0 || card.compare(0, 3, "C01") == 0)
        return kFormatSegy;
    // The SEG-Y extension is tried last, after every content test has failed.
    for (const char* ext : {".SGY", ".sgy", ".SEGY", ".segy"})
        if (Contains(name, nameLength, ext))
            return kFormatSegy;
    return kTraceFormatUnknown;
}

} // namespace

int IdentifyTraceFormat(std::string& fileName)
{
    // Existence is tested on the trimmed name. When the bare name is found instead, fileName is
    // replaced for the caller.
    if (!IOsPathPresent(Trimmed(fileName))) {
        // A file moved beside the program's current folder is found under its bare name.
        std::string bare = Trimmed(fileName);
        const std::size_t sep = bare.find_last_of("\\/");
        if (sep != std::string::npos)
            bare.erase(0, sep + 1);
        if (bare.empty() || !IOsPathPresent(bare)) {
            ShowInfo("File \"" + bare + "\" not found. It may have been deleted or moved.\r\n\r\n" +
                     "Use File/Find Shot Records to redirect input");
            return kTraceFileMissing;
        }
        fileName = bare;
    }
    const int handle = BinOpenRead(Trimmed(fileName));
    if (handle < 0) {
        // The system's reason, or what the name is when it is no file (a named pipe, a folder).
        ShowInfo(FileFailureMessage("UNABLE TO OPEN FILE: " + Trimmed(fileName), Trimmed(fileName)));
        return kTraceFileMissing;
    }
    std::string window(kWindow, ' ');
    BinReadChars(handle, window.data(), kWindow); // a shorter file leaves blanks
    BinClose(handle);

    // Both the format tests and the message use the padded name; fileName itself stays as it is.
    const int code = ByWindow(window, Padded(fileName, kNameLength));
    if (code == kTraceFormatUnknown)
        ShowInfo("UNABLE TO IDENTIFY FORMAT FOR FILE " + Padded(fileName, kNameLength));
    return code;
}
