// Lays rectangles out on as little texture as it can.
#pragma once

#include "Image.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace assetbuilder {

inline constexpr int maxSheetSide = 2048;

struct Placement {
    std::size_t item; ///< Index into the sizes that were packed.
    int x;
    int y; ///< From the top.
};

struct Sheet {
    PixelSize size;
    std::vector<Placement> placements;
};

struct SheetRules {
    int gap; ///< Between items. They may touch the sheet's edge, where the sampler clamps.
    bool powerOfTwo;
};

/// The smallest sheet that holds all the items, if one does.
std::optional<Sheet> packOneSheet(const std::vector<PixelSize>& sizes, SheetRules rules);

/// As many sheets as it takes. No item may be larger than a sheet.
std::vector<Sheet> packSheets(const std::vector<PixelSize>& sizes, SheetRules rules);

} // namespace assetbuilder
