/*
 * Reads a script file into checked steps. Load guards the file itself, then Parse cuts the text
 * into lines, SplitWords cuts each line into words, and ScriptCatalog checks the step they form.
 * The first bad line refuses the whole script with a file and line prefix, so no step of a faulty
 * script is handed on.
 */
#include "platform/app/Script.h"

#include <fstream>
#include <optional>
#include <system_error>

#include "platform/app/ScriptCatalog.h"

namespace tf {
namespace {

struct Words {
  std::vector<std::string> words;
  std::string error;
};

// Splits a line into words: blanks separate, double quotes group, a '#' that
// starts a word outside quotes begins a comment.
Words SplitWords(std::string_view line) {
  Words out;
  // An unset optional means no word has begun, unlike a word that is still empty: a bare "" yields
  // an empty argument.
  std::optional<std::string> word;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // Inside quotes a backslash escapes only a quote or another backslash; before anything else it
    // stays as written. Outside quotes it is an ordinary character.
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        *word += line[++i];
      } else {
        *word += c;
      }
    } else if (c == ' ' || c == '\t' || c == '\r') {
      // A carriage return counts as a blank, so CRLF line ends leave nothing on the last word.
      if (word) out.words.push_back(std::move(*word));
      word.reset();
    } else if (c == '#' && !word) {
      break;
    } else {
      // Quotes may open in the middle of a word: a"b c"d is the one word ab cd. Likewise a#b keeps
      // its '#'.
      if (!word) word.emplace();
      if (c == '"') {
        quoted = true;
      } else {
        *word += c;
      }
    }
  }
  if (quoted) out.error = "a quoted word is not closed";
  if (word) out.words.push_back(std::move(*word));
  return out;
}

}  // namespace

std::string Script::Where(const ScriptStep& step) const { return file + ":" + std::to_string(step.line) + ": "; }

LoadedScript ScriptLoader::Load(const std::filesystem::path& path) {
  const std::string file = path.string();
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return {{}, file + ": cannot read the script"};
  if (std::filesystem::is_directory(status)) return {{}, file + ": is a folder, not a script"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{}, file + ": cannot read the script"};
  // Pipes and devices are read too, never past one byte over the limit.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (in.bad()) return {{}, file + ": cannot read the script"};
  // The spare byte tells a file of exactly the limit, which passes, from a longer one.
  if (text.size() > kMaxScriptBytes)
    return {{}, file + ": longer than " + std::to_string(kMaxScriptBytes) + " bytes; scripts are at most that"};
  return Parse(text, file);
}

LoadedScript ScriptLoader::Parse(std::string_view text, const std::string& file) {
  // Editors may start a UTF-8 file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  LoadedScript loaded;
  loaded.script.file = file;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the numbers match the file.
    ++lineNumber;
    Words words = SplitWords(line);
    std::string where = file + ":" + std::to_string(lineNumber) + ": ";
    if (!words.error.empty()) return {{}, where + words.error};
    if (words.words.empty()) continue;
    ScriptStep step{lineNumber, words.words.front(), {words.words.begin() + 1, words.words.end()}};
    if (std::string why = ScriptCatalog::Check(step); !why.empty()) return {{}, where + why};
    loaded.script.steps.push_back(std::move(step));
  }
  return loaded;
}

}  // namespace tf
