// The main window and the prompts address menus, commands, dialogs and fields by the names
// of resources/command_ids.h and resources/dialog_ids.h, never by a bare number: a number
// written twice drifts, and a reader cannot tell 1117 the prompt from 1117 anything else.
#include "test_paths.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The code of a line: its // comment and the texts of its string and character literals
// blanked, so that messages and script lines may hold numbers.
std::string CodeOf(const std::string& line)
{
    std::string code;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote) {
            if (c == '\\') {
                ++i;
                continue;
            }
            if (c == quote)
                quote = 0;
            code += ' ';
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/')
            break;
        if (c == '"' || c == '\'')
            quote = c;
        code += c;
    }
    return code;
}

// Whether a line of code names an id by its number: a menu, toolbar or command number
// (30000-49999), or a number as the id argument of a dialog or menu routine.
bool HasBareId(const std::string& line)
{
    static const std::regex commandRange(R"((^|[^\w.])[34]\d{4}([^\w.]|$))");
    static const std::regex idArgument(
        R"(\b(WDialog(Load|Select|Put\w*|Get\w*|FieldState|Range\w*|SetField|SetTab)|WMenu(SetState|Toolbar|Floating)?)\s*\(\s*\d+\s*[,)])");
    static const std::regex loadedAs(R"(\bWDialogLoad\s*\([^,()]+,\s*\d+\s*\))");
    const std::string code = CodeOf(line);
    return std::regex_search(code, commandRange) || std::regex_search(code, idArgument) ||
           std::regex_search(code, loadedAs);
}

} // namespace

TEST(NamedIds, BareIdsAreRecognised)
{
    const struct {
        const char* line;
        bool bare;
    } cases[] = {
        {"        {40017, [](MainState& s, int) { ZoomCommand(s); }},", true},
        {"constexpr int kMainMenu = 30001;", true},
        {"    WDialogLoad(136);", true},
        {"    WDialogLoad(kDlgKeyHint, 222);", true},
        {"    WDialogPutString(1117, prompt);", true},
        {"    WMenuSetState(40019, kEnabled, value);", true},
        {"        {kCmdZoom, [](MainState& s, int) { ZoomCommand(s); }},", false},
        {"    WDialogPutString(PromptField::kPrompt, prompt);", false},
        {"    WDialogShow(-1, -1, 0, 1);", false},
        {"    if (WDialogQuery(1) != kButtonOk) {", false},
        {"    RunScript(\"command 40007\"); // File > Exit, 40007", false},
        {"    const float limit = 40000.5f;", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasBareId(c.line), c.bare) << c.line;
}

TEST(NamedIds, MainWindowAndPromptsUseNames)
{
    std::vector<std::string> offenders;
    const fs::path root = SourcePath("");
    for (const char* folder : {"shell", "dialogs"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (HasBareId(line))
                    offenders.push_back(fs::relative(entry.path(), root).string() + ":" +
                                        std::to_string(number) + ": " + line);
            }
        }
    }
    for (const std::string& offender : offenders)
        ADD_FAILURE() << "id written as a number: " << offender;
}
