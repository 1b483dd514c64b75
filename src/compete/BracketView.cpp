#include "compete/BracketView.h"

#include "core/colorutils.h"
#include "engine/scene/DrawNode.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

using enum TournamentState;

// Points are shares of the content rectangle, and sizes shares of its width.

struct Slot {
    Vec2 center;
    float side;
};

// clang-format off
constexpr std::array<Slot, bracket::slotCount> slots{{
    {{0.11f, 0.153f}, 0.15f}, {{0.11f, 0.253f}, 0.15f}, {{0.11f, 0.423f}, 0.15f}, {{0.11f, 0.523f}, 0.15f},
    {{0.89f, 0.153f}, 0.15f}, {{0.89f, 0.253f}, 0.15f}, {{0.89f, 0.423f}, 0.15f}, {{0.89f, 0.523f}, 0.15f},
    {{0.28f, 0.278f}, 0.18f}, {{0.28f, 0.398f}, 0.18f}, {{0.72f, 0.278f}, 0.18f}, {{0.72f, 0.398f}, 0.18f},
    {{0.40f, 0.653f}, 0.20f}, {{0.60f, 0.653f}, 0.20f},
}};
// clang-format on

/// From between the two sides of a match, and round a bend, up or down to the circle of its winner.
struct Connector {
    std::size_t winnerSlot;
    Vec2 start, bend;
};

constexpr std::array connectors{
    Connector{8, {0.17f, 0.203f}, {0.28f, 0.203f}},  Connector{9, {0.17f, 0.473f}, {0.28f, 0.473f}},
    Connector{10, {0.83f, 0.203f}, {0.72f, 0.203f}}, Connector{11, {0.83f, 0.473f}, {0.72f, 0.473f}},
    Connector{12, {0.34f, 0.338f}, {0.40f, 0.338f}}, Connector{13, {0.66f, 0.338f}, {0.60f, 0.338f}},
};

/// How far short of a circle's rim a connector stops. Circles are sized by the width and placed by the height, so the
/// line's end follows the circle and not a share of the height: on a tall screen it would stop short.
constexpr float gapBeforeRim = 4; // in points

/// A match, by the first of its two slots, and where its letters come to rest.
struct Versus {
    TournamentState stage;
    std::size_t slot;
    float vAcross, sAcross;
};

// clang-format off
constexpr std::array matches{
    Versus{QuarterFinal, 0, 0.09f, 0.13f},
    Versus{QuarterFinal, 2, 0.09f, 0.13f},
    Versus{QuarterFinal, 4, 0.87f, 0.91f},
    Versus{QuarterFinal, 6, 0.87f, 0.91f},
    Versus{SemiFinal,    8, 0.26f, 0.30f},
    Versus{SemiFinal,   10, 0.70f, 0.74f},
    Versus{Final,       12, 0.48f, 0.52f},
};
// clang-format on

constexpr Vec2 trophyCenter{0.5f, 0.833f};
constexpr Size trophySize{0.33f, 0.24f};
constexpr float letterSide = 0.06f;
constexpr float letterRunUp = 0.1f;

constexpr float lineWidth = 5;     // in points
constexpr float offScreenBy = 100; // in points
constexpr float flightSeconds = 0.5f;
constexpr float slideSeconds = 0.3f;
constexpr int letterZOrder = 2;

} // namespace

void BracketView::placeEntrants(const std::vector<Contestant>& players, TournamentState stage) {
    for (std::size_t slot = 0; slot < bracket::entrantCount; ++slot) {
        const bool fromBelow = slot < bracket::entrantCount / 2;
        UserBox& entrant = addBox(slot, players[slot], stage);
        entrant.run(moveTo(flightSeconds, entrant.position()));
        entrant.setPosition({-offScreenBy, fromBelow ? -offScreenBy : contentSize().height + offScreenBy});
    }
}

void BracketView::placeLines(const std::vector<Contestant>& players, TournamentState stage) {
    for (const Connector& connector : connectors) {
        const Slot& winner = slots[connector.winnerSlot];
        const Vec2 bend = at(connector.bend);
        const float centre = at(winner.center).y;
        const float reach = winner.side * contentRect_.width / 2 + gapBeforeRim;
        drawLine(at(connector.start), bend);
        drawLine(bend, {bend.x, bend.y < centre ? centre - reach : centre + reach});
        addBox(connector.winnerSlot, players[connector.winnerSlot], stage);
    }
}

void BracketView::placeTrophy(const std::vector<Contestant>& players, TournamentStatus status) {
    Sprite& trophy = addSprite(*this, "tournament_winner_upper.png", at(trophyCenter), trophySize * contentRect_.width);
    const Vec2 seat = trophy.contentSize().at(0.5f, 0.7f);
    const float side = 0.65f * trophy.contentSize().height;

    const bool playerWon = status == TournamentStatus::First;
    if (!playerWon && status != TournamentStatus::Second) {
        addSprite(trophy, Contestant{}.avatar, seat, square(side));
        return;
    }
    const std::size_t winner = playerWon ? bracket::playerFinalist : bracket::rivalFinalist;
    auto& champion = trophy.add<UserBox>(side);
    champion.setPosition(seat);
    champion.initOptions(players[winner].avatar, playerWon);
    boxes_[bracket::opponentOf(winner)]->turnGrey();
}

void BracketView::showVersus(TournamentState stage) {
    for (const Versus& match : matches) {
        if (match.stage != stage)
            continue;
        const Vec2 first = slots[match.slot].center;
        const Vec2 second = slots[bracket::opponentOf(match.slot)].center;
        const float up = (first.y + second.y) / 2;
        slideLetter("icon_vs_v.png", {first.x - letterRunUp, up}, match.vAcross);
        slideLetter("icon_vs_s.png", {second.x + letterRunUp, up}, match.sAcross);
    }
}

UserBox& BracketView::addBox(std::size_t slot, const Contestant& player, TournamentState stage) {
    auto& added = add<UserBox>(slots[slot].side * contentRect_.width);
    added.setPosition(at(slots[slot].center));
    added.initOptions(player.avatar, slot == playerSlot(stage));
    boxes_[slot] = &added;
    return added;
}

void BracketView::drawLine(Vec2 from, Vec2 to) {
    add<DrawNode>().drawLine(from, to, lineWidth, colorutils::appYellowColor());
}

void BracketView::slideLetter(std::string_view frame, Vec2 from, float toAcross) {
    const Size size = Size{contentRect_.width, contentSize().width} * letterSide;
    Sprite& letter = addSprite(*this, frame, at(from), size, letterZOrder);
    letter.setOpacity(30);
    letter.run(spawn(moveTo(slideSeconds, at({toAcross, from.y})), fadeTo(slideSeconds, 255)));
}

} // namespace solitaire
