// Byte images of the stored headers: the Spread's first 22 fields (project block
// "MAINHEAD") and a shot's first 25 fields ("SHOTHEAD"), little-endian, field by field.
// Loading an image sets every field it covers; a caller that has fewer bytes overlays
// them on the image of the current record first, so the uncovered fields keep their values.
#pragma once
#include <array>
#include <cstddef>

#include "survey/spread.h"

constexpr std::size_t kSpreadHeaderBytes = 120;
constexpr std::size_t kShotHeaderBytes = 352;
constexpr std::size_t kProjectNameBytes = 32;
constexpr std::size_t kUnitCaptionBytes = 8;
constexpr std::size_t kShotDelayOffset = 332;

using SpreadHeaderImage = std::array<unsigned char, kSpreadHeaderBytes>;
using ShotHeaderImage = std::array<unsigned char, kShotHeaderBytes>;

SpreadHeaderImage StoreSpreadHeader(const Spread& spread);
void LoadSpreadHeader(const SpreadHeaderImage& image, Spread& spread);

ShotHeaderImage StoreShotHeader(const SpreadShot& shot);
void LoadShotHeader(const ShotHeaderImage& image, SpreadShot& shot);
