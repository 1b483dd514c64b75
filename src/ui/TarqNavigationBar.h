// A tab bar. The selected tab is wider, has a larger, raised icon and shows its title.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

class TarqNavigationBarDelegate {
public:
    virtual ~TarqNavigationBarDelegate() = default;

    /// Also told of a tap on the tab that is selected already.
    virtual void buttonClicked(int index) = 0;
};

class TarqNavigationBar : public Layer {
public:
    explicit TarqNavigationBar(Rect frame);

    TarqNavigationBarDelegate* delegate = nullptr;

    /// Builds nothing unless there are two tabs or more, each with a title, and one of them is selected.
    void initOptions(const std::vector<std::string>& iconFrames, const std::vector<std::string>& titles, int selected);

    void buttonClicked(int index);
    void changeIndex(int index) { buttonClicked(index); }
    /// Lets the highlight follow a page that is being dragged.
    void userDrags(float distance);

    int currentIndex() const { return current_; }

private:
    struct Tab {
        Sprite& icon;
        Label& title;
        float iconScale; ///< When not selected.
    };

    struct Pose {
        Vec2 icon;
        Vec2 title;
        float magnification;
    };

    float selectedWidth() const;
    Pose poseOf(int index) const;
    void addTab(const std::string& iconFrame, const std::string& title);
    void tapped(Vec2 location);

    std::vector<Tab> tabs_;
    Sprite* highlight_ = nullptr;
    int tabCount_ = 0;
    int current_ = 0;
};

} // namespace solitaire
