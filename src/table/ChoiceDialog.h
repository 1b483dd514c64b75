// What the table's two dialogs share: a warning title over a row of large picture buttons. Its close button, or a
// touch outside, closes it without a choice.
#pragma once

#include "ui/BaseComponent.h"

#include <span>

namespace solitaire {

class ChoiceDialog : public BaseComponent {
public:
    /// Hears the position of the chosen option, from 0. The dialog stays open.
    std::function<void(int code)> resultCallback;

protected:
    struct Option {
        std::string_view titleKey;
        std::string_view frame;
        std::optional<Color> titleColor{};
    };

    static constexpr Option newGameOption{"RS_NEW_GAME", "btn_p_new_game.png", std::nullopt};
    static constexpr Option replayOption{"RS_REPLAY", "btn_p_replay.png", std::nullopt};

    void build(std::span<const Option> options);
    virtual void onOptionPressed(int code);

private:
    void clicked(Vec2 location) override;
};

} // namespace solitaire
