// The keys of the settings file with their fields and layouts, shared by its reader and
// writer so that both follow one table.
#pragma once
#include <string>
#include <vector>

#include "dialogs/grm_parameters.h"
#include "shell/program_settings.h"
#include "views/trparms.h"

enum class SettingKind {
    Logical,          // bool, written T or F
    LogicalWord,      // 4-byte logical (-1 true, 0 false), written T or F
    LogicalAsInteger, // bool written as the integer -1 or 0
    AngleFlag,        // the older logical form of IAngle: true 1, false 2
    Integer,          // int, Iw
    Real,             // float, Fw.d
    RealPair,         // two floats, "Fw.d, Fw.d"
    IntegerList,      // up to ten ints in a row, Iw each
    Caption,          // text of 40 characters taken as it stands
};

struct SettingKey {
    std::string key; // as written; the reader matches it up to and including its "="
    SettingKind kind = SettingKind::Integer;
    int width = 0;
    int decimals = 0;
    void* target = nullptr;       // bool, int, float, std::string or FArray<int> by kind
    float* second = nullptr;      // RealPair: the second value
    int lowest = -2147483647 - 1; // integers outside lowest..highest are refused
    int highest = 2147483647;
    bool readOnly = false;    // honoured when present, never written
    bool colourGroup = false; // only the first colour key found in a line is read
};

struct SettingsSection {
    std::string header;
    std::vector<SettingKey> keys;
};

// "[Windows]": the placements window by window, five values or two.
std::vector<SettingKey> WindowKeys(WindowRegistry& windows);

// "[Flags]" to "[Data Input]" in the order they are written, with the keys only the
// reader knows placed after the keys of their section.
std::vector<SettingsSection> ValueSections(TRPARMS& trparms, GRMParameters& grm, ProgramSettings& settings);

// Matched with the key's text up to and including its "=".
std::string MatchedKey(const SettingKey& key);
