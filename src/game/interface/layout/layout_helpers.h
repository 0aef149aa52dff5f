#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout.h"

namespace Tarnwick {

class RectTransform;

/// Tells its parent's layout the sizes that the row or column on its object works out, above all else.
class PreferLayoutGroup : public Component, public LayoutSource {
public:
    static void Describe(Type<PreferLayoutGroup>& type);

    void OnEnable() override;
    void OnDisable() override;

    void CalculateHorizontalInput() override {}
    void CalculateVerticalInput() override {}
    float MinWidth() const override;
    float PreferredWidth() const override;
    float FlexibleWidth() const override;
    float MinHeight() const override;
    float PreferredHeight() const override;
    float FlexibleHeight() const override;
    int LayoutPriority() const override { return 100; }

    Ref<LinearLayoutGroup> layoutGroup;

private:
    LinearLayoutGroup* Group() const;
    void MarkForRebuild();
};

/// Switches objects on at start, perhaps a moment later, and off and on again to refresh their layout.
class RefreshUI : public Component {
public:
    static void Describe(Type<RefreshUI>& type);

    void OnStart() override;
    void Refresh();

    bool activateItemsOnStart = false;
    bool delayStart = false;
    std::vector<Ref<Object>> gameObjectsToActivate;

private:
    Routine StartUp();
    Routine Refreshing();
};

/// Lays out its whole branch afresh, innermost panels first, whenever it is shown.
class ContentFitterRefresh : public Component {
public:
    static void Describe(Type<ContentFitterRefresh>& type);

    void OnStart() override { RefreshContentFitters(); }
    void OnEnable() override { RefreshContentFitters(); }

    void RefreshContentFitters();
    static void RefreshContentFitter(RectTransform* rect);
};

class LoadingIconSpin : public Component {
public:
    static void Describe(Type<LoadingIconSpin>& type);

    void OnCreate() override;
    void OnFrame() override;

    float speed = 2;
    Ref<RectTransform> rectTransform;
};

}  // namespace Tarnwick
