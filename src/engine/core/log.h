#pragma once

#include <fmt/core.h>

#include <functional>
#include <list>
#include <string_view>

/// Warnings and errors go to standard error, information only when verbose. Subscribers get everything.
namespace Tarnwick::Log {

enum class Level { Info, Warning, Error };

using Subscriber = std::function<void(Level, std::string_view)>;

/// Delivers the log to a function for as long as it lives. What that function logs is not delivered again.
class Subscription {
public:
    explicit Subscription(Subscriber subscriber);
    ~Subscription();

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    std::list<Subscriber>::iterator entry;
};

void SetVerbose(bool verbose);

/// Whether anybody would read an information line. If not, `Info` formats nothing.
bool InfoIsRead();

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... arguments) {
    if (InfoIsRead()) Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace Tarnwick::Log
