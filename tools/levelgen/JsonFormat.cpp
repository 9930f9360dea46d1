/*
 * Turns a JSON value into indented text by recursion, choosing a layout at each level: a value
 * with no nested containers goes on one line, anything deeper is opened up with one entry per
 * line. The file writer saves the same text that the formatter returns.
 */
#include "JsonFormat.h"

#include <algorithm>
#include <fstream>

namespace tf::levelgen {
namespace {

// Empty arrays and objects count as flat too, so Format's multi-line branches have at least one
// entry to print. [[1,2],[3,4]] is not flat, but its two inner arrays are, and each gets its own
// line.
bool IsFlat(const nlohmann::ordered_json& v) {
  if (v.is_primitive()) return true;
  if (v.is_array()) return std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_primitive(); });
  if (v.is_object()) return std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_primitive(); });
  return false;
}

// One line with a space after every ',' and ':' outside strings.
std::string FlatText(const nlohmann::ordered_json& v) {
  const std::string s = v.dump();
  std::string spaced;
  bool inString = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' && (i == 0 || s[i - 1] != '\\')) inString = !inString;
    spaced += c;
    if (!inString && (c == ',' || c == ':')) spaced += ' ';
  }
  return spaced;
}

void Format(const nlohmann::ordered_json& v, int indent, std::string& out) {
  const std::string pad(static_cast<size_t>(indent + 2), ' ');
  const std::string close(static_cast<size_t>(indent), ' ');
  if (IsFlat(v)) {
    out += FlatText(v);
    return;
  }
  if (v.is_array()) {
    out += "[\n";
    for (size_t i = 0; i < v.size(); ++i) {
      out += pad;
      Format(v[i], indent + 2, out);
      out += i + 1 < v.size() ? ",\n" : "\n";
    }
    out += close + "]";
    return;
  }
  out += "{\n";
  size_t i = 0;
  for (auto it = v.begin(); it != v.end(); ++it, ++i) {
    out += pad + nlohmann::ordered_json(it.key()).dump() + ": ";
    Format(it.value(), indent + 2, out);
    out += i + 1 < v.size() ? ",\n" : "\n";
  }
  out += close + "}";
}

}  // namespace

std::string FormatJson(const nlohmann::ordered_json& value) {
  std::string out;
  Format(value, 0, out);
  return out + "\n";
}

bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::ordered_json& value) {
  // Binary mode keeps "\n" from becoming "\r\n" on Windows, so the bytes match across platforms.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << FormatJson(value);
  return static_cast<bool>(file);
}

}  // namespace tf::levelgen
