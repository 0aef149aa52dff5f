/*
 * Keeps a fixed stack of labels as a message log, with the label texts themselves as the only
 * storage. One shared instance serves the callers: a second component destroys itself on creation.
 * Log shifts the lines down, closes the gap left by an earlier copy of the message, then writes
 * the top line with the local time.
 */
#include "game/devtools/logs/debug_log_custom.h"

#include <ctime>

#include "engine/content/type.h"
#include "engine/ui/text.h"

namespace Tarnwick {

void DebugLogCustom::Describe(Type<DebugLogCustom>& type) {
    type.Field("debugTextList", &DebugLogCustom::debugTextList)
        .Operation("Log", &DebugLogCustom::Log, MayBeWired("a response that writes to the log view"))
        .MayBeCarriedBy("game", "which shows the log's stack on screen");
}

void DebugLogCustom::OnCreate() {
    if (instance && instance.Get() != this) {
        Destroy();
        return;
    }
    instance = this;
}

void DebugLogCustom::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the reference to the surviving
    // instance.
    if (instance.Get() == this) instance = nullptr;
}

void DebugLogCustom::Log(const std::string& msg) {
    const auto text = [this](std::size_t line) -> std::string {
        const Text* label = debugTextList[line];
        return label ? label->GetText() : std::string();
    };
    const auto set = [this](std::size_t line, std::string value) {
        if (Text* label = debugTextList[line]) label->SetText(std::move(value));
    };

    const std::size_t n = debugTextList.size();
    // Also keeps n - 1 below from wrapping around, as n is unsigned.
    if (n == 0) return;
    // Runs from the bottom up so that each text is copied before it is overwritten.
    for (std::size_t i = n - 1; i >= 1; --i) set(i, text(i - 1));

    // Searches by substring because stored lines carry a time after the message. With lines A, B,
    // C and a blank, logging B shifts to A, A, B, C; removing B gives A, A, C, blank, and the top
    // then becomes B.
    for (std::size_t k = n - 1; k >= 1; --k) {
        if (text(k).find(msg) == std::string::npos) continue;
        for (std::size_t j = k; j + 1 < n; ++j) set(j, text(j + 1));
        set(n - 1, "");
        break;
    }

    dt = std::chrono::system_clock::now();
    const std::time_t now = std::chrono::system_clock::to_time_t(dt);
    std::tm local{};
    localtime_r(&now, &local);
    set(0, fmt::format("{0} - {1}:{2}:{3}", msg, local.tm_hour, local.tm_min, local.tm_sec));
}

}  // namespace Tarnwick
