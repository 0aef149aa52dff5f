#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class LineRenderer;
class RectTransform;
class Text;

/// A layout of its active children in a row or a column, moved into place one per frame.
class CustomLayoutGroup : public Component {
public:
    static void Describe(Type<CustomLayoutGroup>& type);

    struct Padding {
        static void Describe(Type<Padding>& type);

        Padding() = default;
        Padding(float newLeft, float newRight, float newTop, float newBottom)
            : left(newLeft), right(newRight), top(newTop), bottom(newBottom) {}

        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    struct GameObjectAttributes {
        Ref<Object> gameObj;
        Vec3 position = kZero;
        Vec2 size{0};
        Ref<RectTransform> rectTransform;
    };

    void OnCreate() override;
    void OnStart() override;

    std::vector<Ref<Object>> AllChildGameObjects;
    std::vector<Ref<Object>> ActiveChildGameObjects;
    std::vector<GameObjectAttributes> attributes;
    Padding padding;
    float spacing = 0;
    bool isHorizontal = true;
    Ref<RectTransform> container;

    /// Works out every entry's place and the container's size.
    void SetUpContainer();

private:
    Routine Arrange();
    Routine Place();
    static void SetPosition(Vec2 start, GameObjectAttributes& entry) {
        entry.position = {start.x, start.y, 0};
    }
};

/// A line through the positions of a list of objects, drawn a little in front of them.
class LineController : public Component {
public:
    static void Describe(Type<LineController>& type);

    void OnStart() override;
    void OnFrame() override;

    std::vector<Ref<Object>> nodes;
    Ref<LineRenderer> lr;
};

/// Switches the scene's fog off while its camera draws.
class NoFog : public Component {
public:
    static void Describe(Type<NoFog>& type);

    void OnStart() override;
    void OnBeforeRender() override;
    void OnAfterRender() override;

    bool doWeHaveFogInScene = false;
};

/// Replaces a word of its text with "test".
class ReplaceString : public Component {
public:
    static void Describe(Type<ReplaceString>& type);

    void OnCreate() override;
    void OnStart() override { ReplaceStringWithValue(); }
    void OnEnable() override;
    void ReplaceStringWithValue();

    std::string stringToReplace;
    Ref<Text> text;

private:
    bool started = false;
};

class Loader : public Component {
public:
    static void Describe(Type<Loader>& type);

    Ref<Object> gameManager;
    Ref<Object> soundManager;
};

struct AnimationRectTransformPosition {
    static void Describe(Type<AnimationRectTransformPosition>& type);

    Vec3 start = kZero;
    Vec3 end = kZero;
};

}  // namespace Tarnwick
