#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/type_info.h"

namespace Tarnwick {

/// A list of things to do when something happens: calls that designers wired in content, then those that
/// code added. A response whose target is gone is skipped. Responses may change the list as it runs: an
/// invoke runs what was there when it began.
class Responses {
public:
    void Add(Referable* target, std::function<void()> call) { Append({target, nullptr, std::move(call)}); }

    template <class T, class Owner>
    void Add(T* target, void (Owner::*method)()) {
        Append({target, Erase(method), [target, method] { (target->*method)(); }});
    }

    template <class T, class Owner>
    void Remove(T* target, void (Owner::*method)()) {
        RemoveMatching(target, Erase(method));
    }

    void Clear() { responses.clear(); }

    /// Responses added meanwhile wait for the next time; those removed meanwhile still run this time.
    void Invoke();

private:
    struct Response {
        Ref<Referable> target;
        ErasedMethod method;
        std::function<void()> call;
    };

    void Append(Response response);
    void RemoveMatching(const Referable* target, ErasedMethod method);

    using List = std::vector<std::shared_ptr<const Response>>;

    /// The lists that the invokes under way walk, kept for reuse, so that an invoke allocates nothing once
    /// the game has run for a moment. A deque, so that a nested invoke leaves the outer one's list in place.
    static std::deque<List>& Walks();
    static inline std::size_t walkDepth = 0;

    List responses;
};

}  // namespace Tarnwick
