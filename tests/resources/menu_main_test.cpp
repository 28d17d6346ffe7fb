// The main menu 30001: every command the main window's handlers serve is on it, with
// the captions the keyboard shortcuts name.
// Ids are written as numbers on purpose: these tests pin the values scripts use.
#include <gtest/gtest.h>

#include "resources/resources.h"

#include <algorithm>
#include <map>

namespace {

// Walks the menu tree depth-first and records each item with a non-zero id under that id. The map
// is a multimap, so an id placed twice stays countable. The map holds pointers into `items`, so
// the caller must keep the menu vector alive for as long as it reads the map.
void Collect(const std::vector<MenuItemResource>& items, std::multimap<int, const MenuItemResource*>& out)
{
    for (const MenuItemResource& item : items) {
        // An item with id 0 is left out of the map, but the next line still descends into its
        // children.
        if (item.id != 0)
            out.emplace(item.id, &item);
        // Sub-menu holders are recorded as well as their commands, so a sub-menu id appears in the
        // map next to the leaf ids.
        Collect(item.items, out);
    }
}

} // namespace

TEST(MainMenu, HoldsEveryMainWindowCommandOnce)
{
    // Kept in a local because the map built below points into these items.
    const std::vector<MenuResource> menus = ProgramMenus();
    auto main = std::find_if(menus.begin(), menus.end(), [](const MenuResource& m) { return m.id == 30001; });
    ASSERT_NE(main, menus.end());
    std::multimap<int, const MenuItemResource*> byId;
    Collect(main->items, byId);

    // Sub-menus the program greys as a whole.
    for (int id : {40001, 40016, 40022, 40028, 40041, 40052, 40102}) {
        // Each greyable sub-menu must be placed exactly once; a second item under the same id
        // would make greying it ambiguous.
        ASSERT_EQ(byId.count(id), 1u) << id;
        // Having children is what separates a sub-menu from a command in these resources.
        EXPECT_FALSE(byId.find(id)->second->items.empty()) << id << " is not a sub-menu";
    }

    // Commands; a label is given where the program's keys or texts name it exactly.
    const std::map<int, std::string> commands = {
        // File, Import, Export, Help
        {40055, ""},
        {40064, ""},
        {40002, ""},
        {40004, ""},
        {40003, ""},
        {40151, ""},
        {40181, ""},
        {40093, "Import &Topography"},
        {40099, "&Append Topography"},
        {40075, "Import Borehole Data"},
        {40112, "&Data as GRM File"},
        {40063, "&Synthetics as GRM File"},
        {40130, "Data as &Flat ASCII File"},
        {40131, "Syn&thetics as Flat ASCII File"},
        {40006, "&Results as XYZ File"},
        {40061, "Results as &AutoCAD SCR File"},
        {40180, "&Trimmed Data for GRM"},
        {40121, ""},
        {40060, ""},
        {40062, ""},
        {40184, "Subtract Two (Shear Wave) Shots"},
        {40012, ""},
        {40007, ""},
        {40103, ""},
        {40042, ""},
        // Edit
        {40114, ""},
        {40165, ""},
        {40174, ""},
        {40133, ""},
        {40089, ""},
        {40094, ""},
        {40095, ""},
        {40096, ""},
        {40097, ""},
        {40145, ""},
        {40091, ""},
        {40186, ""},
        {40132, "Shot &Headers"},
        // View
        {40017, ""},
        {40018, ""},
        {40048, ""},
        {40172, ""},
        {40083, ""},
        {40085, ""},
        {40009, ""},
        {40179, "Slope/Intercept Fits"},
        {40173, ""},
        {40069, ""},
        {40119, ""},
        {40084, ""},
        {40049, "&2-D Inverted Model (2)"},
        {40088, "GRM Interpreted &TimeDepth (T)"},
        {40086, "GRM Interpreted &Depth (D)"},
        {40087, "GRM Interpreted Elevation (E)"},
        {40068, "Draw &Rays (R)"},
        {40047, "Draw &Arcs (A)"},
        {40149, "Draw Bore&holes (H)"},
        {40168, "Show Statistics"},
        {40051, "Color Fill &Velocity (V)"},
        {40120, "Error &Bars (B)"},
        {40137, ""},
        {40015, ""},
        {40019, ""},
        {40154, ""},
        {40144, ""},
        {40010, ""},
        // Tools, Calculate, Survey Planning
        {40033, "&Add Layer"},
        {40070, "&Delete a Layer"},
        {40071, "&Split Layer"},
        {40072, "Resample Layers"},
        {40031, ""},
        {40073, ""},
        {40037, ""},
        {40074, ""},
        {40076, "Estimate Layer Assignments"},
        {40098, "Estimate Reciprocal Times"},
        {40077, "Forward (MRG) Calculation"},
        {40082, ""},
        {40078, "GRM Interpretation"},
        {40152, ""},
        {40167, ""},
        {40153, ""},
    };
    // Every listed command must appear exactly once and must be a leaf. An empty label in the
    // table means only the presence of that id is checked.
    for (const auto& [id, label] : commands) {
        ASSERT_EQ(byId.count(id), 1u) << id;
        const MenuItemResource& item = *byId.find(id)->second;
        EXPECT_TRUE(item.items.empty()) << id << " should be a command";
        // A label is compared in full, ampersand included, because the ampersand sets the access
        // key. For example "&Add Layer" and "Add &Layer" are different labels here.
        if (!label.empty()) {
            EXPECT_EQ(item.label, label) << id;
        }
    }

    // And nothing besides: every id on the menu is one of the above.
    for (const auto& [id, item] : byId)
        EXPECT_TRUE(commands.count(id) || !item->items.empty()) << "unexpected command " << id;
}

TEST(MainMenu, HelpTextsAreTheProgramsOwn)
{
    // Only menu 30001 is searched. If that id were registered twice, both copies would be
    // collected and the count check below would fail.
    const std::vector<MenuResource> menus = ProgramMenus();
    std::multimap<int, const MenuItemResource*> byId;
    for (const MenuResource& menu : menus)
        if (menu.id == 30001)
            Collect(menu.items, byId);
    const std::map<int, std::string> help = {
        {40099, "Apend Topography to existing values"},
        {40112, "Export travel time curves to GRM file format"},
        {40180, "Convert Tomography data set to GRM data set"},
        {40061, "Export results as AutoCAD SCRfile"},
        {40184, "Subtract Two S-Wave Shots to cancel P-Wave"},
        {40181, "Repair shot file path after shot record has been moved"},
        {40077, "Carry out forward calculation using current model and MRG algorithmn"},
        {40033, "Add a layer to the model"},
        {40078, "Start automatic GRM interpretation"},
    };
    // Help texts are compared exactly as the program stores them, spelling included, so any change
    // to a status-bar text fails here.
    for (const auto& [id, text] : help) {
        ASSERT_EQ(byId.count(id), 1u) << id;
        EXPECT_EQ(byId.find(id)->second->help, text) << id;
    }
}
