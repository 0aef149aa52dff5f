/*
 * Formats each message once, prints it to standard error if its level calls for that, then hands
 * the same text to the subscribers in the order they joined. All state is global and has no lock.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>

namespace Tarnwick::Log {
namespace {

bool isVerbose = false;
bool isDelivering = false;
// A list, because each Subscription keeps an iterator that must stay valid while others come and
// go.
std::list<Subscriber> subscribers;

}  // namespace

Subscription::Subscription(Subscriber subscriber)
    : entry(subscribers.insert(subscribers.end(), std::move(subscriber))) {}

Subscription::~Subscription() {
    subscribers.erase(entry);
}

void SetVerbose(bool verbose) {
    isVerbose = verbose;
}

bool InfoIsRead() {
    return isVerbose || !subscribers.empty();
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), format, arguments);
    const std::string_view text(buffer.data(), buffer.size());

    if (level != Level::Info || isVerbose) {
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }

    // A message logged by a subscriber is still printed above but stops here; delivering it could
    // recurse without end.
    if (isDelivering) return;
    isDelivering = true;
    for (const Subscriber& subscriber : subscribers) subscriber(level, text);
    isDelivering = false;
}

}  // namespace Tarnwick::Log
