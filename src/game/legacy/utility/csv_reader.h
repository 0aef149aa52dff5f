#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Tarnwick {

/// Reads a table of comma-separated values from a text file of the content: a row of names, then one
/// dictionary per further row, whose values are whole numbers, numbers or text.
class CSVReader {
public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value>;

    /// A field ends at a comma that is followed by an even number of double quotes up to the end of the
    /// line, so that commas inside quoted fields do not split.
    static std::vector<std::string> SplitFields(const std::string& line);

    /// A line ends at CR LF, LF CR, LF or CR, tried in that order.
    static std::vector<std::string> SplitLines(const std::string& text);

    static constexpr char TRIM_CHARS = '"';

    static std::vector<Row> Read(const std::string& file);

    /// The same, of text already read.
    static std::vector<Row> Parse(const std::string& text);
};

}  // namespace Tarnwick
