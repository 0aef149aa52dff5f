#include "engine/content/node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>
#include <unordered_set>

namespace Tarnwick {
namespace {

/// Builds nodes straight from the parser's events, which is much faster than going through its own tree.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string& fileName) : file(fileName) { root.file = &file; }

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
        if (!map.keys.insert(value).second) throw ParseError{mark.line + 1, "'" + value + "' is given twice"};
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
    void OnMapEnd() override { open.pop_back(); }

private:
    struct Open {
        Node* node;
        bool expectsValue = false;
        std::unordered_set<std::string> keys;
    };

    bool ExpectsKey() const {
        return !open.empty() && open.back().node->IsMap() && !open.back().expectsValue;
    }

    Node& Add(const YAML::Mark& mark, Node::Kind kind) {
        if (ExpectsKey()) throw ParseError{mark.line + 1, "a key must be a plain text"};
        Node* node = &root;
        if (!open.empty()) {
            auto& items = open.back().node->items;
            if (!std::exchange(open.back().expectsValue, false))
                items.push_back({.file = &file, .line = mark.line + 1});
            node = &items.back();
        }
        node->kind = kind;
        return *node;
    }

    const std::string& file;
    std::vector<Open> open;
};

}  // namespace

const Node* Node::Find(std::string_view wantedKey) const {
    if (!IsMap()) return nullptr;
    for (const Node& item : items) {
        if (item.key == wantedKey) return &item;
    }
    return nullptr;
}

Node ParseYaml(const std::string& text, const std::string& file) {
    std::istringstream stream(text);
    TreeBuilder builder(file);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& failure) {
        throw ParseError{failure.mark.line + 1, failure.msg};
    }
    return std::move(builder.root);
}

}  // namespace Tarnwick
