#include "engine/scene/responses.h"

namespace Tarnwick {

std::deque<Responses::List>& Responses::Walks() {
    static std::deque<List> walks;
    return walks;
}

void Responses::Append(Response response) {
    std::erase_if(responses, [](const auto& entry) { return !entry->target; });
    responses.push_back(std::make_shared<const Response>(std::move(response)));
}

void Responses::RemoveMatching(const Referable* target, ErasedMethod method) {
    std::erase_if(responses,
                  [&](const auto& entry) { return entry->target == target && entry->method == method; });
}

void Responses::Invoke() {
    // Everything that was registered as the invoke began runs, also what a response removes meanwhile: a
    // button whose click closes its page loses its own handlers on the way, and still has them run.
    auto& walks = Walks();
    if (walks.size() == walkDepth) walks.emplace_back();
    List& walk = walks[walkDepth++];
    walk.assign(responses.begin(), responses.end());
    for (const auto& response : walk) {
        if (response->target) response->call();
    }
    walk.clear();
    --walkDepth;
}

}  // namespace Tarnwick
