#pragma once

#include <chrono>
#include <string_view>

#include "engine/scene/component.h"

namespace Tarnwick {

class SaveSystemManager;

/// Fills in the all-time stardust total of a save written before there was one, once, and goes. It
/// saves, so it belongs only where the save file has already been read.
class StardustTotal_hotfix : public Component {
public:
    static void Describe(Type<StardustTotal_hotfix>& type);

private:
    void OnStart() override;
};

/// Starts every run of a demonstration build from a new save.
class DemoResetGame : public Component {
public:
    static void Describe(Type<DemoResetGame>& type);

    Ref<SaveSystemManager> saveSystemManager;

private:
    void OnStart() override;
};

/// Holds the place of a difficulty control; it does nothing.
class EnemyDifficultyControl : public Component {};

/// Holds the place of a spreadsheet import; it does nothing.
class LoadSpreadsheet : public Component {};

/// What was built, and for whom. Nothing reads it.
struct BuildConstants {
    enum class ReleaseType { None, Production_Build_Windows };
    enum class Platform { None, PC };
    enum class Architecture { None, Windows_x64 };
    enum class Distribution { None };

    static constexpr std::chrono::local_seconds buildDate =
        std::chrono::local_days{std::chrono::year{2022} / 9 / 30} + std::chrono::hours{10} +
        std::chrono::minutes{8} + std::chrono::seconds{57};
    static constexpr std::string_view version = "0.2022.09.30.45.$ADJECTIVE.$NOUN";
    static constexpr ReleaseType releaseType = ReleaseType::Production_Build_Windows;
    static constexpr Platform platform = Platform::PC;
    static constexpr Architecture architecture = Architecture::Windows_x64;
    static constexpr Distribution distribution = Distribution::None;
};

}  // namespace Tarnwick
