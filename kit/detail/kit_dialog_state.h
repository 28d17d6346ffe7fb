// Loaded dialogs and their widgets, shared by the kit's dialog and grid files.
#pragma once
#include "kit/kit_dialog_resources.h"

#include <QDialog>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QTableWidget;
class QWidget;

struct LoadedDialog;

// One addressable field of a loaded dialog (fields of tab pages included).
struct DialogField {
    FieldResource res;
    QWidget* widget = nullptr;
    std::vector<QWidget*> companions; // label and unit texts, hidden and greyed with the field
    std::string goodText;             // text, real and integer edits: the last accepted text
    int state = 1;
    int radioGroup = -1;                     // index into LoadedDialog::radioGroups
    std::vector<GridColumnResource> columns; // grids: the columns in use
    std::vector<int> columnStates;           // grids: 1 editable, 2 read-only
};

// The dialog window: turns Escape, Return and the close box into push buttons.
class KitDialogWidget : public QDialog {
  public:
    KitDialogWidget(LoadedDialog& owner, QWidget* parent);
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    LoadedDialog& owner_;
};

struct LoadedDialog {
    int id = 0;
    int resource = 0;
    int mode = 0; // of the last show
    bool shown = false;
    int shownOrder = 0;   // raised at every show: the newest shown dialog is on top
    int currentField = 0; // the field that has the focus, as the events report it
    int currentCell = 0;  // its packed grid cell
    std::map<int, DialogField> fields;
    std::vector<std::vector<int>> radioGroups;
    std::unique_ptr<KitDialogWidget> widget;
};

// Every loaded dialog by identifier, and the current one (nullptr when none).
std::map<int, std::unique_ptr<LoadedDialog>>& KitLoadedDialogs();
LoadedDialog* KitCurrentDialog();
DialogField* KitDialogFieldOf(LoadedDialog* dialog, int field);

// The registered resource of an id, nullptr when there is none.
const DialogResource* KitDialogResourceOf(int id);

// Builds the widgets of a dialog from its resource.
void KitBuildDialog(LoadedDialog& dialog, const DialogResource& res, QWidget* parent);

// Puts by the program run inside this guard so that no signal they raise is taken for
// the user's doing.
struct KitProgramPut {
    KitProgramPut();
    ~KitProgramPut();
};
bool KitInProgramPut();

// The user's acts, however they come (a real widget or an event script): they post the
// events the program reads.
void KitDialogUserPressed(LoadedDialog& dialog, int button);
void KitDialogUserEntered(LoadedDialog& dialog, int field, int packedCell);
void KitDialogUserChanged(LoadedDialog& dialog, int field, int packedCell);

// A text, real or integer field the user has left: refuses a value that is no number or
// lies outside the field's range by restoring the text shown before.
void KitDialogUserChecked(LoadedDialog& dialog, int field);
// Whether a typed text suits a real or integer field: a number inside the range, or
// empty where the field may be blank.
bool KitDialogValueAcceptable(const DialogField& field, const std::string& text);
// What empty numeric fields and cells read as.
int KitIntegerBlank();
float KitRealBlank();
// Checks one radio of a group and clears the others.
void KitCheckRadio(LoadedDialog& dialog, int field);
// 0 disabled, 1 enabled, 2 read-only, 3 hidden.
void KitApplyFieldState(DialogField& field, int state);

// Grid cells: column x 262144 + row, both 1-based.
int KitGridPack(int column, int row);
QTableWidget* KitGridOf(int grid, DialogField** field = nullptr);
// Sets the row count; false when rows exceeds the grid's maximum (it then holds the
// maximum) or the field is no grid.
bool KitGridSetRows(DialogField& grid, int rows);
bool KitGridCellAcceptable(const GridColumnResource& column, const std::string& text);
// A cell the user has edited: checked against its column's range, then reported.
void KitGridUserEdited(LoadedDialog& dialog, int grid, int column, int row);

// Starts turning focus moves into field changes and registers the script verbs.
void KitDialogWatchFocus();
// The dialog that a person, or a script line, acts on; nullptr when none is shown.
LoadedDialog* KitDialogScriptTarget();

// The widget that parents dialogs and the default place's reference: the main window.
QWidget* KitDialogParentWindow(int window);
