#include "table/animation.h"

#include "cards/cardutils.h"
#include "core/Player.h"
#include "engine/Engine.h"
#include "table/layers.h"
#include "ui/pictures.h"

namespace solitaire::animation {
namespace {

constexpr int copiesPerCard = 10;
constexpr int zOrdersPerCard = 120;
constexpr int deepestCard = 12;
constexpr int lowestCopy = layers::waterfallCopies - zOrdersPerCard * deepestCard - (copiesPerCard - 1);

// The waterfall keeps time in beats: one copy starts on each.
constexpr float beatSeconds = 0.1f;
constexpr int beatsPerCard = 20;
constexpr int beatsPerFountain = 26;

/// Calls `visit(card, fountain, index)` for the cards of each fountain from the ace, which has index 1.
template <class Visit>
void forEachFountainCard(const Lines& lines, Visit visit) {
    for (const std::size_t fountain : piles::fountains)
        for (std::size_t index = 1; index < lines[fountain].size(); ++index)
            visit(*lines[fountain][index], static_cast<int>(fountain), static_cast<int>(index));
}

/// While cards lie on them, the lower entries are hidden.
void uncoverFountains(const Lines& lines) {
    for (const std::size_t fountain : piles::fountains)
        cardutils::hideUnseenObjects(lines[fountain], lines[fountain].size());
}

/// Three ever lower bounces, away from the fountains' side of the table.
Action bounces(Vec2 start, float cardWidth) {
    const float direction = Player::getInstance().preferenceInfo.leftHanded ? -1 : 1;
    const auto x = [&](float widths) { return start.x + direction * widths * cardWidth; };
    const float high = 0.67f * visibleSize().height;
    const float low = 0.33f * visibleSize().height;
    return sequence(
        bezierTo(3, {x(0), start.y + 1.2f * cardWidth}, {x(1.4f), start.y + 1.4f * cardWidth}, {x(1.4f), 50}),
        bezierTo(2, {x(1.4f), high}, {x(2.7f), high}, {x(2.7f), 40}),
        bezierTo(1, {x(2.7f), low}, {x(4), low}, {x(4), 30}));
}

struct WaterfallCopy {
    Sprite* sprite;
    Node* original;
    int number;    ///< Among the copies of its card.
    int cardIndex; ///< In its fountain.
};

void onWaterfallCopyDone(const WaterfallCopy& copy, const std::function<void()>& finished) {
    copy.sprite->removeFromParent();
    if (copy.number == 1)
        copy.original->setVisible(false);
    if (copy.number == copiesPerCard - 1 && copy.cardIndex == 1)
        finished();
}

/// `depth` is the number of cards that lie on this one.
void pour(const Card& card, int fountain, int index, int depth, const std::function<void()>& finished) {
    CardInterface& original = *card.interface;
    original.setZOrder(layers::celebratingCards - depth);
    const std::string face = cardutils::getFaceName(card.value, card.type);
    const Action flight = bounces(original.position(), original.shownSize().width);
    for (int number = 0; number < copiesPerCard; ++number) {
        Sprite& sprite = addSprite(*original.parent(), face, original.position(), original.shownSize(),
                                   layers::waterfallCopies - zOrdersPerCard * depth - number);
        sprite.setVisible(false);
        const WaterfallCopy copy{&sprite, &original, number, index};
        const int beat = 1 + number + beatsPerCard * depth + beatsPerFountain * fountain;
        sprite.run(sequence(delay(beatSeconds * static_cast<float>(beat)), show(), flight,
                            call([copy, finished] { onWaterfallCopyDone(copy, finished); })));
    }
}

std::uint8_t randomLevel(int low, int high) {
    return static_cast<std::uint8_t>(randomInt(low, high));
}

} // namespace

void waterfall(const Lines& lines, const std::function<void()>& finished) {
    cardutils::loadDeckAtlas();
    uncoverFountains(lines);
    // The table and the cards at rest change only when a card leaves; the copies fly in front of a picture of them.
    for (const std::size_t fountain : piles::fountains)
        if (Node* table = lines[fountain].front()->interface->parent())
            table->setStillBelow(lowestCopy);
    forEachFountainCard(lines, [&](const Card& card, int fountain, int index) {
        const int depth = static_cast<int>(lines[fountain].size()) - 1 - index;
        pour(card, fountain, index, depth, finished);
    });
}

void caroussel(const Lines& lines) {
    const Vec2 centre = visibleSize().center();
    uncoverFountains(lines);
    forEachFountainCard(lines, [centre](const Card& card, int fountain, int index) {
        Node& sprite = *card.interface;
        const auto turn = static_cast<float>(index);
        const Vec2 above = sprite.position() + Vec2{0, 20};
        sprite.setZOrder(layers::celebratingCards);
        // The far anchor is the hub of the card's ring.
        sprite.setAnchor({0.5f, static_cast<float>(fountain) + 1.5f});
        sprite.run(
            repeatForever(sequence(bezierTo(0.2f, above, {centre.x, above.y}, centre), delay(0.21f * turn),
                                   rotateBy(3, fountain % 2 == 1 ? 360 : -360), delay(3 - 0.214f * (turn + 1)))));
    });
}

void cube(const Lines& lines) {
    forEachFountainCard(lines, [](const Card& card, int, int index) {
        Node& sprite = *card.interface;
        sprite.setAnchor({0.5f, 1.5f});
        sprite.setPosition(visibleSize().center());
        sprite.run(rotateTo3D(3, {80 - 10 * static_cast<float>(index), 0, 30}));
    });
}

Color generateColorForNumber(int difference) {
    if (difference < 0)
        return {randomLevel(180, 255), randomLevel(10, 60), randomLevel(20, 70)};
    return {randomLevel(20, 70), randomLevel(180, 255), randomLevel(10, 60)};
}

} // namespace solitaire::animation
