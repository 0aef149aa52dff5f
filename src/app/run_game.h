#pragma once

#include <string>

namespace Tarnwick {

struct GameOptions {
    std::string scene;  ///< Empty for the project's first.
    bool asPhone = false;
    bool developerTools = false;
};

/// What the process needs before the game does anything: a write beyond a limit on file size then fails
/// as any other failed write does, and the game goes on.
void SetUpProcess();

/// What `--platform android` changes, once the assets are loaded: the phone's touch controls and texts, with
/// the mouse as a finger.
void ActAsPhone();

/// Opens the window and runs frames until the player leaves. False if the content cannot be used; throws
/// if the machine cannot show the game.
bool RunGame(const GameOptions& options);

}  // namespace Tarnwick
