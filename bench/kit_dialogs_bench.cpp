// Loading and showing the largest dialog, and filling a 10000-row grid.
#include "bench/bench_headless.h"
#include "kit/kit_app.h"
#include "kit/kit_dialog_resources.h"
#include "kit/kit_dialog_testing.h"
#include "kit/kit_dialogs.h"
#include "kit/kit_grids.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// The dialog's id and its grid's; the four tab pages take 9102 to 9105, the ids right after the
// dialog's.
constexpr int kLarge = 9101;
constexpr int kGrid = 1107;
constexpr int kRows = 10000;

// As large as the program's largest: tab pages, forty fields, a 10000-row grid.
void RegisterLargeDialog()
{
    // The page ids, collected for the tab control.
    std::vector<int> pages;
    for (int p = 0; p < 4; ++p) {
        DialogResource page{9102 + p, "Page " + std::to_string(p + 1), {}, 0};
        for (int f = 0; f < 10; ++f)
            page.fields.push_back(
                RealField(1200 + 10 * p + f, "Value " + std::to_string(f + 1) + ":", "(F9.3)"));
        KitRegisterDialog(page);
        pages.push_back(page.id);
    }
    DialogResource large{kLarge, "Shot Header Editor", {}, 600};
    for (int f = 0; f < 10; ++f)
        large.fields.push_back(
            RealField(1099 + f, "Header " + std::to_string(f + 1) + ":", "(F9.2)").Box("Shot"));
    // The tab control names the four pages registered above, so they are registered before the
    // dialog that holds them.
    large.fields.push_back(TabControl(1036, pages));
    large.fields.push_back(
        GridField(kGrid,
                  {Column(ColumnKind::Integer, "Number", 6), Column(ColumnKind::Real, "Inline"),
                   Column(ColumnKind::Real, "Offline"), Column(ColumnKind::Real, "Elevation")},
                  kRows));
    large.fields.push_back(ButtonField(1, "OK"));
    large.fields.push_back(ButtonField(2, "Cancel"));
    KitRegisterDialog(large);
}

// Each iteration loads, shows, hides and unloads, so no dialog stays loaded from one iteration to
// the next.
void LoadAndShowLargest(benchmark::State& state)
{
    for (auto _ : state) {
        WDialogLoad(kLarge);
        WDialogShow(-1, -1, 0, 2);
        WDialogHide();
        WDialogUnload();
    }
}
BENCHMARK(LoadAndShowLargest)->Unit(benchmark::kMillisecond);

void FillTenThousandRows(benchmark::State& state)
{
    // The column data is built once outside the loop: numbers 1 to 10000, inline 2.5 apart,
    // elevations rising 0.01 a row from 100.
    std::vector<int> numbers(kRows);
    std::vector<float> inline_(kRows), offline(kRows), elevation(kRows);
    for (int r = 0; r < kRows; ++r) {
        numbers[r] = r + 1;
        inline_[r] = 2.5f * r;
        offline[r] = 0.0f;
        elevation[r] = 100.0f + 0.01f * r;
    }
    for (auto _ : state) {
        WDialogLoad(kLarge);
        // The row count is set before the four columns are filled.
        WGridRows(kGrid, kRows);
        WGridPutInteger(kGrid, 1, numbers.data(), kRows);
        WGridPutReal(kGrid, 2, inline_.data(), kRows, "(F9.1)");
        WGridPutReal(kGrid, 3, offline.data(), kRows, "(F9.1)");
        WGridPutReal(kGrid, 4, elevation.data(), kRows, "(F9.2)");
        // Shown after filling, so the time includes showing a full grid.
        WDialogShow(-1, -1, 0, 2);
        WDialogHide();
        WDialogUnload();
    }
}
BENCHMARK(FillTenThousandRows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The dialog is registered once before the first benchmark, and the kit's dialogs are reset
    // after the last.
    return RunBenchmarksHeadless(argc, argv, RegisterLargeDialog, KitDialogsReset);
}
