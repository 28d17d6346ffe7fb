// Formats as lists of edits, and the record loops that write and read through them.
#include "support/fortran_format.h"

#include "support/fortran_edit.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

// The data kinds come first and IsData tests kind <= Logical, so a new data kind must go before
// Skip and a new control kind after Logical; the record loops let no kind past Logical take a
// value.
enum class EditKind {
    Integer,
    Fixed,
    Exponent,
    Double,
    General,
    Text,
    Logical,
    Skip,
    Literal,
    Scale,
    NextRecord
};

// One expanded descriptor: w is the field width of a data edit and the column count of a Skip, d
// the decimals (the implied decimals on reading), k the factor of a Scale edit and text the
// characters of a Literal.
struct Edit {
    EditKind kind = EditKind::Literal;
    int w = -1; // -1: no width given (A only)
    int d = 0;
    int k = 0; // Scale: the factor
    std::string text;
    bool IsData() const { return kind <= EditKind::Logical; }
};

Edit MakeEdit(EditKind kind)
{
    Edit e;
    e.kind = kind;
    return e;
}

// Format strings are the program's own, but a repeat count must still not blow up.
constexpr std::size_t kMaxEdits = 100000;

// Recursive descent with one cursor, pos_, that every helper advances. Groups are copied inline
// count times, so Parse yields a flat list, and restart is the index where the last top-level
// group begins, from which the record loops repeat.
class FormatParser {
  public:
    explicit FormatParser(std::string_view format) : s_(format) {}

    // The edits in order, repeats expanded, and where reversion restarts.
    bool Parse(std::vector<Edit>& edits, std::size_t& restart)
    {
        SkipBlanks();
        // The outer parentheses are optional: "I5,F8.2" and "(I5,F8.2)" give the same edits.
        const bool wrapped = pos_ < s_.size() && s_[pos_] == '(';
        if (wrapped)
            ++pos_;
        restart = 0;
        if (!ParseList(edits, wrapped ? ')' : '\0', &restart))
            return false;
        // On a wrapped list ParseList returns true only with pos_ on a ')'; anything but blanks
        // after it makes Parse fail.
        if (wrapped)
            ++pos_; // the closing parenthesis
        SkipBlanks();
        return pos_ == s_.size();
    }

  private:
    void SkipBlanks()
    {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t'))
            ++pos_;
    }

    bool Peek(char c)
    {
        SkipBlanks();
        return pos_ < s_.size() && s_[pos_] == c;
    }

    // The check after each digit rejects any value above INT_MAX / 10 (214748364), so "214748365"
    // fails and a count never overflows int.
    bool Number(int& value)
    {
        SkipBlanks();
        std::size_t start = pos_;
        long long v = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9') {
            v = v * 10 + (s_[pos_++] - '0');
            if (v > INT_MAX / 10)
                return false;
        }
        if (pos_ == start)
            return false;
        value = static_cast<int>(v);
        return true;
    }

    // Items up to the closing character; restart (top level only) receives the start of
    // the last parenthesised group.
    bool ParseList(std::vector<Edit>& edits, char close, std::size_t* restart)
    {
        // Commas are optional, so "I3 I4" and "I3,,I4" parse alike. The end of the string is
        // success only for an unwrapped top level; the closing character is left for the caller.
        for (;;) {
            SkipBlanks();
            if (pos_ == s_.size())
                return close == '\0';
            if (s_[pos_] == close)
                return true;
            if (s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (!ParseItem(edits, restart))
                return false;
            if (edits.size() > kMaxEdits)
                return false;
        }
    }

    // Reached only when s_[pos_] is neither the end nor the closing character, so the read below
    // is in range. An item is an optional sign and count, then a letter, a group or nH text; a
    // sign is allowed only before P.
    bool ParseItem(std::vector<Edit>& edits, std::size_t* restart)
    {
        SkipBlanks();
        const char c = s_[pos_];
        if (c == '\'' || c == '"')
            return Quoted(edits);
        if (c == '/') {
            ++pos_;
            edits.push_back(MakeEdit(EditKind::NextRecord));
            return true;
        }
        int count = 1;
        bool counted = false;
        bool negative = false;
        if (c == '-' || c == '+') {
            negative = c == '-';
            ++pos_;
        }
        if (Number(count))
            counted = true;
        else if (negative)
            return false;
        SkipBlanks();
        if (pos_ == s_.size())
            return false;
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])));
        // nP sets the scale of every later real edit until the next P, in later records too: "-2P"
        // gives k = -2. A P without a count fails in the switch below.
        if (letter == 'P' && counted) {
            ++pos_;
            Edit e = MakeEdit(EditKind::Scale);
            e.k = negative ? -count : count;
            edits.push_back(e);
            return true; // a data edit may follow without a comma ("1PE12.3")
        }
        if (negative)
            return false;
        // The group is parsed with no restart pointer, so only a top-level group sets restart, the
        // last one winning. "2(I3,1X)" gives I3, 1X, I3, 1X.
        if (s_[pos_] == '(') {
            ++pos_;
            const std::size_t groupStart = edits.size();
            std::vector<Edit> group;
            if (!ParseList(group, ')', nullptr))
                return false;
            ++pos_;
            if (group.size() * static_cast<std::size_t>(count) > kMaxEdits)
                return false;
            for (int r = 0; r < count; ++r)
                edits.insert(edits.end(), group.begin(), group.end());
            if (restart)
                *restart = groupStart;
            return true;
        }
        ++pos_;
        // nH takes the next count characters as they are, blanks and commas included: "3HA,B"
        // gives the literal "A,B".
        if (letter == 'H' && counted) {
            if (s_.size() - pos_ < static_cast<std::size_t>(count))
                return false;
            Edit e = MakeEdit(EditKind::Literal);
            e.text = std::string(s_.substr(pos_, static_cast<std::size_t>(count)));
            pos_ += static_cast<std::size_t>(count);
            edits.push_back(e);
            return true;
        }
        if (letter == 'X') {
            Edit e = MakeEdit(EditKind::Skip);
            e.w = counted ? count : 1;
            edits.push_back(e);
            return true;
        }
        // Only TRn is accepted, as a forward skip of n columns; a counted T, or T followed by any
        // letter but R, fails.
        if (letter == 'T' && !counted) {
            // TRn: n columns to the right, as nX.
            if (pos_ == s_.size() || std::toupper(static_cast<unsigned char>(s_[pos_])) != 'R')
                return false;
            ++pos_;
            Edit e = MakeEdit(EditKind::Skip);
            if (!Number(e.w))
                return false;
            edits.push_back(e);
            return true;
        }
        // BN adds no edit since reading drops every blank anyway; B followed by anything else
        // fails.
        if (letter == 'B') {
            SkipBlanks();
            if (pos_ < s_.size() && std::toupper(static_cast<unsigned char>(s_[pos_])) == 'N') {
                ++pos_;
                return true; // blanks in numbers are always ignored
            }
            return false;
        }
        Edit e;
        switch (letter) {
        case 'I':
            e.kind = EditKind::Integer;
            break;
        case 'F':
            e.kind = EditKind::Fixed;
            break;
        case 'E':
            e.kind = EditKind::Exponent;
            break;
        case 'D':
            e.kind = EditKind::Double;
            break;
        case 'G':
            e.kind = EditKind::General;
            break;
        case 'A':
            e.kind = EditKind::Text;
            break;
        case 'L':
            e.kind = EditKind::Logical;
            break;
        default:
            return false;
        }
        int w = -1;
        if (Number(w)) {
            e.w = w;
            if (Peek('.')) {
                ++pos_;
                if (!Number(e.d))
                    return false;
            } else if (e.kind == EditKind::Fixed || e.kind == EditKind::Exponent ||
                       e.kind == EditKind::Double || e.kind == EditKind::General) {
                return false;
            }
        } else if (e.kind != EditKind::Text) {
            return false;
        }
        // A zero width is allowed only for A, which then writes nothing and reads an empty text.
        if (e.w == 0 && e.kind != EditKind::Text)
            return false;
        if (static_cast<std::size_t>(count) > kMaxEdits)
            return false;
        // The repeat count copies one edit: "3F8.2" gives three Fixed edits.
        edits.insert(edits.end(), static_cast<std::size_t>(count), e);
        return true;
    }

    // A doubled quote stands for one quote character, so 'It''s' gives It's; a string without its
    // closing quote fails.
    bool Quoted(std::vector<Edit>& edits)
    {
        const char quote = s_[pos_++];
        Edit e = MakeEdit(EditKind::Literal);
        for (;;) {
            if (pos_ >= s_.size())
                return false;
            if (s_[pos_] == quote) {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == quote) { // doubled quote
                    e.text.push_back(quote);
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            e.text.push_back(s_[pos_++]);
        }
        edits.push_back(e);
        return true;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

// Output of one record: text placed at the current column.
struct OutRecord {
    // Put pads with blanks up to column when a skip has gone past the end, then overwrites at
    // column and appends the rest. A skip that no field follows adds nothing, so "(I3,2X)" writes
    // 5 as "  5".
    std::string text;
    std::size_t column = 0;
    void Put(const std::string& field)
    {
        if (text.size() < column)
            text.resize(column, ' ');
        text.replace(column, std::min(field.size(), text.size() - column), field);
        column += field.size();
    }
};

// A float is copied into holder so one double pointer serves both real types. I, F, E, D, A and L
// need a matching alternative and return false otherwise, ending the write with -1; G edits
// whatever the value holds. Only real edits receive scale.
bool EditValue(const Edit& e, int scale, const FormatValue& value, std::string& field)
{
    const double* real = nullptr;
    double holder = 0.0;
    if (const float* f = std::get_if<float>(&value)) {
        holder = *f;
        real = &holder;
    } else if (const double* d = std::get_if<double>(&value)) {
        real = d;
    }
    switch (e.kind) {
    case EditKind::Integer:
        if (!std::holds_alternative<int>(value))
            return false;
        field = EditInteger(std::get<int>(value), e.w);
        return true;
    case EditKind::Fixed:
        if (!real)
            return false;
        field = EditFixed(*real, e.w, e.d, scale);
        return true;
    case EditKind::Exponent:
    case EditKind::Double:
        if (!real)
            return false;
        field = EditExponent(*real, e.w, e.d, scale, e.kind == EditKind::Double ? 'D' : 'E');
        return true;
    case EditKind::General:
        if (real)
            field = EditGeneral(*real, e.w, e.d, scale);
        else if (const int* i = std::get_if<int>(&value))
            field = EditInteger(*i, e.w);
        else if (const bool* b = std::get_if<bool>(&value))
            field = EditLogical(*b, e.w);
        else
            field = EditText(std::get<std::string>(value), e.w);
        return true;
    case EditKind::Text:
        if (!std::holds_alternative<std::string>(value))
            return false;
        field = EditText(std::get<std::string>(value), e.w);
        return true;
    case EditKind::Logical:
        if (!std::holds_alternative<bool>(value))
            return false;
        field = EditLogical(std::get<bool>(value), e.w);
        return true;
    default:
        return false;
    }
}

bool ParseFormat(std::string_view format, std::vector<Edit>& edits, std::size_t& restart)
{
    FormatParser parser(format);
    return parser.Parse(edits, restart);
}

// Each time the edits run out the loops go on from restart; a part with no data edit would take
// nothing and never end, so callers with values or targets reject such a format first.
bool HasData(const std::vector<Edit>& edits, std::size_t from)
{
    return std::any_of(edits.begin() + static_cast<std::ptrdiff_t>(from), edits.end(),
                       [](const Edit& e) { return e.IsData(); });
}

// Field of w characters at column, blanks past the end of the record.
std::string FieldAt(const std::string& record, std::size_t column, int w)
{
    std::string field =
        column < record.size() ? record.substr(column, static_cast<std::size_t>(w)) : std::string();
    field.resize(static_cast<std::size_t>(w), ' ');
    return field;
}

// Column moves on by the width even when reading fails. Under G the target's type picks the
// reading: bool logical, int integer, string the raw field, float or double a real.
bool ReadValue(const Edit& e, int scale, const std::string& record, std::size_t& column,
               const FormatTarget& target)
{
    if (e.kind == EditKind::Text) {
        std::string* text =
            std::get_if<std::string*>(&target) ? *std::get_if<std::string*>(&target) : nullptr;
        if (!text)
            return false;
        // A with no width takes the rest of the record; max keeps column from moving back when it
        // already lies past the end.
        if (e.w < 0) {
            *text = column < record.size() ? record.substr(column) : std::string();
            column = std::max(column, record.size());
        } else {
            *text = FieldAt(record, column, e.w);
            column += static_cast<std::size_t>(e.w);
        }
        return true;
    }
    const std::string field = FieldAt(record, column, e.w);
    column += static_cast<std::size_t>(e.w);
    if (e.kind == EditKind::Logical ||
        (e.kind == EditKind::General && std::holds_alternative<bool*>(target))) {
        bool* flag = std::get_if<bool*>(&target) ? *std::get_if<bool*>(&target) : nullptr;
        return flag && ReadLogicalField(field, *flag);
    }
    if (e.kind == EditKind::Integer ||
        (e.kind == EditKind::General && std::holds_alternative<int*>(target))) {
        int* out = std::get_if<int*>(&target) ? *std::get_if<int*>(&target) : nullptr;
        long long v = 0;
        // The field reads as long long and fails outside int, so "3000000000" under I10 is
        // rejected.
        if (!out || !ReadIntegerField(field, v) || v < INT_MIN || v > INT_MAX)
            return false;
        *out = static_cast<int>(v);
        return true;
    }
    if (e.kind == EditKind::General && std::holds_alternative<std::string*>(target)) {
        *std::get<std::string*>(target) = field;
        return true;
    }
    double v = 0.0;
    // Without a point the field gets e.d implied decimals: "  1234" under F6.2 reads as 12.34.
    // Only a float or double target is accepted here.
    if (!ReadRealField(field, e.d, scale, v))
        return false;
    if (float* const* f = std::get_if<float*>(&target))
        **f = static_cast<float>(v);
    else if (double* const* d = std::get_if<double*>(&target))
        **d = v;
    else
        return false;
    return true;
}

} // namespace

// Data edits take the next value; control edits move the column, set the scale or close a record.
// When the edits run out with values left, the record is closed and the walk resumes at restart,
// scale kept: "(I3)" with 1, 2, 3 gives "  1", "  2", "  3". It stops at the first data edit or
// list end met with no value left. A parse failure leaves records untouched; a value failure
// leaves the records closed so far.
int FormatRecords(std::vector<std::string>& records, std::string_view format,
                  std::span<const FormatValue> values)
{
    std::vector<Edit> edits;
    std::size_t restart = 0;
    if (!ParseFormat(format, edits, restart))
        return -1;
    if (!values.empty() && !HasData(edits, restart))
        return -1;
    records.clear();
    OutRecord record;
    std::size_t next = 0;
    int scale = 0;
    for (std::size_t i = 0;; ++i) {
        if (i == edits.size()) {
            if (next == values.size())
                break;
            records.push_back(record.text); // reversion starts a new record
            record = OutRecord{};
            i = restart;
        }
        const Edit& e = edits[i];
        if (e.IsData()) {
            if (next == values.size())
                break;
            std::string field;
            if (!EditValue(e, scale, values[next++], field))
                return -1;
            record.Put(field);
            continue;
        }
        switch (e.kind) {
        case EditKind::Literal:
            record.Put(e.text);
            break;
        case EditKind::Skip:
            record.column += static_cast<std::size_t>(e.w);
            break;
        case EditKind::Scale:
            scale = e.k;
            break;
        case EditKind::NextRecord:
            records.push_back(record.text);
            record = OutRecord{};
            break;
        default:
            break;
        }
    }
    // The final record is added on every normal exit, so an empty format with no values gives one
    // empty record.
    records.push_back(record.text);
    return 0;
}

// Only a one-record result is accepted; a "/" or a reversion gives -1 and leaves text unchanged.
int WriteFormatted(std::string& text, std::string_view format, std::span<const FormatValue> values)
{
    std::vector<std::string> records;
    if (FormatRecords(records, format, values) != 0 || records.size() != 1)
        return -1;
    text = std::move(records.front());
    return 0;
}

int WriteFormatted(std::string& text, std::string_view format, std::initializer_list<FormatValue> values)
{
    return WriteFormatted(text, format, std::span<const FormatValue>(values.begin(), values.size()));
}

// Mirrors FormatRecords: next gives one record per call, false when none is left, which makes the
// read -1. The first record is fetched before any edit, so even no targets need one. Literals skip
// their length, reversion and "/" fetch a record from column 0, and targets read before a failure
// keep their new values.
int ReadRecords(const RecordSource& next, std::string_view format, std::span<const FormatTarget> targets)
{
    std::vector<Edit> edits;
    std::size_t restart = 0;
    if (!ParseFormat(format, edits, restart))
        return -1;
    if (!targets.empty() && !HasData(edits, restart))
        return -1;
    std::string record;
    if (!next(record))
        return -1;
    std::size_t column = 0;
    std::size_t done = 0;
    int scale = 0;
    for (std::size_t i = 0;; ++i) {
        if (i == edits.size()) {
            if (done == targets.size())
                return 0;
            if (!next(record))
                return -1;
            column = 0;
            i = restart;
        }
        const Edit& e = edits[i];
        if (e.IsData()) {
            if (done == targets.size())
                return 0;
            if (!ReadValue(e, scale, record, column, targets[done++]))
                return -1;
            continue;
        }
        switch (e.kind) {
        case EditKind::Literal:
            column += e.text.size();
            break;
        case EditKind::Skip:
            column += static_cast<std::size_t>(e.w);
            break;
        case EditKind::Scale:
            scale = e.k;
            break;
        case EditKind::NextRecord:
            if (!next(record))
                return -1;
            column = 0;
            break;
        default:
            break;
        }
    }
}

// given lets the source answer once, so a format needing a second record, by "/" or reversion,
// returns -1.
int ReadFormatted(std::string_view text, std::string_view format, std::span<const FormatTarget> targets)
{
    bool given = false;
    RecordSource one = [&](std::string& record) {
        if (given)
            return false;
        given = true;
        record.assign(text);
        return true;
    };
    return ReadRecords(one, format, targets);
}

int ReadFormatted(std::string_view text, std::string_view format, std::initializer_list<FormatTarget> targets)
{
    return ReadFormatted(text, format, std::span<const FormatTarget>(targets.begin(), targets.size()));
}
