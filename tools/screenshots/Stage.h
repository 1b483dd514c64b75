// The whole game with a seasoned player's profile, and the ways that lead to the scenes worth a picture.
#pragma once

#include "screens/menu/MenuTag.h"
#include "support/TablePlay.h"

namespace solitaire {

inline constexpr std::array languageCodes{"en", "tr", "it", "es", "de", "pt", "fr", "id", "ru"};

/// The device and the player's choices that a shot is taken with.
struct Look {
    std::string language = "en";
    PixelSize size{540, 960};
    int theme = 0;
    int deck = PlayerPreferenceInfo::defaultDeck;
    int background = 3; ///< For the shots of a table on a picture.
};

class Stage : public GameHarness {
public:
    static constexpr int stake = 250;

    /// Leaves the game at its splash screen.
    explicit Stage(Look chosen);

    const Look look;
    const TablePlay play{*this};

    /// The daily reward was last collected this long ago, on the second day of a streak.
    void openMenu(std::chrono::minutes sinceReward = std::chrono::minutes(870));
    void tapMenu(MenuTag tag);
    /// Taps, and waits for what that sets in motion.
    void tapAndWait(std::string_view frame, float seconds = 0.6f);
    TarqBaseLayer& currentScreen() const { return *screen<TarqBaseLayer>(); }

    /// A deal that can be won, played for so many moves.
    void openTable(GameType type, std::size_t moves);
    void enterTournament();
    /// From the bracket to the table and back, once for each result.
    void playTournamentMatches(const std::vector<bool>& wins);
    /// Waits for the text of a key to show.
    void await(std::string_view key);
};

} // namespace solitaire
