// The store: the six items that are not free, sold for chips. What is bought is put to use at once, and every change
// of the balance shows in a toast.
#pragma once

#include "core/PlayerObserver.h"
#include "screens/store/catalogue.h"
#include "ui/TarqBaseLayer.h"

namespace engine {
class ScrollView;
}

namespace solitaire {

class ShopItem;
class SimpleHeader;

class StoreScene final : public TarqBaseLayer, public PlayerObserver {
public:
    static std::shared_ptr<StoreScene> createScene(bool scrollToBottom);
    StoreScene();

    void scrollToBottom();
    /// Shows the balance in a toast.
    void update() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Row;

    void addScrollView(float height);
    void addRow(const Row& row);
    void addCard(Node& row, Item item, std::string_view pictureFrame, float across);

    void sell(Item item, ShopItem& card);
    void use(Item item);

    SimpleHeader* header_ = nullptr;
    ScrollView* scrollView_ = nullptr;
};

} // namespace solitaire
