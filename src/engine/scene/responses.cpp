#include "engine/scene/responses.h"

namespace Tarnwick {

void Responses::Append(Response response) {
    if (depth == 0) std::erase_if(responses, [](const auto& entry) { return !entry || !entry->target; });
    responses.push_back(std::make_shared<const Response>(std::move(response)));
}

void Responses::RemoveMatching(const Referable* target, ErasedMethod method) {
    // A gap is left, so that a walk in progress keeps its place.
    for (auto& response : responses) {
        if (response && response->target == target && response->method == method) response = nullptr;
    }
}

void Responses::Invoke() {
    ++depth;
    for (std::size_t i = 0, count = responses.size(); i < count && i < responses.size(); ++i) {
        const auto response = responses[i];  // Kept alive even if it removes itself.
        if (response && response->target) response->call();
    }
    --depth;
}

}  // namespace Tarnwick
