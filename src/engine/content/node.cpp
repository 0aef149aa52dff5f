/*
 * Turns YAML text into a tree of nodes by listening to yaml-cpp's events. A stack of the open
 * lists and maps decides where each value goes: within a map, a key adds an entry and the next
 * value fills it. Errors of the parser leave as ParseError, like the builder's own, but repeated
 * keys can be gathered while parsing goes on.
 */
#include "engine/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <ranges>
#include <sstream>
#include <unordered_set>

namespace Tarnwick {
namespace {

/// Builds nodes straight from the parser's events, which is much faster than going through its own tree.
class TreeBuilder final : public YAML::EventHandler {
public:
    // Nodes keep the address of `fileName`, so that string must outlive the tree.
    TreeBuilder(const std::string& fileName, std::vector<ParseError>* repeatedKeys)
        : file(fileName), repeats(repeatedKeys) {
        root.file = &file;
    }

    Node root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(mark, Node::Kind::Null); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        throw ParseError{mark.line + 1, "aliases are not supported; use a template, or 'like' for an asset"};
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  const std::string& value) override {
        if (!ExpectsKey()) {
            Add(mark, Node::Kind::Scalar).text = value;
            return;
        }
        Open& map = open.back();
        // A repeated key still gets an entry, because its value is yet to come and needs a place.
        // The entry is noted by index and dropped at the end of the map: of a: 1, b: 2, a: 3,
        // index 2 goes and a stays 1.
        if (!map.keys.insert(value).second) {
            ParseError repeat{mark.line + 1, "'" + value + "' is given twice"};
            if (!repeats) throw repeat;
            repeats->push_back(std::move(repeat));
            map.repeated.push_back(map.node->items.size());
        }
        map.node->items.push_back({.key = value, .file = &file, .line = mark.line + 1});
        map.expectsValue = true;
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        open.push_back({&Add(mark, Node::Kind::List)});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                    YAML::EmitterStyle::value) override {
        open.push_back({&Add(mark, Node::Kind::Map)});
    }

    void OnSequenceEnd() override { open.pop_back(); }
    void OnMapEnd() override {
        auto& items = open.back().node->items;
        // From the back, so that the indexes still to be erased stay right: with 2 and 4, erasing
        // 2 first would shift the other to 3.
        for (const std::size_t index : open.back().repeated | std::views::reverse) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        }
        open.pop_back();
    }

private:
    struct Open {
        // Points into the parent's items, which may reallocate as they grow. That is fine because
        // the parent gets no new item until this one is closed.
        Node* node;
        bool expectsValue = false;
        std::unordered_set<std::string> keys;
        std::vector<std::size_t> repeated;  ///< The entries of keys given before, which go at the end.
    };

    bool ExpectsKey() const {
        return !open.empty() && open.back().node->IsMap() && !open.back().expectsValue;
    }

    Node& Add(const YAML::Mark& mark, Node::Kind kind) {
        // Scalar keys are handled in OnScalar, so what arrives here in a key's place is a null, a
        // list or a map.
        if (ExpectsKey()) throw ParseError{mark.line + 1, "a key must be a plain text"};
        Node* node = &root;
        if (!open.empty()) {
            auto& items = open.back().node->items;
            // In a map the key has already added the entry, so the flag is cleared and the last
            // item filled. In a list the flag is never set, and each value adds an item.
            if (!std::exchange(open.back().expectsValue, false))
                items.push_back({.file = &file, .line = mark.line + 1});
            node = &items.back();
        }
        node->kind = kind;
        return *node;
    }

    const std::string& file;
    std::vector<ParseError>* repeats;
    std::vector<Open> open;
};

}  // namespace

// Null for anything but a map, so a caller may ask a scalar or an empty document too.
const Node* Node::Find(std::string_view wantedKey) const {
    if (!IsMap()) return nullptr;
    for (const Node& item : items) {
        if (item.key == wantedKey) return &item;
    }
    return nullptr;
}

Node ParseYaml(const std::string& text, const std::string& file, std::vector<ParseError>* repeats) {
    std::istringstream stream(text);
    TreeBuilder builder(file, repeats);
    try {
        // Reads the first document of the text only. Without one no event comes, and the root
        // stays as it was constructed.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::DeepRecursion& failure) {
        // Which says only "bad file".
        throw ParseError{
            failure.mark.line + 1,
            fmt::format("the values are nested more than {} levels deep, which the reader does not allow",
                        failure.depth() - 1)};
    } catch (const YAML::Exception& failure) {
        throw ParseError{failure.mark.line + 1, failure.msg};
    }
    // A member is not moved on return by itself; without the move the whole tree would be copied.
    return std::move(builder.root);
}

}  // namespace Tarnwick
