/*
 * Builds the whole scene in the constructor and leaves the motion to actions that repeat forever
 * on each picture. The atlas is loaded first, because the pictures added after it are looked up by
 * frame name. Taps arrive through the base class's listener and end in touchEndedEvent, which
 * finds the web by the name the constructor gave it.
 */
#include "ui/seasons/HaloweenLayer.h"

#include "engine/render/SpriteFrameCache.h"
#include "ui/nodeutils.h"
#include "ui/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solitaire {
namespace {

struct Hill {
    const char* frame;
    float rise; ///< In heights of the farthest hill.
    float widthShare;
    int zOrder;
    float swayShare; ///< Of its own width.
};

constexpr std::array hills{
    Hill{"bg_hw_layer_4.png", 0.59f, 1.5407407f, 200, 0.02f},
    Hill{"bg_hw_layer_3.png", 0.56f, 1.5407407f, 400, 0.03f},
    Hill{"bg_hw_layer_2.png", 0.5f, 1.6333333f, 600, 0.04f},
    Hill{"bg_hw_layer_1.png", -0.03f, 1.3f, 800, 0.03f},
};

constexpr float swayQuarter = 7;
constexpr int webZOrder = 1400;
constexpr float spiderSecondsPerPoint = 0.15f / 100;

} // namespace

HaloweenLayer::HaloweenLayer() {
    spriteFrames().loadAtlas("autumn_layer.plist");
    add<LayerColor>(Color{80, 80, 80, 150});
    addHills();
    for (int i = 0; i < 50; ++i)
        addStar();
    for (int i = 0; i < 9; ++i)
        addCloud(i % 2 == 0);
    addScenery("spider_web.png", anchor::topRight, contentSize().at(1.02f, 1.02f), 0.4f, webZOrder)
        .setName("spiderWeb");
    addEventListener();
}

void HaloweenLayer::addHills() {
    const float middle = contentSize().width / 2;
    const float unit = Sprite(hills.front().frame).contentSize().height;
    for (const Hill& hill : hills) {
        Sprite& picture =
            addScenery(hill.frame, anchor::bottom, {middle, hill.rise * unit}, hill.widthShare, hill.zOrder);
        picture.run(repeatForever(sway(swayQuarter, hill.swayShare * picture.contentSize().width)));
    }
    // The ground that closes the gap below the raised hills.
    nodeutils::set_height(addScenery("bg_hw_helper.png", anchor::bottom, {middle, 0}, 1, hills.front().zOrder), unit);
}

void HaloweenLayer::addStar() {
    const Vec2 share{randomReal(), randomReal()};
    Sprite& star = addDetail("bg_hw_stars.png", share * contentSize().width, randomInt(0, 799));
    // Stars fade out with height: a share.y of 0.25 gives 150, which then swings between 200 and
    // 100. The brightest reaches 250, within the 255 limit, while the highest need the clamp at 0.
    const int opacity = static_cast<int>(200 * (1 - share.y));
    star.setOpacity(opacity);
    star.run(repeatForever(
        sequence({fadeTo(randomReal(3, 5), opacity + 50), fadeTo(randomReal(3, 5), std::max(opacity - 50, 0))})));
    star.run(repeatForever(sway(swayQuarter, 5)));
}

void HaloweenLayer::addCloud(bool driftsRight) {
    const float w = contentSize().width;
    const float heading = driftsRight ? 1 : -1;
    // Clouds start up to one width outside the edge they come from. At a width of 1000 and a draw
    // of 0.25, one drifting right goes from -750 to 1650 and one drifting left from 1250 to -1150.
    const Vec2 start{w * (randomReal() - heading), w * randomReal(0, 0.5f)};
    Sprite& cloud = addDetail("bg_hw_clouds.png", start, randomInt(0, 1500));
    cloud.setScale({-heading, 1});
    const auto reset = driftsRight ? &HaloweenLayer::resetRightDriftingCloud : &HaloweenLayer::resetLeftDriftingCloud;
    // The reset must take back exactly what the move added, or the cloud would creep away over the
    // rounds.
    cloud.run(repeatForever(sequence(moveBy(randomReal(30, 45), cloudDrift() * heading),
                                     call([this, reset, &cloud] { (this->*reset)(cloud); }))));
}

void HaloweenLayer::resetRightDriftingCloud(Node& cloud) const {
    cloud.setPosition(cloud.position() - cloudDrift());
}

void HaloweenLayer::resetLeftDriftingCloud(Node& cloud) const {
    cloud.setPosition(cloud.position() + cloudDrift());
}

void HaloweenLayer::touchEndedEvent(Vec2 location) {
    const Node* web = childByName("spiderWeb");
    if (!web)
        return;
    const Vec2 target = web->position() - web->contentSize().at(0.4f, 0.4f);
    const Vec2 path = target - location;
    Sprite& spider = addSprite(*this, "spider.png", location, Size{0.0752f, 0.0688f} * contentSize().width, webZOrder);
    // With x before y, the angle is measured from straight up: a path to the right gives 90
    // degrees.
    spider.setRotation(std::atan2(path.x, path.y) * degreesPerRadian);
    spider.run(sequence(moveTo(path.length() * spiderSecondsPerPoint, target), removeSelf()));
}

} // namespace solitaire
