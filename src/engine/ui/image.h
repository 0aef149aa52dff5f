#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace Tarnwick {

enum class ImageType { Simple, Sliced, Filled };
constexpr auto Names(ImageType) {
    return std::array{"Simple", "Sliced", "Filled"};
}

enum class FillMethod { Horizontal, Vertical, Radial360 };
constexpr auto Names(FillMethod) {
    return std::array{"Horizontal", "Vertical", "Radial360"};
}

/// A picture, or a plain colour without one, in its element's rectangle.
///
/// - `Simple` stretches the picture over the rectangle, or fits it inside if `preserveAspect` is set.
/// - `Sliced` keeps the corners that `border` cuts off (left, bottom, right, top, in the picture's pixels,
///   each shown as `1 / pixelsPerUnitMultiplier` units), stretches the edges along and the centre both ways.
/// - `Filled` shows the share `fillAmount` of it: from the left or the right (`fillOrigin` 0 or 1), from the
///   bottom or the top, or round from the bottom, right, top or left (0 to 3), clockwise or not.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(Type<Image>& type);

    void SetSprite(Texture* value) { sprite = value; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    std::string Problem() const override;

    void Draw(DrawList& list, Color shown) override;

    /// The picture's own size.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    Ref<Texture> sprite;
    Ref<Material>
        material;  ///< Draws the picture in place of the plain look; it sees the sprite as _MainTex.
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    Vec4 border{0};
    float pixelsPerUnitMultiplier = 1;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;

private:
    void DrawSliced(DrawList& list, Color shown);
    void DrawFilled(DrawList& list, Color shown, Rect area);
};

}  // namespace Tarnwick
