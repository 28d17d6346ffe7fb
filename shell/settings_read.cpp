// ReadSettings: the settings file into the records.
#include "kit/kit_file_replacement.h"
#include "kit/kit_os.h"
#include "shell/settings_file.h"
#include "shell/settings_keys.h"
#include "support/fortran_format.h"
#include "support/ini_path.h"
#include "support/message_boxes.h"
#include "support/text_file.h"
#include "support/text_words.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kLineLength = 256; // shorter lines count as blank-padded to this length
constexpr int kWordLength = 20;
constexpr int kCurveColours = 10;
// The longest line a settings file of ours holds is a full path; longer ones are damage.
constexpr std::size_t kLongestLine = 4200;
constexpr std::size_t kKeyShown = 40; // of an overlong line, the message shows its key
constexpr std::size_t kValueShown = 80;

// A line padded with blanks to the reader's line length.
std::string Padded(std::string line)
{
    if (line.size() < kLineLength)
        line.resize(kLineLength, ' ');
    return line;
}

std::string TrimRight(std::string s)
{
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// What follows the key's first occurrence, blank-padded; empty when the key is absent.
// (Taking the value after the key, not after the key's length, reads indented lines
// too.)
bool AfterKey(const std::string& line, const std::string& key, std::string& rest)
{
    const std::size_t at = line.find(key);
    if (at == std::string::npos)
        return false;
    rest = Padded(line.substr(at + key.size()));
    return true;
}

std::string NextValueWord(const std::string& text, int& pos)
{
    std::string word;
    NextWord(text, static_cast<int>(text.size()), pos, word, kWordLength);
    return word;
}

bool ReadLogical(const std::string& word, bool& value)
{
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    if (first != 'T' && first != 'F')
        return false;
    value = first == 'T';
    return true;
}

bool ReadInteger(const std::string& word, int& value)
{
    return ReadFormatted(word.substr(0, 10), "(I10)", {&value}) == 0;
}

bool ReadReal(const std::string& word, float& value)
{
    return ReadFormatted(word, "(BN,G20.0)", {&value}) == 0;
}

bool InRange(const SettingKey& key, int value)
{
    return value >= key.lowest && value <= key.highest;
}

// Reads the value after a key into its field; false when it cannot be converted (the
// field then keeps its value).
bool ReadValue(const SettingKey& key, std::string rest)
{
    int pos = 1;
    switch (key.kind) {
    case SettingKind::Caption:
        *static_cast<std::string*>(key.target) = TrimRight(rest.substr(0, kAxisCaptionBytes));
        return true;
    case SettingKind::RealPair: {
        for (char& c : rest)
            if (c == ',')
                c = ' ';
        float first = 0;
        float second = 0;
        if (!ReadReal(NextValueWord(rest, pos), first) || !ReadReal(NextValueWord(rest, pos), second))
            return false;
        *static_cast<float*>(key.target) = first;
        *key.second = second;
        return true;
    }
    case SettingKind::IntegerList: {
        auto& list = *static_cast<FArray<int>*>(key.target);
        for (int i = 1; i <= kCurveColours; ++i) {
            const std::string word = NextValueWord(rest, pos);
            if (TrimRight(word).empty())
                return true; // a short list leaves the remaining entries as they were
            int value = 0;
            if (!ReadInteger(word, value) || !InRange(key, value))
                return false;
            list(i) = value;
        }
        return true;
    }
    default:
        break;
    }

    const std::string word = NextValueWord(rest, pos);
    bool flag = false;
    int integer = 0;
    float real = 0;
    switch (key.kind) {
    case SettingKind::Logical:
        if (!ReadLogical(word, flag))
            return false;
        *static_cast<bool*>(key.target) = flag;
        return true;
    case SettingKind::LogicalWord:
        if (!ReadLogical(word, flag))
            return false;
        *static_cast<int*>(key.target) = flag ? -1 : 0;
        return true;
    case SettingKind::AngleFlag:
        if (!ReadLogical(word, flag))
            return false;
        *static_cast<int*>(key.target) = flag ? 1 : 2;
        return true;
    case SettingKind::LogicalAsInteger:
        if (!ReadInteger(word, integer))
            return false;
        *static_cast<bool*>(key.target) = (integer & 1) != 0;
        return true;
    case SettingKind::Integer:
        if (!ReadInteger(word, integer) || !InRange(key, integer))
            return false;
        *static_cast<int*>(key.target) = integer;
        return true;
    case SettingKind::Real:
        if (!ReadReal(word, real))
            return false;
        *static_cast<float*>(key.target) = real;
        return true;
    default:
        return false;
    }
}

void ShowReadError(const std::string& line)
{
    ShowInfo("Read error IN Kestrail.INI\r\n" + TrimRight(line.substr(0, kValueShown)));
}

// The key of a line: the text before its "=", at most kKeyShown bytes of it.
std::string KeyOf(const std::string& line)
{
    std::string key = line.substr(0, std::min(line.find('='), kKeyShown));
    key.erase(0, std::min(key.find_first_not_of(' '), key.size()));
    return TrimRight(key);
}

class SettingsReader {
  public:
    SettingsReader(LineFile& file, std::string& lastFile, TRPARMS& trparms, GRMParameters& grm,
                   ProgramSettings& settings)
        : file_(file), lastFile_(lastFile), windowKeys_(WindowKeys(settings.windows))
    {
        for (SettingsSection& section : ValueSections(trparms, grm, settings))
            for (SettingKey& key : section.keys)
                valueKeys_.push_back(key);
        // Old files stored the data display "velocity instead of data" (6) and beyond as
        // the start-up display; it comes back as the fit to forward modelling.
        dataDisplay_ = &settings.view.IDataDisplay;
    }

    void Run()
    {
        std::string line;
        bool inHand = false; // a line already read waits to be handled
        for (;;) {
            if (!inHand && !ReadLine(line)) {
                ReportOverlong();
                return;
            }
            inHand = false;
            line = Padded(line);
            std::string rest;
            if (line.find("[Directories]") != std::string::npos) {
                if (!Next(line))
                    return;
                if (AfterKey(line, "LastDir=", rest)) {
                    const std::string folder = TrimRight(rest);
                    if (!folder.empty())
                        IOsDirChange(folder);
                } else {
                    inHand = true;
                }
            } else if (line.find("[Windows]") != std::string::npos) {
                if (!ReadWindows(line, inHand))
                    return;
            } else if (!ReadValues(line)) {
                ReportOverlong();
                return;
            }
        }
    }

  private:
    // The next line that is not overlong: such a line is skipped, and one message at the
    // end names the first one's key.
    bool ReadLine(std::string& line)
    {
        for (;;) {
            if (file_.ReadLine(line) != 0)
                return false;
            if (line.size() <= kLongestLine)
                return true;
            if (overlong_++ == 0)
                overlongKey_ = KeyOf(line);
        }
    }

    void ReportOverlong() const
    {
        if (overlong_ == 0)
            return;
        ShowInfo(
            "Kestrail.INI: " + std::string(overlong_ == 1 ? "a line" : std::to_string(overlong_) + " lines") +
            " too long to be a setting, ignored (first key: " + overlongKey_ + ")");
    }

    // The next line, or the message when the file ends where a line is expected.
    bool Next(std::string& line)
    {
        if (!ReadLine(line)) {
            ReportOverlong();
            ShowReadError(line);
            return false;
        }
        line = Padded(line);
        return true;
    }

    // The placements, key after key; the first line without the expected key ends the
    // block and is handled on its own.
    bool ReadWindows(std::string& line, bool& inHand)
    {
        for (const SettingKey& key : windowKeys_) {
            if (!Next(line))
                return false;
            std::string rest;
            if (!AfterKey(line, MatchedKey(key), rest)) {
                inHand = true;
                return true;
            }
            if (!ReadValue(key, rest)) {
                ReportOverlong();
                ShowReadError(rest);
                return false;
            }
        }
        return true;
    }

    bool ReadValues(const std::string& line)
    {
        std::string rest;
        if (AfterKey(line, "Last File=", rest)) {
            // The full path of the last project (a bare name in older files); no place to
            // look for further keys.
            lastFile_ = TrimRight(rest);
            return true;
        }
        bool colourRead = false;
        for (const SettingKey& key : valueKeys_) {
            if (key.colourGroup && colourRead)
                continue;
            if (!AfterKey(line, MatchedKey(key), rest))
                continue;
            if (!ReadValue(key, rest)) {
                ShowReadError(rest);
                return false;
            }
            colourRead = colourRead || key.colourGroup;
            if (key.target == dataDisplay_ && *dataDisplay_ >= 6)
                *dataDisplay_ = 4;
        }
        return true;
    }

    LineFile& file_;
    std::string& lastFile_;
    std::vector<SettingKey> windowKeys_;
    std::vector<SettingKey> valueKeys_;
    int* dataDisplay_ = nullptr;
    int overlong_ = 0;
    std::string overlongKey_;
};

// Opens the temporary file a cut write left where the writer makes it: beside the file
// a settings link names, and only one of the user's own, so that another user's values
// and last project are never taken for the user's. -1 when there is none to be read.
int OpenTemporary(LineFile& file, const std::string& path)
{
    std::string target;
    if (IFileReplacedTarget(path, target) != 0)
        return -1; // a link the writer does not follow leads to no temporary file of ours
    return file.OpenOwn(SettingsTemporaryName(target));
}

} // namespace

void ReadSettings(std::string& lastFile, TRPARMS& trparms, GRMParameters& grm, ProgramSettings& settings)
{
    std::string path;
    IniFilePath(path, false);
    LineFile file;
    // Only the file the writer would replace, and only one of the user's own or root's:
    // another user's file, or their link the writer refuses, counts as no file at all.
    if (file.OpenTrusted(path) != 0 && OpenTemporary(file, path) != 0)
        return; // no settings yet: the built-in defaults stay
    lastFile.clear();
    SettingsReader(file, lastFile, trparms, grm, settings).Run();
}
