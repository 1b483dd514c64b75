/*
 * Packs rectangles by trying a range of sheet widths at full height, cutting each result down to
 * its contents and keeping the cheapest that holds everything. When several sheets are needed, it
 * packs one, removes what was placed and goes on with the rest. Items are handled as indices into
 * the caller's sizes, so a placement still names the right rectangle after earlier sheets have
 * taken theirs.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>

#include <stb_rect_pack.h>

namespace assetbuilder {
namespace {

using Items = std::vector<std::size_t>;

// For example 300 becomes 512 and 512 stays. Zero becomes 1, so an empty sheet still has a valid
// power-of-two size.
int roundUpToPowerOfTwo(int value) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

class Packer {
public:
    Packer(const std::vector<PixelSize>& sizes, SheetRules rules) : sizes_(sizes), rules_(rules) {}

    Items allItems() const {
        Items items(sizes_.size());
        std::iota(items.begin(), items.end(), 0);
        return items;
    }

    std::optional<Sheet> smallestSheet(const Items& items) const {
        constexpr int widthStep = 16;
        std::optional<Sheet> best;
        // Power-of-two widths double, from 16 to 2048; others grow by 16. These are bounds for the
        // packing, and fill may return a narrower sheet.
        for (int width = widthStep; width <= maxSheetSide; width += rules_.powerOfTwo ? width : widthStep) {
            Sheet sheet = fill({width, maxSheetSide}, items);
            // A sheet that left something out is no candidate. For equal areas the longer side
            // decides: 512x512 costs 262144 + 4096, 1024x256 costs 262144 + 8192, so the square
            // wins. On a tie the narrower bound, tried first, stays.
            if (sheet.placements.size() == items.size() && (!best || cost(sheet.size) < cost(best->size)))
                best = std::move(sheet);
        }
        return best;
    }

    std::vector<Sheet> sheets(Items items) const {
        std::vector<Sheet> result;
        while (!items.empty()) {
            auto last = smallestSheet(items);
            // If no single sheet holds the remaining items, one of full size takes what it can.
            result.push_back(last ? halvedIfCheaper(*last, items) : fill({maxSheetSide, maxSheetSide}, items));
            // An empty sheet would leave the items unchanged, and the loop would never end.
            if (result.back().placements.empty())
                throw std::invalid_argument("an item is larger than a sheet");
            items = leftOver(items, result.back());
        }
        return result;
    }

private:
    /// Area; of two sheets that are about as large, the squarer one wins.
    static int cost(PixelSize size) { return size.area() + 8 * std::max(size.width, size.height); }

    static Items leftOver(Items items, const Sheet& sheet) {
        for (const Placement& placement : sheet.placements)
            std::erase(items, placement.item);
        return items;
    }

    /// A large power-of-two sheet that is little more than half full gives way to its half and a small one.
    Sheet halvedIfCheaper(const Sheet& whole, const Items& items) const {
        // Half of the largest area, so of the power-of-two sizes just 2048x1024, 1024x2048 and
        // 2048x2048 reach it.
        constexpr int worthSplitting = maxSheetSide * maxSheetSide / 2;
        if (!rules_.powerOfTwo || whole.size.area() < worthSplitting)
            return whole;
        const auto [width, height] = whole.size;
        // Halves the longer side, or the height of a square.
        const Sheet half = fill(width > height ? PixelSize{width / 2, height} : PixelSize{width, height / 2}, items);
        const auto rest = smallestSheet(leftOver(items, half));
        // The rest must take less than the other half, or splitting saves nothing: for 2048x1024
        // it must stay below 1024x1024. Just the half is returned; the loop in sheets packs the
        // rest on its next pass.
        return rest && rest->size.area() < whole.size.area() / 2 && !half.placements.empty() ? half : whole;
    }

    /// Places what fits within the bounds, on a sheet cut down to what it holds.
    Sheet fill(PixelSize bounds, const Items& items) const {
        Sheet sheet;
        for (const stbrp_rect& rect : arrange(bounds, items)) {
            if (!rect.was_packed)
                continue;
            sheet.placements.push_back({static_cast<std::size_t>(rect.id), rect.x, rect.y});
            // rect.w includes the gap, which is taken off again so that the last column adds none
            // to the sheet. With a gap of 2, an item 30 wide at x = 32 ends at 32 + 32 - 2 = 62.
            sheet.size.width = std::max(sheet.size.width, rect.x + rect.w - rules_.gap);
            sheet.size.height = std::max(sheet.size.height, rect.y + rect.h - rules_.gap);
        }
        if (rules_.powerOfTwo)
            sheet.size = {roundUpToPowerOfTwo(sheet.size.width), roundUpToPowerOfTwo(sheet.size.height)};
        return sheet;
    }

    std::vector<stbrp_rect> arrange(PixelSize bounds, const Items& items) const {
        const int gap = rules_.gap;
        std::vector<stbrp_rect> rects;
        // The id carries the item's index through the packing, for fill to read back.
        for (const std::size_t item : items)
            rects.push_back({static_cast<int>(item), sizes_[item].width + gap, sizes_[item].height + gap, 0, 0, 0});
        // The gaps after the last column and the last row may hang over the edge.
        const int width = bounds.width + gap;
        // With a node for each column of the target, stb_rect_pack needn't round widths to save
        // nodes.
        std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
        stbrp_context context;
        stbrp_init_target(&context, width, bounds.height + gap, nodes.data(), width);
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
        return rects;
    }

    // A reference, so the sizes must outlive the Packer. The functions below keep theirs within
    // one call.
    const std::vector<PixelSize>& sizes_;
    SheetRules rules_;
};

} // namespace

std::optional<Sheet> packOneSheet(const std::vector<PixelSize>& sizes, SheetRules rules) {
    const Packer packer(sizes, rules);
    return packer.smallestSheet(packer.allItems());
}

std::vector<Sheet> packSheets(const std::vector<PixelSize>& sizes, SheetRules rules) {
    const Packer packer(sizes, rules);
    return packer.sheets(packer.allItems());
}

} // namespace assetbuilder
