// The result of a won game: its figures, the records that it broke and the reward. The win is paid when the game ends,
// so that it outlasts the app from then on; the screen comes later and only shows what was paid.
#pragma once

#include "core/GameType.h"
#include "core/PlayerObserver.h"
#include "ui/TarqBaseLayer.h"

#include <array>

namespace solitaire {

struct ws_reqs {
    int seconds = 0;
    int moves = 0;
    int score = 0;
    GameType gameType = GameType::DrawOne;
    int reward = 0;
};

struct WinResult {
    /// Its reward includes a bonus for each record.
    ws_reqs game;
    /// Score, time and moves: whether the game beat the best of its mode.
    std::array<bool, 3> records{};
};

/// Judges the records against the statistics as they are before this win, then counts the win and pays it.
WinResult payWin(ws_reqs game);

class WinScreen final : public TarqBaseLayer, public PlayerObserver {
public:
    enum Code { Exit, NewGame };

    /// Shows a win that `payWin` has paid, and celebrates it.
    void initOptions(const WinResult& result);
    /// Slides the balance in.
    void update() override;

    std::function<void(int code)> resultCallback;

private:
    struct Column;

    void onExit() override;

    void addAvatar();
    void addColumn(const Column& column, int index);
    void addRecordMark(int index);
    void addReward(int reward);
    void addOption(Code code, std::string_view frame, std::string_view titleKey);
    void addStar();
};

} // namespace solitaire
