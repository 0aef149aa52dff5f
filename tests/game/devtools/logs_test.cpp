/*
 * Checks two views of logged text: an on-screen list that adds a row for every message sent
 * through `Log`, and a stack of six lines that is written through its own `Log` method. Both come
 * from shipped templates placed in a small scene, which the fixture opens in developer mode. The
 * tests compare row text, line order, the time suffix and the single shared instance of the stack.
 */
#include <algorithm>

#include "engine/ui/text.h"
#include "game/devtools/logs/debug_log_custom.h"
#include "game/devtools/logs/on_screen_log.h"
#include "game/framework/developer_mode.h"
#include "support/drawn_world.h"

namespace Tarnwick {
namespace {

constexpr auto kScene = R"(
- name: Main Camera
  tag: MainCamera
  position: [0, 0, -20]
  components: {Camera: {backgroundColor: "#203a80"}}
- template: devtools/on_screen_log
- template: devtools/debug_log_stack
)";

/// The lines of the stack without the time that `Log` adds.
std::vector<std::string> Lines(TestWorld& world) {
    std::vector<std::string> lines;
    for (const Ref<Text>& line : world.Get<DebugLogCustom>("Debug Log").debugTextList) {
        const std::string& text = line->GetText();
        // The last separator is the one before the time, so a message that itself contains " - "
        // stays whole. An empty line has no separator; `rfind` then gives `npos`, and `substr`
        // returns the empty text.
        lines.push_back(text.substr(0, text.rfind(" - ")));
    }
    return lines;
}

class LogViews : public testing::Test {
protected:
    LogViews() : world(ShippedContent({{"scenes/logs.yaml", kScene}})) {
        // Developer mode has to be on before the scene opens, because both views switch their
        // objects off when they start without it.
        Use<DeveloperMode>().on = true;
        world.OpenScene("logs");
        world.RunFrames();
    }

    OnScreenLog& View() { return world.Get<OnScreenLog>("On Screen Log"); }

    TestWorld world;
};

std::string RowText(Object& row) {
    return row.GetInChildren<Text>()->GetText();
}

TEST_F(LogViews, TheOnScreenLogAddsARowForEveryMessage) {
    // Messages logged while the scene opened may already have rows, so the test counts from here.
    // With `before` at 2, the first new row is `rows[2]` and is named "Log3".
    const int before = View().totalLogPrinted;
    Log::Warning("Low on fuel");
    Log::Error("Out of fuel");
    Log::Info("Refuelled");
    // For an exception the row shows the stack trace in place of the message. The message is still
    // kept in `logStringToDisplay`, which is checked below.
    View().HandleLog("unused", "at Ship.Fly()\nat Round.Run()", LogType::Exception);

    auto& rows = View().createdUILogGO;
    ASSERT_EQ(View().totalLogPrinted, before + 4);
    Object& first = *rows[static_cast<std::size_t>(before)];
    EXPECT_EQ(first.name, fmt::format("Log{}", before + 1));
    EXPECT_EQ(first.Parent(), world.FindPath("On Screen Log/Log View/Content"));
    EXPECT_TRUE(first.IsActive());
    const std::string text = RowText(first);
    EXPECT_TRUE(text.ends_with("\n  [Warning] : Low on fuel")) << text;
    EXPECT_GT(text.find('\n'), 8u);  // The date and time come first.
    EXPECT_TRUE(RowText(*rows[before + 1]).ends_with("\n  [Error] : Out of fuel"));
    EXPECT_TRUE(RowText(*rows[before + 2]).ends_with("\n  [Log] : Refuelled"));
    EXPECT_TRUE(RowText(*rows[before + 3]).ends_with("\n  at Ship.Fly()\nat Round.Run()"));
    EXPECT_EQ(View().logStringToDisplay, "unused");

    // Disabled, it hears nothing more.
    world.At("On Screen Log").SetActive(false);
    Log::Warning("Unheard");
    EXPECT_EQ(View().totalLogPrinted, before + 4);
}

TEST_F(LogViews, TheOnScreenLogIsDeafOutsideDeveloperMode) {
    Use<DeveloperMode>().on = false;
    // The fixture opened the scene with developer mode on, so it is opened again to make the views
    // start with it off.
    world.OpenScene("logs");
    world.RunFrames();
    EXPECT_FALSE(world.At("On Screen Log").IsActive());
    EXPECT_FALSE(world.At("Debug Log").IsActive());
    Log::Warning("Unheard");
    EXPECT_EQ(View().totalLogPrinted, 0);
}

TEST_F(LogViews, TheStackPutsTheNewestOnTopAndMovesARepeatUp) {
    struct Case {
        std::vector<std::string> logged;
        std::vector<std::string> shown;
    };
    // Every expected list has six entries, one per line of the stack, with empty strings for
    // unused lines. In the second case the stack reads gamma, beta, alpha before the repeat; beta
    // leaves the middle and goes on top, giving beta, gamma, alpha.
    const std::vector<Case> cases{
        {{"one", "two", "three"}, {"three", "two", "one", "", "", ""}},
        // The older copy goes, and those below it close up.
        {{"alpha", "beta", "gamma", "beta"}, {"beta", "gamma", "alpha", "", "", ""}},
        // Containment finds it: "fire" is part of "fire at will".
        {{"fire at will", "hold", "fire"}, {"fire", "hold", "", "", "", ""}},
        // The bottom line falls off.
        {{"p1", "p2", "p3", "p4", "p5", "p6", "p7"}, {"p7", "p6", "p5", "p4", "p3", "p2"}},
    };
    DebugLogCustom& stack = world.Get<DebugLogCustom>("Debug Log");
    for (const Case& c : cases) {
        // All the cases share one stack. Without this wipe, lines from the case before would shift
        // into the expected list.
        for (const Ref<Text>& line : stack.debugTextList) line->SetText("");
        for (const std::string& message : c.logged) stack.Log(message);
        EXPECT_EQ(Lines(world), c.shown) << c.logged.back();
    }

    // This reads what the last case left behind, so that case must stay the one that ends with
    // "p7".
    const std::string top = stack.debugTextList[0]->GetText();
    // The hour, minute and second without leading zeros.
    ASSERT_TRUE(top.starts_with("p7 - ")) << top;
    // "p7 - " is five characters long, and the rest is the time.
    const std::string time = top.substr(5);
    EXPECT_EQ(std::ranges::count(time, ':'), 2) << top;
    EXPECT_TRUE(std::ranges::all_of(time, [](char c) { return c == ':' || (c >= '0' && c <= '9'); })) << top;
    // A leading zero is allowed where the hour itself is zero: "0:5:30" passes and "09:5:30"
    // fails.
    EXPECT_FALSE(time.starts_with("0") && time.size() > 1 && time[1] != ':') << top;
}

TEST_F(LogViews, TheStackHasOneInstance) {
    DebugLogCustom& first = world.Get<DebugLogCustom>("Debug Log");
    EXPECT_EQ(DebugLogCustom::Instance(), &first);
    // A second component on another object removes itself, while the first stays the instance and
    // its object is untouched.
    Object& second = world.CreateObject("Second");
    second.Add<DebugLogCustom>();
    world.RunFrames();
    EXPECT_EQ(DebugLogCustom::Instance(), &first);
    EXPECT_EQ(second.Get<DebugLogCustom>(), nullptr);

    // With a single line, only that line is written.
    first.debugTextList.resize(1);
    // The list's length, and not a fixed six, sets how far lines are moved down. With one entry
    // there is nothing below to shift.
    first.Log("solo");
    EXPECT_TRUE(first.debugTextList[0]->GetText().starts_with("solo - "));
}

}  // namespace
}  // namespace Tarnwick
