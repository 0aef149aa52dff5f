#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Tarnwick {

class Text;

/// A fixed stack of text lines, newest on top, which other components fill through `Log`. A message
/// that is already on the stack moves to the top.
class DebugLogCustom : public Component {
public:
    static void Describe(Type<DebugLogCustom>& type);

    static DebugLogCustom* Instance() { return instance.Get(); }
    static void SetInstance(DebugLogCustom* value) { instance = value; }

    void OnCreate() override;
    void OnDestroy() override;

    void Log(const std::string& msg);

    std::vector<Ref<Text>> debugTextList;
    std::chrono::system_clock::time_point dt;

private:
    static inline Ref<DebugLogCustom> instance;
};

}  // namespace Tarnwick
