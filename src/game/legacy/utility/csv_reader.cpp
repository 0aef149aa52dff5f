/*
 * Turns comma-separated text into rows keyed by the names in its first line. `Read` fetches the
 * text and hands it to `Parse`, which cuts it into lines, cuts each line into raw fields, and only
 * then converts the values. Quotes stay on the fields until that last step, because the splitting
 * depends on them.
 */
#include "game/legacy/utility/csv_reader.h"

#include <algorithm>
#include <charconv>

#include "engine/content/asset.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Tarnwick {

namespace {

// Strips the quotes at both ends and each backslash, then tries int, float and text in turn. A
// number counts only if it uses up the whole field: "12" is an int, "12.5" stops the int parse at
// the point and becomes a float, and "12 m" stays text. A whole number too large for int falls
// through to float.
CSVReader::Value Convert(std::string value) {
    while (!value.empty() && value.front() == CSVReader::TRIM_CHARS) value.erase(value.begin());
    while (!value.empty() && value.back() == CSVReader::TRIM_CHARS) value.pop_back();
    std::erase(value, '\\');
    int whole = 0;
    const char* end = value.data() + value.size();
    if (auto [at, error] = std::from_chars(value.data(), end, whole);
        error == std::errc() && at == end && !value.empty())
        return whole;
    float number = 0;
    if (auto [at, error] = std::from_chars(value.data(), end, number);
        error == std::errc() && at == end && !value.empty())
        return number;
    return value;
}

}  // namespace

std::vector<std::string> CSVReader::SplitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',') continue;
        // In `a,"b,c",d` the commas have 2, 1 and 0 quotes after them, so only the middle one is
        // kept inside its field.
        const auto quotesAfter = std::count(line.begin() + static_cast<std::ptrdiff_t>(i), line.end(), '"');
        if (quotesAfter % 2 != 0) continue;
        fields.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    // The rest of the line is a field even when empty, so a blank line gives one empty field.
    fields.push_back(line.substr(start));
    return fields;
}

std::vector<std::string> CSVReader::SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if ((c == '\r' && next == '\n') || (c == '\n' && next == '\r')) ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<CSVReader::Row> CSVReader::Read(const std::string& file) {
    const auto* asset = TheWorld().GetContent().OpenFile<TextAsset>(file);
    if (!asset) {
        Log::Warning("There is no text file '{}'.", file);
        return {};
    }
    return Parse(asset->Text());
}

std::vector<CSVReader::Row> CSVReader::Parse(const std::string& text) {
    std::vector<Row> rows;
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() <= 1) return rows;
    const std::vector<std::string> header = SplitFields(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> values = SplitFields(lines[i]);
        // Skips blank lines, such as the one after a final line break, and rows whose first field
        // is empty. A quoted empty field still has its quotes here and passes.
        if (values.empty() || values[0].empty()) continue;
        Row& row = rows.emplace_back();
        // A short row lacks the keys it has no values for, surplus values are dropped, and a
        // repeated name keeps its last value.
        for (std::size_t j = 0; j < header.size() && j < values.size(); ++j)
            row[header[j]] = Convert(values[j]);
    }
    return rows;
}

}  // namespace Tarnwick
