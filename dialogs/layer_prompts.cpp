/*
 * Asks the layer tools' questions with small modal dialogs that read answers back only on OK. The
 * add, split and delete questions first replace an out-of-range layer with the last valid one.
 * Split and delete share AskLayerNumber and differ only in dialog and field. AskAddLayer re-shows
 * its dialog until both real fields hold numbers.
 */
#include "dialogs/layer_prompts.h"

#include "dialogs/required_values.h"
#include "kit/kit_dialogs.h"
#include "resources/dialog_ids.h"
#include "support/field_helpers.h"

namespace {

// These are the lower and upper bounds of the resample spin field.
constexpr int kFewestPoints = 2;
constexpr int kMostPoints = 100000;

} // namespace

void AskAddLayer(int& position, int last, float& velocity, float& thickness)
{
    // For example, position 0 with last 5 is shown as 5.
    if (position < 1 || position > last)
        position = last;
    WDialogLoad(kDlgAddLayer);
    WDialogRangeInteger(ModelField::kLayer, 1, last);
    WDialogPutInteger(ModelField::kLayer, position);
    PutRealField(ModelField::kVelocity, velocity);
    PutRealField(ModelField::kThickness, thickness);
    // After RealFieldsFilled refuses, the loaded dialog is shown again with the typed values
    // intact. Only Cancel leaves without reading, and it sets position to 0.
    for (;;) {
        WDialogShow(-1, -1, 0, 1);
        if (WDialogQuery(1) != kButtonOk) {
            position = 0;
            return;
        }
        if (RealFieldsFilled({{ModelField::kVelocity, "Velocity"}, {ModelField::kThickness, "Thickness"}}))
            break;
    }
    WDialogGetInteger(ModelField::kLayer, position);
    WDialogGetReal(ModelField::kVelocity, velocity);
    WDialogGetReal(ModelField::kThickness, thickness);
}

namespace {

// The layer-number question of a dialog with one spin field: false on Cancel (layer 0).
bool AskLayerNumber(int dialog, int field, int& layer, int count)
{
    if (layer < 1 || layer > count)
        layer = count;
    WDialogLoad(dialog);
    WDialogRangeInteger(field, 1, count);
    WDialogPutInteger(field, layer);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) != kButtonOk) {
        layer = 0;
        return false;
    }
    WDialogGetInteger(field, layer);
    return true;
}

} // namespace

void AskSplitLayer(int& layer, int count, bool& cancelled)
{
    // Cancel is reported both through cancelled and through layer 0.
    cancelled = !AskLayerNumber(kDlgSplitLayer, ModelField::kLayerToSplit, layer, count);
}

void AskDeleteLayer(int& layer, int count)
{
    // The result is dropped; a caller sees Cancel only as layer 0.
    AskLayerNumber(kDlgDeleteLayer, ModelField::kLayerToDelete, layer, count);
}

void AskResampleLayers(int& points)
{
    WDialogLoad(kDlgResampleLayers);
    WDialogRangeInteger(ModelField::kResampleTo, kFewestPoints, kMostPoints);
    WDialogPutInteger(ModelField::kResampleTo, points);
    WDialogShow(-1, -1, 0, 1);
    if (WDialogQuery(1) == kButtonOk)
        WDialogGetInteger(ModelField::kResampleTo, points);
}
