/*
 * Mirrors the engine's log into a scroll view while the component is enabled in developer mode. A
 * subscription passes each line to HandleLog, which adds the level's name, and PrintToUILog turns
 * the result into a new row stamped with the date and time.
 */
#include "game/devtools/logs/on_screen_log.h"

#include <chrono>
#include <ctime>

#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/devtools/developer_only.h"

namespace Tarnwick {

void OnScreenLog::Describe(Type<OnScreenLog>& type) {
    type.Field("logScrollRect", &OnScreenLog::logScrollRect, Required)
        .Field("logUIPrefab", &OnScreenLog::logUIPrefab, Required)
        .MayBeCarriedBy("game", "which shows the log on screen");
}

std::string LocalDateAndTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%x %X", &local);
    return text;
}

void OnScreenLog::OnEnable() {
    if (!DeveloperToolsOn()) return;
    // The callback captures this, so the subscription must not outlive the component; OnDisable
    // drops it.
    subscription = std::make_unique<Log::Subscription>([this](Log::Level level, std::string_view line) {
        const LogType type = level == Log::Level::Error     ? LogType::Error
                             : level == Log::Level::Warning ? LogType::Warning
                                                            : LogType::Log;
        HandleLog(std::string(line), "", type);
    });
}

void OnScreenLog::OnDisable() {
    // Does nothing if OnEnable returned early and made no subscription.
    subscription.reset();
}

void OnScreenLog::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type) {
    logStringToDisplay = logString;
    // An exception shows its stack trace instead of the message. The subscription above passes
    // only Error, Warning or Log, with an empty trace.
    if (type == LogType::Exception) {
        PrintToUILog(stackTrace);
    } else {
        PrintToUILog(
            fmt::format("[{}] : {}", Names(type)[static_cast<std::size_t>(type)], logStringToDisplay));
    }
}

// Avoid logging from here: with the subscription active, the line could come back in as another
// row.
void OnScreenLog::PrintToUILog(const std::string& message) {
    if (!logUIPrefab || !logScrollRect || !logScrollRect->content) return;
    Object& row = TheWorld().Instantiate(*logUIPrefab);
    row.SetActive(true);
    createdUILogGO.emplace_back(&row);
    if (Text* text = row.GetInChildren<Text>()) text->SetText(LocalDateAndTime() + "\n  " + message);
    // Counted before naming, so a count of 4 makes this row Log5.
    ++totalLogPrinted;
    row.name = fmt::format("Log{}", totalLogPrinted);
    row.SetParent(&logScrollRect->content->Owner(), false);
    // Scrolls after the row has joined the content, so that the position is set with the new row
    // in place.
    logScrollRect->SetNormalizedPosition({0, 0});
}

}  // namespace Tarnwick
