// Check boxes that show and edit a record's flags, one box per flag.
#pragma once
#include <array>
#include <cstddef>
#include <utility>

#include "kit/kit_dialogs.h"

// A fixed list of {field id, pointer to a bool member of Record} pairs; PutCheckBoxes and
// GetCheckBoxes walk the same pairs.
template <typename Record, std::size_t N>
using CheckBoxFields = std::array<std::pair<int, bool Record::*>, N>;

template <typename Record, std::size_t N>
void PutCheckBoxes(const CheckBoxFields<Record, N>& boxes, const Record& record)
{
    for (const auto& [field, flag] : boxes)
        WDialogPutCheckBox(field, record.*flag ? 1 : 0);
}

template <typename Record, std::size_t N>
void GetCheckBoxes(const CheckBoxFields<Record, N>& boxes, Record& record)
{
    for (const auto& [field, flag] : boxes) {
        int checked = 0;
        WDialogGetCheckBox(field, checked);
        // Any nonzero state sets the flag, negative ones included.
        record.*flag = checked != 0;
    }
}
