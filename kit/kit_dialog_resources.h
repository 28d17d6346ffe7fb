// Dialogs as data: the resources/ folder registers them, WDialogLoad builds them by id.
// Layout is automatic: rows of label + field + unit text, boxes for captioned groups,
// grids and tab controls across the full width, push buttons in a row at the bottom.
#pragma once
#include <string>
#include <vector>

enum class FieldKind {
    Static,  // a text; with an id the program may change it
    Text,    // one-line (or multi-line) text edit
    Real,    // real edit shown through a Fortran edit descriptor
    Integer, // integer edit
    Spin,    // integer spin
    Check,
    Radio, // consecutive radios form one group unless a radio starts a new one
    Button,
    Progress,
    TrackBar,
    DropDown,
    Tab, // pages are dialog resources of their own
    Grid,
};

enum class ColumnKind { Integer, Real, Spin, DropDown, Check, Text };

struct GridColumnResource {
    ColumnKind kind = ColumnKind::Real;
    std::string title;
    std::string format; // real columns: the edit descriptor puts use by default
    bool ranged = false;
    double lo = 0.0;
    double hi = 0.0;
    int width = 10; // characters
    bool readOnly = false;
    std::vector<std::string> options; // drop-down columns
};

struct FieldResource {
    int id = 0; // 0 = a static text the program never addresses
    FieldKind kind = FieldKind::Static;
    std::string label;  // caption beside the field, or the text of a static, check, radio or button
    std::string unit;   // text after the field ("mSec"); for a track bar, the right-hand text
    std::string box;    // consecutive fields with the same caption share a group box
    std::string text;   // initial text of a text, real or integer field
    std::string format; // real fields: default edit descriptor
    bool ranged = false;
    double lo = 0.0;
    double hi = 0.0;
    int value = 0; // initial check (1), radio (1 checked), track-bar, progress or list position,
                   // or the tab page shown first
    int state = 1; // 0 disabled, 1 enabled, 2 read-only, 3 hidden
    bool isDefault = false;
    bool newGroup = false;                   // a radio that starts a new group next to another run of radios
    int lines = 1;                           // text fields with more than one line
    int tick = 0, line = 1, page = 10;       // track bars
    std::vector<std::string> options;        // drop-down lists
    std::vector<int> pages;                  // tab controls: the page dialogs
    std::vector<GridColumnResource> columns; // grids
    int rows = 0;                            // grids: rows at load
    int maxRows = 0;                         // grids: most rows the program may ask for

    FieldResource& Range(double low, double high)
    {
        ranged = true;
        lo = low;
        hi = high;
        return *this;
    }
    FieldResource& Box(std::string caption)
    {
        box = std::move(caption);
        return *this;
    }
    FieldResource& Unit(std::string after)
    {
        unit = std::move(after);
        return *this;
    }
    FieldResource& Initial(std::string shown)
    {
        text = std::move(shown);
        return *this;
    }
    FieldResource& Value(int initial)
    {
        value = initial;
        return *this;
    }
    FieldResource& State(int initial)
    {
        state = initial;
        return *this;
    }
    FieldResource& Default()
    {
        isDefault = true;
        return *this;
    }
    FieldResource& NewGroup()
    {
        newGroup = true;
        return *this;
    }
    FieldResource& Lines(int count)
    {
        lines = count;
        return *this;
    }
};

struct DialogResource {
    int id = 0;
    std::string caption;
    std::vector<FieldResource> fields;
    int minWidth = 0; // pixels; 0 = the kit's minimum
};

void KitRegisterDialog(const DialogResource& dialog);

// Short forms for the resource tables.
inline FieldResource MakeField(int id, FieldKind kind, std::string label)
{
    FieldResource f;
    f.id = id;
    f.kind = kind;
    f.label = std::move(label);
    return f;
}
inline FieldResource StaticText(std::string text, int id = 0)
{
    return MakeField(id, FieldKind::Static, std::move(text));
}
inline FieldResource TextField(int id, std::string label)
{
    return MakeField(id, FieldKind::Text, std::move(label));
}
inline FieldResource RealField(int id, std::string label, std::string format = "(1PG13.5)")
{
    FieldResource f = MakeField(id, FieldKind::Real, std::move(label));
    f.format = std::move(format);
    return f;
}
inline FieldResource IntegerField(int id, std::string label)
{
    return MakeField(id, FieldKind::Integer, std::move(label));
}
inline FieldResource SpinField(int id, std::string label, double lo = -2147483648.0, double hi = 2147483647.0)
{
    FieldResource f = MakeField(id, FieldKind::Spin, std::move(label));
    f.Range(lo, hi);
    return f;
}
inline FieldResource CheckBox(int id, std::string label, int checked = 0)
{
    FieldResource f = MakeField(id, FieldKind::Check, std::move(label));
    f.value = checked;
    return f;
}
inline FieldResource RadioButton(int id, std::string label, int checked = 0)
{
    FieldResource f = MakeField(id, FieldKind::Radio, std::move(label));
    f.value = checked;
    return f;
}
inline FieldResource ButtonField(int id, std::string label)
{
    return MakeField(id, FieldKind::Button, std::move(label));
}
inline FieldResource ProgressBar(int id)
{
    FieldResource f = MakeField(id, FieldKind::Progress, "");
    f.Range(0, 100);
    return f;
}
inline FieldResource TrackBar(int id, std::string left, std::string right, int lo, int hi, int tick, int line,
                              int page)
{
    FieldResource f = MakeField(id, FieldKind::TrackBar, std::move(left));
    f.unit = std::move(right);
    f.Range(lo, hi);
    f.tick = tick;
    f.line = line;
    f.page = page;
    return f;
}
inline FieldResource DropDownList(int id, std::string label, std::vector<std::string> options)
{
    FieldResource f = MakeField(id, FieldKind::DropDown, std::move(label));
    f.options = std::move(options);
    f.value = 1;
    return f;
}
inline FieldResource TabControl(int id, std::vector<int> pages)
{
    FieldResource f = MakeField(id, FieldKind::Tab, "");
    f.pages = std::move(pages);
    return f;
}
inline FieldResource GridField(int id, std::vector<GridColumnResource> columns, int maxRows, int rows = 0)
{
    FieldResource f = MakeField(id, FieldKind::Grid, "");
    f.columns = std::move(columns);
    f.maxRows = maxRows;
    f.rows = rows;
    return f;
}
inline GridColumnResource Column(ColumnKind kind, std::string title, int width = 10,
                                 std::string format = "(F9.1)")
{
    GridColumnResource c;
    c.kind = kind;
    c.title = std::move(title);
    c.width = width;
    c.format = std::move(format);
    return c;
}
