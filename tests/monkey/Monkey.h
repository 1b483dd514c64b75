// Does to the whole game, at random, all that a player, a phone and a network can do, and checks after each event
// that the game is still sound. Now it pokes about wildly, now it sets out to win: only so does it get everywhere.
#pragma once

#include "Ledger.h"
#include "Sights.h"
#include "screens/menu/MenuTag.h"
#include "support/TablePlay.h"

#include <deque>
#include <random>

namespace solitaire {

class TarqButton;

/// What the monkey may set out for: it begins at a button of the menu and ends with an entry in the ledger.
struct Errand {
    MenuTag start = MenuTag::DrawOne;
    std::string entry;
};

class Monkey {
public:
    /// Installs and launches the game. The seed decides everything that follows.
    Monkey(GameHarness& game, std::uint32_t seed);

    /// One event, and the checks.
    void act();

    const Sights& sights() const { return sights_; }
    const Ledger& ledger() const { return ledger_; }
    /// The last events, oldest first.
    const std::deque<std::string>& trail() const { return trail_; }

private:
    /// The weights say how likely it is in each mood.
    struct Event {
        const char* name;
        void (Monkey::*happen)();
        int whenWild;
        int whenKeen;
    };
    const Event& drawEvent();
    void changeMood();
    void note(std::string event);
    void checkBoards() const;

    // Chance, apart from the game's own
    int upTo(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }
    bool oneIn(int count) { return upTo(count) == 0; }
    float fraction() { return static_cast<float>(upTo(1001)) / 1000; }
    template <class Choices>
    auto oneOf(const Choices& choices) {
        return choices[upTo(static_cast<int>(choices.size()))];
    }

    // The finger
    std::vector<TarqButton*> liveButtons(const Node& root) const;
    const Node& frontLayer() const;
    Vec2 anywhere();
    Vec2 somethingToTouch();
    void press(Vec2 point);
    void moveTo(Vec2 point, int moves);
    void lift();
    void tap(Vec2 point);
    bool tapFrontmost(std::initializer_list<std::string_view> frames);

    // Time
    void frame(float seconds);
    void wait(float seconds);
    void afterInput();
    void observe();

    // What the player does
    void tapSomething() { tap(somethingToTouch()); }
    void tapAgain() { tap(finger_); }
    void tapAnywhere() { tap(anywhere()); }
    void hold() { press(somethingToTouch()); }
    void slide();
    void drag();
    void carryCard();
    void turnWheel();
    void type();
    void pressBack();
    void pursueErrand();
    void shop();
    void play(const GameScene& table);
    bool wantsToConcede(const GameScene& table);
    void playHint(CardManager& board);

    // What the phone and the network do
    void passTime();
    void stayAway();
    void kill();
    void leaveAndKill();
    void reinstall();
    void install(std::uint64_t chips);
    void launch();
    void changeConnection();
    void answerRequest();
    std::string goodAnswer(std::string_view server);
    void sendAdEvent();
    void draw() { game_.draw(); }

    // The checks that take time
    void letCardsSettle();
    void findMenu();
    bool menuAnswers();

    GameHarness& game_;
    std::mt19937 random_;
    Ledger ledger_{game_};
    Sights sights_;
    std::deque<std::string> trail_;

    Vec2 finger_;
    bool keen_ = false;
    int eventsInMood_ = 0;
    /// A short fit of wildness in the middle of an errand.
    int eventsInFit_ = 0;
    Errand errand_;
    int successesBefore_ = 0;
};

} // namespace solitaire
