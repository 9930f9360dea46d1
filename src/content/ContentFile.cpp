/*
 * Turns a file into a JSON document or into one error line. ReadContentFile first tests what the
 * path is, then reads at most one byte past the limit and hands the text to ParseContentText. That
 * drives PathTrackingSax, which forwards each parser event to the library's document builder while
 * keeping a stack of open objects and arrays. On failure the stack becomes the field path, and the
 * line and column are added where the message has none.
 */
#include "content/ContentFile.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace tf {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kMaxDepth = 64;

// Builds the document like the library's own parser and keeps the path of
// the value being read, so that an error (a bad token, a number beyond the
// range of a double) names the field as well as the line.
class PathTrackingSax {
 public:
  explicit PathTrackingSax(json& result) : dom_(result, false) {}

  bool null() { return Value() && dom_.null(); }
  bool boolean(bool v) { return Value() && dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return Value() && dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& s) { return Value() && dom_.number_float(v, s); }
  bool string(json::string_t& v) { return Value() && dom_.string(v); }
  bool binary(json::binary_t& v) { return Value() && dom_.binary(v); }
  bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
  bool key(json::string_t& k) {
    frames_.back().key = k;
    return dom_.key(k);
  }
  bool end_object() {
    frames_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
  bool end_array() {
    frames_.pop_back();
    return dom_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t at, const std::string&, const Exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    std::string what = e.what();
    // A number too large for a double arrives with another bracketed prefix, so the cut looks for
    // the closing bracket and not for fixed text.
    const size_t cut = what.find("] ");
    message_ = cut == std::string::npos ? what : what.substr(cut + 2);
    offset_ = at;
    path_ = Path(true);
    return false;
  }

  const std::string& message() const { return message_; }
  const std::string& path() const { return path_; }
  std::size_t offset() const { return offset_; }

 private:
  struct Frame {
    bool array;
    long index = -1;  // arrays: the element being read
    std::string key;  // objects: the field being read
  };

  // Counts an array element as it starts: the index goes from -1 to 0 for the first. Open calls
  // this before pushing its frame, so a nested array or object counts in its parent.
  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return true;
  }

  bool Open(bool array) {
    Value();
    // With 64 levels open, a 65th is refused; returning false makes the parser stop.
    if (static_cast<int>(frames_.size()) >= kMaxDepth) {
      message_ = "values nested deeper than " + std::to_string(kMaxDepth) + " levels";
      path_ = Path(false);
      return false;
    }
    frames_.push_back({array, -1, {}});
    return true;
  }

  // pending: the failing value has not started yet, so an array is at its next element.
  std::string Path(bool pending) const {
    std::string path;
    for (size_t i = 0; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      if (f.array) {
        // In {"a":[1,2,x]} the index is 1 when x fails, so the pending path reads a[2]; only the
        // innermost array gets the extra step.
        const long index = f.index + (pending && i + 1 == frames_.size() ? 1 : 0);
        path += "[" + std::to_string(index) + "]";
      } else if (!f.key.empty()) {
        path += (path.empty() ? "" : ".") + f.key;
      }
    }
    return path;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  std::vector<Frame> frames_;
  std::string message_, path_;
  std::size_t offset_ = 0;
};

std::string LineAndColumn(const std::string& text, std::size_t offset) {
  offset = std::min(offset, text.size());
  const auto begin = text.begin(), at = text.begin() + static_cast<long>(offset);
  const long line = 1 + std::count(begin, at, '\n');
  const auto lineStart = std::find(std::make_reverse_iterator(at), text.rend(), '\n').base();
  return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart);
}

// Returns "" or why the file is not read at all.
std::string CheckFileBeforeReading(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return "missing or unreadable file";
  if (fs::is_directory(status)) return "is a folder, not a content file";
  // This must come before the file is opened, since opening a pipe for reading can block.
  if (!fs::is_regular_file(status)) return "is not a regular file";
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return "missing or unreadable file";
  if (size > kMaxContentFileBytes)
    return "is " + std::to_string(size) + " bytes; content files are at most " + std::to_string(kMaxContentFileBytes) +
           " bytes";
  return "";
}

}  // namespace

std::optional<nlohmann::json> ReadContentFile(const std::filesystem::path& path, ContentErrors& errors) {
  if (std::string why = CheckFileBeforeReading(path); !why.empty()) {
    errors.AddFileError(why);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  // One byte past the limit shows a file that grew since it was measured.
  std::string text(kMaxContentFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  // A file of exactly the limit leaves the extra byte unfilled and sets eof; a longer one fills
  // the buffer without eof and is refused.
  if (in.bad() || (!in.eof() && text.size() > kMaxContentFileBytes)) {
    errors.AddFileError(in.bad() ? "missing or unreadable file" : "grew past the content file limit while read");
    return std::nullopt;
  }
  return ParseContentText(text, errors);
}

std::optional<nlohmann::json> ParseContentText(const std::string& text, ContentErrors& errors) {
  json result;
  PathTrackingSax sax(result);
  if (json::sax_parse(text, &sax, nlohmann::detail::input_format_t::json, false)) return result;
  std::string message = sax.message();
  // Syntax errors already carry their position in the library's text; a number overflow does not,
  // so it is computed from the offset.
  if (message.find(" at line ") == std::string::npos) message += " at " + LineAndColumn(text, sax.offset());
  if (sax.path().empty()) {
    errors.AddFileError(message);
  } else {
    errors.Add(sax.path(), message);
  }
  return std::nullopt;
}

}  // namespace tf
