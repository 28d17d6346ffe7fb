/*
 * Shows small option and value forms and copies each field between the dialog and the caller's
 * variables, matching the i-th argument to the i-th entry of the field tables below. The modal
 * forms pass one lambda that puts the values and one that reads them back to AskInModalForm, and
 * take their status from it. The four-value form instead loads and fills its dialog itself and
 * runs it semi-modelessly. A callback re-enables its values on every event, and the values are
 * read back only when the closing button is OK.
 */
#include "dialogs/small_forms.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "dialogs/exit_buttons.h"
#include "dialogs/value_prompt.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"

using namespace SmallFormField;

namespace {

// Argument position maps to field: PutOptions and GetOptions need N of at most 3, and PutValues
// and GetValues need N of at most 4.
constexpr std::array<int, 3> kOptions = {kFirstOption, kSecondOption, kThirdOption};
constexpr std::array<int, 4> kValues = {kFirstValue, kSecondValue, kThirdValue, kFourthValue};

// The first n check boxes and values of a form, in argument order.
template <std::size_t N> void PutOptions(const std::array<bool*, N>& flags)
{
    for (std::size_t i = 0; i < N; ++i)
        WDialogPutCheckBox(kOptions[i], *flags[i] ? 1 : 0);
}
template <std::size_t N> void GetOptions(const std::array<bool*, N>& flags)
{
    for (std::size_t i = 0; i < N; ++i) {
        int checked = 0;
        // Any nonzero box state reads as checked.
        WDialogGetCheckBox(kOptions[i], checked);
        *flags[i] = checked != 0;
    }
}
template <std::size_t N> void PutValues(const std::array<int*, N>& values)
{
    for (std::size_t i = 0; i < N; ++i)
        WDialogPutInteger(kValues[i], *values[i]);
}
template <std::size_t N> void GetValues(const std::array<int*, N>& values)
{
    for (std::size_t i = 0; i < N; ++i)
        WDialogGetInteger(kValues[i], *values[i]);
}

// Which values each choice of the four-value form enables.
void EnableForChoice(int choice)
{
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        const int value = static_cast<int>(i) + 1;
        // Choice 1 or less enables only value 1, choice 2 only value 2, and choice 3 or more
        // values 3 and 4. For example, choice 5 turns on the fields at indices 2 and 3.
        const bool on = choice <= 1 ? value == 1 : choice == 2 ? value == 2 : value >= 3;
        WDialogFieldState(kValues[i], on ? 1 : 0);
    }
}

} // namespace

void AskTwoOptions(bool& first, bool& second, int& status)
{
    const std::array<bool*, 2> flags = {&first, &second};
    status = AskInModalForm(
        kDlgTwoOptions, [&] { PutOptions(flags); }, [&] { GetOptions(flags); });
}

void AskThreeOptions(bool& first, bool& second, bool& third, int& status)
{
    const std::array<bool*, 3> flags = {&first, &second, &third};
    status = AskInModalForm(
        kDlgThreeOptions, [&] { PutOptions(flags); }, [&] { GetOptions(flags); });
}

void AskTwoValues(int& first, int& second, int& status)
{
    const std::array<int*, 2> values = {&first, &second};
    status = AskInModalForm(
        kDlgTwoValues, [&] { PutValues(values); }, [&] { GetValues(values); });
}

void AskModeAndTwoValues(int& mode, int& first, int& second, int& status)
{
    constexpr std::array<int, 4> kChoices = {kFirstChoice, kSecondChoice, kThirdChoice, kFourthChoice};
    const std::array<int*, 2> values = {&first, &second};
    status = AskInModalForm(
        kDlgModeAndTwoValues,
        [&] {
            // The clamp keeps the index inside kChoices: mode 0 checks kFirstChoice and mode 7
            // checks kFourthChoice.
            WDialogPutRadioButton(kChoices[static_cast<std::size_t>(std::clamp(mode, 1, 4) - 1)]);
            PutValues(values);
        },
        [&] {
            WDialogGetRadioButton(kFirstChoice, mode);
            GetValues(values);
        });
}

void AskModeAndFourValues(int& mode, int& first, int& second, int& third, int& fourth, int& status)
{
    constexpr std::array<int, 3> kChoices = {kFirstValueOnly, kSecondValueOnly, kThirdAndFourthValues};
    const std::array<int*, 4> values = {&first, &second, &third, &fourth};
    // The dialog must be loaded before its fields are filled and the form is run.
    WDialogLoad(kDlgModeAndFourValues);
    const int choice = std::clamp(mode, 1, 3);
    WDialogPutRadioButton(kChoices[static_cast<std::size_t>(choice - 1)]);
    EnableForChoice(choice);
    PutValues(values);
    // The callback runs on the form's events, so the enabled values follow the radio choice while
    // the user changes it. checked starts at 1, so an unread group enables value 1.
    const int button = RunSemiModelessForm(kDlgModeAndFourValues, [](const EventRecord&) {
        int checked = 1;
        WDialogGetRadioButton(kFirstValueOnly, checked);
        EnableForChoice(checked);
    });
    // Any button but OK leaves mode and the four values as they were.
    status = -1;
    if (button == kButtonOk) {
        WDialogGetRadioButton(kFirstValueOnly, mode);
        GetValues(values);
        status = 0;
    }
}
