// Where the settings file lives: "Kestrail.INI" in the maker's folder "Soldanet" of the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config). While that folder does
// not exist, a settings file beside the program is read; the writer makes the folder.
// KESTRAIL_INI, when set, names the settings file outright.
#pragma once
#include <string>

// The settings file's full name; with create true the per-user folder is made when
// missing.
void IniFilePath(std::string& path, bool create);
// The per-user folder, made when missing; the program's folder when there is no user
// folder to be had.
void UserDataFolder(std::string& path);

// What the choice depends on, for the rule to be tried without touching the user's own
// folders.
struct IniLocations {
    std::string programPath; // the program itself
    std::string configHome;  // the user's configuration folder; empty when unknown
};
void IniFilePathIn(const IniLocations& where, bool create, std::string& path);
void UserDataFolderIn(const IniLocations& where, std::string& path);
