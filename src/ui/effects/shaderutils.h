// Shader effects for one sprite. Each replaces the one before, and does nothing for a null sprite. What `algorithm`
// and the other whole numbers select is told at the top of each shader's source.
#pragma once

#include "engine/scene/Sprite.h"
#include "services/Prelude.h"

#include <span>

namespace solitaire::shaderutils {

void pieChart(Sprite* sprite, float time, float percent, ColorF totalColor, ColorF winColor);
void applyHeightMap(Sprite* sprite, std::shared_ptr<Texture> heightMap, float time);
void circleSprite(Sprite* sprite, float borderWidth, ColorF borderColor, float time, int algorithm);
void fillWithTime(Sprite* sprite, float time, int direction, int algorithm);
void scanObject(Sprite* sprite, float time, int direction, int repeats, int algorithm);
void shadowVersion(Sprite* sprite, float time, int algorithm);
void addSpotlight(Sprite* sprite, float time, Vec2 center, int algorithm);
void openCloseEffect(Sprite* sprite, std::shared_ptr<Texture> second, float startRadius, float endRadius, float time,
                     Vec2 center, int algorithm);
void extractEffect(Sprite* sprite, float startRadius, float endRadius, float time, Vec2 center, int algorithm);
void blurEffect(Sprite* sprite, float time, int radius, Vec2 pixelSize, Vec2 direction, int algorithm);
void flickerObject(Sprite* sprite, float time, int algorithm, ColorF flickerColor, int repeats);
void applyWavingEffect(Sprite* sprite, float time, int algorithm);
void grayScaleImage(Sprite* sprite, float time, int algorithm, int reversed);

void removeShaderProgram(Sprite& sprite);

/// Lays a still picture of the sprite and its children over it.
void screenshotandanimation(Sprite& sprite);

/// Fills in one side of a Gaussian kernel, centre first: the centre and twice the rest add up to 1.
std::span<float> calculateWeights(std::span<float> weights);

} // namespace solitaire::shaderutils
