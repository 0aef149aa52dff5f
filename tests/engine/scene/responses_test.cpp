/*
 * Checks that a list of responses stays sound when it is changed, invoked again or robbed of a
 * target while it runs. Each listener appends its letter to a shared string, so the string records
 * who answered and in what order.
 */
#include "engine/scene/responses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tarnwick {
namespace {

// Being Referable lets the list notice that a target has died.
struct Listener : Referable {
    std::string* said = nullptr;
    char name = '?';
    void Answer() { *said += name; }
};

TEST(Responses, AnInvokeRunsWhatWasThereWhenItBegan) {
    // A button whose click closes its own page: the first response disables the others' owners, which
    // take their own responses off the list on the way.
    std::string said;
    Listener first, second, third, late;
    for (auto [listener, name] : {std::pair{&first, 'a'}, {&second, 'b'}, {&third, 'c'}, {&late, 'd'}}) {
        listener->said = &said;
        listener->name = name;
    }
    Responses responses;
    responses.Add(&first, [&] {
        first.Answer();
        responses.Remove(&second, &Listener::Answer);
        responses.Remove(&third, &Listener::Answer);
        responses.Add(&late, &Listener::Answer);
    });
    responses.Add(&second, &Listener::Answer);
    responses.Add(&third, &Listener::Answer);

    responses.Invoke();
    EXPECT_EQ(said, "abc") << "what is removed meanwhile still runs; what is added waits";
    said.clear();
    // The first response runs again and adds late once more, but that second entry waits in its
    // turn, so the answer is "ad" and not "add".
    responses.Invoke();
    EXPECT_EQ(said, "ad") << "what was removed is gone the next time";
}

TEST(Responses, NestedInvokesAndTargetsThatDie) {
    std::string said;
    auto doomed = std::make_unique<Listener>();
    Listener outer;
    for (auto [listener, name] : {std::pair{doomed.get(), 'x'}, {&outer, 'o'}}) {
        listener->said = &said;
        listener->name = name;
    }
    Responses inner, responses;
    inner.Add(&outer, &Listener::Answer);
    // Two nested invokes give "oo", then the next target dies before its turn and its 'x' is left
    // out. The last response adds the third "o".
    responses.Add(&outer, [&] {
        inner.Invoke();
        inner.Invoke();
        doomed.reset();
    });
    responses.Add(doomed.get(), &Listener::Answer);
    responses.Add(&outer, &Listener::Answer);

    responses.Invoke();
    EXPECT_EQ(said, "ooo") << "a response whose target died meanwhile is skipped";
}

}  // namespace
}  // namespace Tarnwick
