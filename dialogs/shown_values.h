// Reals put into dialog fields and grid columns and read back so that a value the user
// did not touch comes back exactly as stored, not rounded to the decimals it was shown
// with: a field or cell whose text is still the text it was put with gives the stored
// value; a changed one gives what it now shows (an empty cell the blank 1e20).
#pragma once
#include <string>
#include <string_view>
#include <vector>

// One real field of the current dialog.
class ShownReal {
  public:
    // An empty format means the field's own.
    void Put(int field, float value, std::string_view format);
    // With PutRealField's decimals chosen by magnitude.
    void PutAuto(int field, float value);
    // Takes the field as it shows now (put by someone else, or left empty) for value.
    void Keep(int field, float value);
    float Get() const;
    // The same, but an emptied field is no value: it gives the stored one back.
    float GetUnlessEmptied() const;
    // True when the field shows other text than it was put with.
    bool Typed() const;

  private:
    int field_ = 0;
    float value_ = 0;
    std::string text_;
};

// Rows 1..n of one real column of a grid of the current dialog.
class ShownColumn {
  public:
    ShownColumn() = default;
    ShownColumn(int grid, int column) : grid_(grid), column_(column) {}
    // Blank values (above 1e10) leave their cells empty.
    void Put(const float* values, int n, std::string_view format);
    void Put(const std::vector<float>& values, std::string_view format)
    {
        Put(values.data(), static_cast<int>(values.size()), format);
    }
    // Shows one set of values and gives another back for the cells left untouched.
    void PutShowing(const std::vector<float>& stored, const std::vector<float>& shown,
                    std::string_view format);
    // Rows beyond those put read as shown.
    void Get(float* values, int n) const;
    std::vector<float> Get(int n) const;
    // The value of one row (1-based).
    float GetRow(int row) const;

  private:
    int grid_ = 0;
    int column_ = 0;
    std::vector<float> values_;
    std::vector<std::string> texts_;
};
