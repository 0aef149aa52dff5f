#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class ColorData;
class FloatVariable;
class MeshRenderer;
class Renderer;
class SpriteRenderer;

/// Shows that something was hit: for a moment every mesh below it takes its material's flash look, through
/// the shader property "_FlashBool". Hits during a flash do not lengthen it.
class Flash : public Component {
public:
    static void Describe(Type<Flash>& type);

    void StartFlash();

    /// 1 holds the flash look on, 0 takes it off.
    virtual void SwitchMaterial(int matNumber);

    void Spawn();
    void OnEnable() override;

    Ref<FloatVariable> flashTime;  ///< Game seconds.
    std::vector<Ref<Renderer>> materials;
    std::vector<Ref<MeshRenderer>> meshRenderers;
    bool firstTimeFlashing = true;
    bool isFlashing = false;
    Ref<SpriteRenderer> sprite;  ///< Hidden while the flash is on.

protected:
    virtual Routine Flashing();
};

/// The flash of sprites, such as the stardust: they turn see-through for the flash and otherwise show the
/// bound colour.
class FlashSprite : public Flash {
public:
    static void Describe(Type<FlashSprite>& type);

    void SwitchMaterial(int num) override;
    void OnEnable() override;

    std::vector<Ref<SpriteRenderer>> renderer;
    std::array<Color, 2> colors{kWhite, kWhite};
    Ref<ColorData> colorData;

protected:
    Routine Flashing() override;
};

}  // namespace Tarnwick
