/*
 * Renders the current theme's sky into a small texture and announces it with an event. Each frame
 * it looks for the planet, and once it has one it runs the capture in a single pass. The capture
 * selects the sky, renders it, copies the pixels into a texture that it keeps, publishes that
 * texture and raises the event. That order matters, since listeners may read the picture as soon
 * as the event is raised.
 */
#include "game/presentation/background/set_background_texture.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/scene/world.h"
#include "game/framework/events/game_event.h"
#include "game/framework/records/themes.h"
#include "game/framework/variables.h"
#include "game/presentation/themes/color_settings.h"

namespace Tarnwick {
namespace {

// Divides each side of the picture: 1920 by 1080 becomes 480 by 270.
constexpr int kCaptureReduction = 4;

}  // namespace

void SetBackgroundTexture::Describe(Type<SetBackgroundTexture>& type) {
    type.Field("background", &SetBackgroundTexture::background, Required)
        .Field("themeData", &SetBackgroundTexture::themeData, Required)
        .Field("thisBackgroundImage", &SetBackgroundTexture::thisBackgroundImage, Required)
        .Field("targetBackgroundImage", &SetBackgroundTexture::targetBackgroundImage, Required)
        .Field("setBackground", &SetBackgroundTexture::setBackground, Required, Raises)
        .FindsObject("Planet");
}

void SetBackgroundTexture::OnFrame() {
    if (!planet) {
        planet = TheWorld().Find("Planet");
        // The capture waits for the next frame even when the planet has just been found.
        return;
    }
    Capture();
}

void SetBackgroundTexture::Capture() {
    // Brings the planet's colours up to date before the camera renders. A planet without this
    // component is accepted.
    if (ColorSettings* binder = planet->Get<ColorSettings>()) binder->UpdateColor();

    const int themeNumber = themeData->currentThemeNum->value;
    Material* sky = nullptr;
    // A theme number outside the list leaves the sky null, and both cameras then receive null.
    if (themeNumber >= 0 && themeNumber < std::ssize(themeData->themeObjects))
        sky = themeData->themeObjects[static_cast<std::size_t>(themeNumber)]->backgroundMaterial;
    Camera& camera = *thisBackgroundImage;
    camera.sky = sky;
    camera.Owner().SetActive(true);

    // Only its colours are wanted, so a small picture does.
    if (!camera.target) {
        // The lower limit of 1 keeps a very small view from giving a texture with no pixels. A
        // target that the camera already has is used at its own size.
        renderTarget = std::make_unique<Texture>(glm::max(camera.PixelSize() / kCaptureReduction, 1));
        camera.target = renderTarget.get();
    }
    // The picture is kept in a texture of its own, since the camera's target is drawn over next time.
    {
        Graphics& graphics = Use<Graphics>();
        graphics.Render(camera);
        const Bitmap pixels = graphics.ReadTexture(*camera.target);
        captured = std::make_unique<Texture>(camera.target->Size());
        captured->name = "captured backdrop";
        for (int y = 0; y < pixels.size.y; ++y) {
            for (int x = 0; x < pixels.size.x; ++x) captured->SetPixel(x, y, pixels.At(x, y));
        }
        // This component owns the picture, and the asset only refers to it.
        background->image = captured.get();
    }

    targetBackgroundImage->sky = sky;
    setBackground->Raise();
    // Switching off comes last and ends the frame calls. If the object is switched on again, the
    // planet is already known and a new picture is taken.
    Owner().SetActive(false);
}

}  // namespace Tarnwick
