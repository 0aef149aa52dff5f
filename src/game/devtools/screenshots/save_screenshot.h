#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class GameManagerOld;
class InputPlayer;

/// Writes the running game, interface and all, as one PNG per configured size when "Save Screenshot" goes
/// down in developer mode. In multi-shot mode it shoots every teaser lighting theme in turn.
class SaveScreenshot : public Component {
public:
    static void Describe(Type<SaveScreenshot>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    Routine Screenshot_or_it_didnt_happen();
    void MakeScreenshot();

    /// The file for a shot of that size, numbered if the plain name is taken already.
    std::filesystem::path FileFor(const std::filesystem::path& folder, int width, int height) const;

    std::vector<Vec2> screenResolution{{1920, 1080}};
    std::string screenshotDirectory = "/screenshots";
    std::string screenshotName = "Tarnwick";
    bool useCustomPath = false;
    std::string customPath;
    bool multiShot = false;
    std::string saveToPath;
    int playerId = 0;
    InputPlayer* player = nullptr;
    Bitmap aTexture;
    Ref<GameManagerOld> gameManager;

    bool capturing = false;
    float scaleFound = 1;  ///< The time scale from before the capture, which it ends with.
};

}  // namespace Tarnwick
