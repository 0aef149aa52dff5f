#pragma once

#include <string>

namespace Tarnwick {

class Node;
class Reader;

/// The key of a translated text. As a field, it is a content mistake unless English has it.
struct Term {
    std::string key;

    /// In the current language, with its parameters not filled in.
    const std::string& Translated() const;

    bool Empty() const { return key.empty(); }
    bool operator==(const Term&) const = default;
};

void Read(Reader& reader, const Node& node, Term& value);

}  // namespace Tarnwick
