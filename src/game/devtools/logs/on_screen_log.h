#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Tarnwick {

class ScrollView;
class Template;

/// The kinds of log message, by the names that the rows show.
enum class LogType { Error, Assert, Warning, Log, Exception };
constexpr auto Names(LogType) {
    return std::array{"Error", "Assert", "Warning", "Log", "Exception"};
}

/// Mirrors every message of the log into a scrolling list, one row per message, for builds without a
/// console. It listens only in developer mode.
class OnScreenLog : public Component {
public:
    static void Describe(Type<OnScreenLog>& type);

    void OnEnable() override;
    void OnDisable() override;

    void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
    void PrintToUILog(const std::string& message);

    Ref<ScrollView> logScrollRect;
    Ref<Template> logUIPrefab;
    std::string logStringToDisplay;
    int totalLogPrinted = 0;
    std::vector<Ref<Object>> createdUILogGO;

private:
    std::unique_ptr<Log::Subscription> subscription;
};

/// The local date and time, as the rows and the stack show it.
std::string LocalDateAndTime();

}  // namespace Tarnwick
