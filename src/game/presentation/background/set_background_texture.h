#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class Camera;
class GameEvent;
class TextureSO;
class ThemeData;

/// Takes one picture of the themed backdrop as a scene begins, once the planet is there, for the background
/// asteroids to take their colours from. Then it switches its own object off.
///
/// The backdrop is the sky of a camera: `thisBackgroundImage` is the camera that is captured, and
/// `targetBackgroundImage` the one that shows the same sky afterwards.
class SetBackgroundTexture : public Component {
public:
    static void Describe(Type<SetBackgroundTexture>& type);

    void OnFrame() override;

    Ref<TextureSO> background;  ///< Receives the picture.
    Ref<ThemeData> themeData;
    Ref<Camera> thisBackgroundImage;
    Ref<Camera> targetBackgroundImage;
    Ref<Object> planet;
    Ref<Texture> aTexture;
    Ref<GameEvent> setBackground;  ///< Raised once the picture is taken.
    bool planetSet = false;

private:
    void Capture();

    std::unique_ptr<Texture> renderTarget;
    std::unique_ptr<Texture> captured;
};

}  // namespace Tarnwick
