/*
 * Checks where each entry of a pile lies on a table of 1000 by 2000, in which drawing order, and
 * how long its move takes. Expected places are given in columns from the left and card heights
 * from the top, and every case runs for both hands.
 */
#include "table/TableGeometry.h"

#include "cards/Piles.h"
#include "support/EngineHarness.h"

namespace solitaire {
namespace {

constexpr Size table{1000, 2000};
constexpr float column = 142.8f;
constexpr float cardHeight = 191.82f;

TEST(TableGeometryTest, EachEntryHasItsColumnRowOrderAndPaceForEitherHand) {
    // Index 0 is the pile's base and counts as closed. In pile 12 the first card shares its row,
    // 2.25; each closed card moves the next down by 0.15 and each open one by 0.35. Index 4 thus
    // lies at 2.25 + 3 * 0.15 = 2.70 and index 5 at 3.05.
    struct Case {
        std::size_t pile, entries, closed, index;
        float right, left, row;
        int zOrder;
        float seconds;
    };
    // clang-format off
    const std::vector<Case> cases{
        {0,            1,  1, 0,  0.5f, 3.5f, 1,     0,   0.16f},
        {3,            14, 1, 13, 3.5f, 6.5f, 1,     73,  0.16f},
        {piles::stock, 25, 25, 24, 6.5f, 0.5f, 1,    124, 0.16f},
        // A waste of one card, of two and of five.
        {piles::waste, 2,  1, 1,  4.9f, 2.1f, 1,     81,  0.16f},
        {piles::waste, 3,  1, 1,  4.9f, 2.1f, 1,     81,  0.16f},
        {piles::waste, 3,  1, 2,  5.2f, 1.8f, 1,     82,  0.16f},
        {piles::waste, 6,  1, 3,  4.9f, 2.1f, 1,     83,  0.16f},
        {piles::waste, 6,  1, 4,  5.2f, 1.8f, 1,     85,  0.25f},
        {piles::waste, 6,  1, 5,  5.5f, 1.5f, 1,     86,  0.16f},
        // Three closed cards and two open ones.
        {12,           6,  4, 0,  6.5f, 0.5f, 2.25f, 240, 0.16f},
        {12,           6,  4, 1,  6.5f, 0.5f, 2.25f, 241, 0.17f},
        {12,           6,  4, 2,  6.5f, 0.5f, 2.40f, 242, 0.18f},
        {12,           6,  4, 4,  6.5f, 0.5f, 2.70f, 244, 0.20f},
        {12,           6,  4, 5,  6.5f, 0.5f, 3.05f, 245, 0.21f},
        {6,            3,  1, 2,  0.5f, 6.5f, 2.60f, 122, 0.18f},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (const bool left : {false, true}) {
            SCOPED_TRACE(testing::Message() << "pile " << c.pile << " index " << c.index << " left " << left);
            const CardSpot spot = TableGeometry{table, left}.spotsOf(c.pile, c.entries, c.closed).at(c.index);
            // Rows count downwards but y grows upwards, hence the subtraction.
            EXPECT_THAT(spot.position, isNear(Vec2{(left ? c.left : c.right) * column, 2000 - c.row * cardHeight}));
            EXPECT_EQ(spot.zOrder, c.zOrder);
            EXPECT_NEAR(spot.seconds, c.seconds, 1e-5);
        }
    }
    // The box surrounds a card centred at 6.5 columns: 928.2 less half of 138 gives 859.2.
    EXPECT_THAT(TableGeometry{table}.stockBox(), isNear(Rect{859.2f, 2000 - 1.5f * cardHeight, 138, cardHeight}));
}

} // namespace
} // namespace solitaire
