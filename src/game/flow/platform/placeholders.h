#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tarnwick {

class Button;
class Image;
class Text;

// Stand-ins for services of other platforms, so that what is shared with them finds its types. None of them
// does anything in this game.

class GamingRuntimeManager : public Component {
public:
    static void Describe(Type<GamingRuntimeManager>&) {}
};

class GamingRuntimeManagerMk2 : public Component {
public:
    static void Describe(Type<GamingRuntimeManagerMk2>&) {}
};

/// A console user's profile panel.
class UserAttributes : public Component {
public:
    static void Describe(Type<UserAttributes>& type);

    Ref<Image> UserImage;
    Ref<Text> UserDetails;
    Ref<Text> UserPermissions;
    Ref<Text> MuteList;
    Ref<Text> AvoidList;
    Ref<Text> Number;
    Ref<Button> ButtonMoreInfo;
};

class UserManager {};

class UserSceneManager : public Component {
public:
    static void Describe(Type<UserSceneManager>&) {}
};

class GDK_XUserManager {};

class GDK_XGameSaveManager {};

class Xbox_Achievements : public Component {
public:
    static void Describe(Type<Xbox_Achievements>&) {}
};

class SteamManager : public Component {
public:
    static void Describe(Type<SteamManager>&) {}

    /// There is no store client to start.
    static bool Initialized() { return false; }
};

class SteamScript : public Component {
public:
    static void Describe(Type<SteamScript>&) {}

    void OnStart() override {}
    void OnFrame() override {}
};

class SteamWishlist : public Component {
public:
    static void Describe(Type<SteamWishlist>&) {}
};

/// Usage statistics, which this game does not gather.
class Analytics : public Component {
public:
    static void Describe(Type<Analytics>& type);

    void OnCreate() override {}
    void OnStart() override;

    std::string environment = "production";

private:
    Routine StartServices();
};

}  // namespace Tarnwick
