#pragma once

namespace Tarnwick {

/// Something that exists once per world: physics, input, the renderer. The world calls these hooks at
/// their place in the frame, in the order in which they are listed here.
class Service {
public:
    Service() = default;
    virtual ~Service() = default;

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    virtual void ReadInput() {}

    /// Before the frame's physics steps, however many there will be.
    virtual void BeginSteps() {}

    /// Once per physics step, after the components' step hooks.
    virtual void Simulate() {}
    virtual void EndSteps() {}

    /// After frame hooks and routines, before after-frame hooks.
    virtual void Animate() {}
    virtual void UpdateCameras() {}
    virtual void LayOut() {}
    virtual void UpdateVisibility() {}

    /// Picture and sound.
    virtual void Present() {}
};

}  // namespace Tarnwick
