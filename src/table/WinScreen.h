// The result of a won game: its figures, the records that it broke and the reward. Building it pays that reward.
#pragma once

#include "core/GameType.h"
#include "core/PlayerObserver.h"
#include "ui/TarqBaseLayer.h"

namespace solitaire {

struct ws_reqs {
    int seconds = 0;
    int moves = 0;
    int score = 0;
    GameType gameType = GameType::DrawOne;
    int reward = 0;
};

class WinScreen final : public TarqBaseLayer, public PlayerObserver {
public:
    enum Code { Exit, NewGame };

    /// Raises the reward by a bonus for each record, counts the win and pays.
    void initOptions(ws_reqs& result);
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
