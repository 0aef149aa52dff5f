#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick {

/// A piece of a content file, which remembers where it was written.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;   ///< If this is an entry of a map.
    std::string text;  ///< If this is a scalar.
    std::vector<Node> items;
    const std::string* file = nullptr;
    int line = 1;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The map's entry with that key, if any.
    const Node* Find(std::string_view wantedKey) const;
};

struct ParseError {
    int line;
    std::string message;
};

/// Parses YAML, or throws `ParseError`. `file` must outlive the nodes. A key given twice in a map throws
/// too, unless there are `repeats` to list it in; the first value then stands and the rest of the file is
/// read.
Node ParseYaml(const std::string& text, const std::string& file, std::vector<ParseError>* repeats = nullptr);

}  // namespace Tarnwick
