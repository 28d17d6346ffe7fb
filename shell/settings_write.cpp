// WriteSettings: the records into a fresh settings file, and the temporary file's name.
#include "kit/kit_file_replacement.h"
#include "kit/kit_os.h"
#include "shell/settings_file.h"
#include "shell/settings_keys.h"
#include "support/fortran_format.h"
#include "support/ini_path.h"
#include "support/replacement_file.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t kProjectNameBytes = 32;

std::string Field(std::string_view format, FormatValue value)
{
    std::string text;
    WriteFormatted(text, format, {value});
    return text;
}

std::string IntegerField(int value, int width)
{
    return Field("(I" + std::to_string(width) + ")", value);
}

std::string RealField(float value, int width, int decimals)
{
    return Field("(F" + std::to_string(width) + "." + std::to_string(decimals) + ")", value);
}

std::string Padded(std::string text, std::size_t width)
{
    text.resize(width, ' ');
    return text;
}

std::string ValueText(const SettingKey& key)
{
    switch (key.kind) {
    case SettingKind::Logical:
        return *static_cast<const bool*>(key.target) ? "T" : "F";
    case SettingKind::LogicalWord:
        return (*static_cast<const int*>(key.target) & 1) ? "T" : "F";
    case SettingKind::LogicalAsInteger:
        return IntegerField(*static_cast<const bool*>(key.target) ? -1 : 0, key.width);
    case SettingKind::Integer:
        return IntegerField(*static_cast<const int*>(key.target), key.width);
    case SettingKind::Real:
        return RealField(*static_cast<const float*>(key.target), key.width, key.decimals);
    case SettingKind::RealPair:
        return RealField(*static_cast<const float*>(key.target), key.width, key.decimals) + ", " +
               RealField(*key.second, key.width, key.decimals);
    case SettingKind::IntegerList: {
        const auto& list = *static_cast<const FArray<int>*>(key.target);
        std::string text;
        for (int i = 1; i <= list.Extent(1); ++i)
            text += IntegerField(list(i), key.width);
        return text;
    }
    case SettingKind::Caption:
        return Padded(*static_cast<const std::string*>(key.target), static_cast<std::size_t>(key.width));
    case SettingKind::AngleFlag:
        break;
    }
    return {};
}

bool WriteKeys(ReplacementTextFile& file, const std::vector<SettingKey>& keys)
{
    bool ok = true;
    for (const SettingKey& key : keys)
        if (!key.readOnly)
            ok = file.WriteLine(key.key + ValueText(key)) == 0 && ok;
    return ok;
}

bool WriteAll(ReplacementTextFile& file, TRPARMS& trparms, GRMParameters& grm, ProgramSettings& settings,
              const std::string& projectPath)
{
    bool ok = file.WriteLine("[Directories]") == 0;
    const std::string folder = IOsDirName();
    // The whole folder name: a cut one would send the next start elsewhere.
    if (folder.find_first_not_of(' ') != std::string::npos)
        ok = file.WriteLine("LastDir=" + folder) == 0 && ok;
    ok = file.WriteLine(" ") == 0 && ok;
    ok = file.WriteLine("[Windows]") == 0 && ok;
    ok = WriteKeys(file, WindowKeys(settings.windows)) && ok;
    ok = file.WriteLine(" ") == 0 && ok;
    ok = file.WriteLine("[Files]") == 0 && ok;
    // The full path, so that the next start finds the project wherever it lies.
    ok = file.WriteLine("Last File=" +
                        Padded(projectPath, std::max(projectPath.size(), kProjectNameBytes))) == 0 &&
         ok;
    ok = file.WriteLine(" ") == 0 && ok;
    const std::vector<SettingsSection> sections = ValueSections(trparms, grm, settings);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        ok = file.WriteLine(sections[i].header) == 0 && ok;
        ok = WriteKeys(file, sections[i].keys) && ok;
        // A blank line closes every section but the last two.
        if (i + 2 < sections.size())
            ok = file.WriteLine(" ") == 0 && ok;
    }
    return ok;
}

} // namespace

std::string SettingsTemporaryName(const std::string& settingsPath)
{
    const std::size_t n = settingsPath.size();
    if (n >= 4) {
        std::string ext = settingsPath.substr(n - 4);
        for (char& c : ext)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (ext == ".INI")
            return settingsPath.substr(0, n - 4) + ".INW";
    }
    return settingsPath + ".INW";
}

void WriteSettings(const TRPARMS& trparms, const GRMParameters& grm, const ProgramSettings& settings,
                   const std::string& projectPath)
{
    std::string path;
    IniFilePath(path, true);
    // A linked settings file stays linked, when the link is one the user may follow.
    std::string target;
    if (IFileReplacedTarget(path, target) != 0)
        return;
    ReplacementTextFile file;
    // The temporary file keeps the name the settings reader also looks for.
    if (file.OpenAs(target, SettingsTemporaryName(target)) != 0)
        return; // nothing written: the settings file stays as it was
    // The key table points into the records it describes; the writer works on copies.
    TRPARMS t = trparms;
    GRMParameters g = grm;
    ProgramSettings s = settings;
    if (WriteAll(file, t, g, s, projectPath))
        file.Commit(); // a failure leaves the old file and no temporary one
}
