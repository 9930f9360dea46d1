/*
 * Looks up, checks and converts the fields of one JSON object. Lookups pass through Field, which
 * records the key as used; RejectUnknown later reports the keys that were never recorded, so it
 * has to come after the last read. Most required getters report a missing field themselves and
 * then leave type and range checks to their optional twin. The reader keeps pointers to the JSON
 * value and the error list, so both must outlive it.
 */
#include "content/ObjectReader.h"

#include <algorithm>
#include <sstream>

namespace tf {
namespace {

// Static, because readers keep a pointer to it after the call returns.
const nlohmann::json& EmptyObject() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

// Stream output gives short numbers in messages: 0.25, where std::to_string would give 0.250000.
std::string Show(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string RangeText(double lo, double hi) { return "[" + Show(lo) + ", " + Show(hi) + "]"; }

}  // namespace

// A value that is not an object is replaced by the empty one, so later calls need no check of
// their own. Required fields read from it are then reported as missing too.
ObjectReader::ObjectReader(const nlohmann::json& value, std::string path, ContentErrors& errors)
    : value_(&value), path_(std::move(path)), errors_(&errors) {
  if (!value.is_object()) {
    errors.Add(path_, "expected an object");
    value_ = &EmptyObject();
  }
}

bool ObjectReader::Has(const std::string& key) const { return value_->contains(key); }

// The root reader has an empty path, so its keys get no leading dot; "fog" under "locations[2]"
// becomes "locations[2].fog".
std::string ObjectReader::PathOf(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

void ObjectReader::Error(const std::string& key, const std::string& message) const {
  errors_->Add(PathOf(key), message);
}

// The key counts as used even when it is absent or its value turns out wrong, so RejectUnknown
// does not report it again. The result points into the JSON document.
const nlohmann::json* ObjectReader::Field(const std::string& key, bool required) {
  used_.insert(key);
  auto it = value_->find(key);
  if (it == value_->end()) {
    if (required) Error(key, "missing");
    return nullptr;
  }
  return &*it;
}

// Null can mean absent, not an array or too long. An absent optional array is the one case that
// adds no error.
const nlohmann::json* ObjectReader::Array(const std::string& key, bool required, const char* expected) {
  const nlohmann::json* v = Field(key, required);
  if (!v) return nullptr;
  if (!v->is_array()) {
    Error(key, expected);
    return nullptr;
  }
  if (v->size() > kMaxEntries) {
    Error(key, "has " + std::to_string(v->size()) + " entries (at most " + std::to_string(kMaxEntries) + ")");
    return nullptr;
  }
  return v;
}

// Field reports the missing key; IntOr then looks it up again as optional, so there is no second
// report. The fallback lo keeps even a failed read inside the range.
int ObjectReader::Int(const std::string& key, int lo, int hi) {
  const nlohmann::json* v = Field(key, true);
  return v ? IntOr(key, lo, lo, hi) : lo;
}

int ObjectReader::IntOr(const std::string& key, int fallback, int lo, int hi) {
  const nlohmann::json* v = Field(key, false);
  if (!v) return fallback;
  // A number written as 3.0 is a floating-point value in JSON and is refused here.
  if (!v->is_number_integer()) {
    Error(key, "expected a whole number");
    return fallback;
  }
  // The range is tested before narrowing, so 3000000000 is reported as written and not first
  // wrapped into an int.
  const long long n = v->get<long long>();
  if (n < lo || n > hi) {
    Error(key, "value " + std::to_string(n) + " outside " + RangeText(lo, hi));
    return fallback;
  }
  return static_cast<int>(n);
}

double ObjectReader::Number(const std::string& key, double lo, double hi) {
  const nlohmann::json* v = Field(key, true);
  return v ? NumberOr(key, lo, lo, hi) : lo;
}

double ObjectReader::NumberOr(const std::string& key, double fallback, double lo, double hi) {
  const nlohmann::json* v = Field(key, false);
  if (!v) return fallback;
  if (!v->is_number()) {
    Error(key, "expected a number");
    return fallback;
  }
  const double n = v->get<double>();
  // Written as a negated "inside" test so that NaN, which fails every comparison, is refused as
  // well.
  if (!(n >= lo && n <= hi)) {
    Error(key, "value " + Show(n) + " outside " + RangeText(lo, hi));
    return fallback;
  }
  return n;
}

bool ObjectReader::Flag(const std::string& key) {
  const nlohmann::json* v = Field(key, true);
  return v ? FlagOr(key, false) : false;
}

bool ObjectReader::FlagOr(const std::string& key, bool fallback) {
  const nlohmann::json* v = Field(key, false);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    Error(key, "expected true or false");
    return fallback;
  }
  return v->get<bool>();
}

// An empty string in the JSON is an error too, so callers can take an empty result as already
// reported.
std::string ObjectReader::Text(const std::string& key) {
  const nlohmann::json* v = Field(key, true);
  if (!v) return {};
  if (!v->is_string() || v->get<std::string>().empty()) {
    Error(key, "expected a non-empty string");
    return {};
  }
  return v->get<std::string>();
}

// Matching is exact and case-sensitive. The list of known options grows with each mismatch and is
// therefore complete when the error is built.
std::string ObjectReader::Choice(const std::string& key, std::initializer_list<const char*> options) {
  const std::string text = Text(key);
  if (text.empty()) return {};
  std::string known;
  for (const char* option : options) {
    if (text == option) return text;
    known += known.empty() ? option : std::string(", ") + option;
  }
  Error(key, "unknown value \"" + text + "\" (known: " + known + ")");
  return {};
}

// Falls back to white. In [0.2, 1.5, 0.3] the middle entry is reported and dropped, then the count
// of 2 is reported as too small.
glm::vec3 ObjectReader::Colour(const std::string& key) {
  const std::vector<double> c = Numbers(key, 3, 0.0, 1.0);
  if (c.size() != 3) {
    // Numbers has already reported a list that is too short, so only one that is too long is left
    // to report.
    if (c.size() > 3) Error(key, "expected [r, g, b]");
    return glm::vec3(1.0f);
  }
  return glm::vec3(c[0], c[1], c[2]);
}

// A missing object gives a reader over the empty object: without "fog", the errors name "fog" and
// also each required field read from it. The child tracks its own used keys and needs its own
// RejectUnknown call.
ObjectReader ObjectReader::Object(const std::string& key) {
  const nlohmann::json* v = Field(key, true);
  return ObjectReader(v ? *v : EmptyObject(), PathOf(key), *errors_);
}

std::vector<ObjectReader> ObjectReader::Objects(const std::string& key, size_t minCount) {
  const nlohmann::json* v = Field(key, true);
  if (!v) return {};
  std::vector<ObjectReader> items = ObjectsOr(key);
  // A wrong type or an overlong array was reported by ObjectsOr and comes back empty; a count
  // error on top would mislead.
  if (v->is_array() && v->size() <= kMaxEntries && items.size() < minCount)
    Error(key, "needs at least " + std::to_string(minCount) + " entries, has " + std::to_string(items.size()));
  return items;
}

std::vector<ObjectReader> ObjectReader::ObjectsOr(const std::string& key) {
  const nlohmann::json* v = Array(key, false, "expected an array");
  std::vector<ObjectReader> items;
  if (!v) return items;
  // An entry that is not an object still gets a reader, so positions in the result match positions
  // in the JSON.
  for (size_t i = 0; i < v->size(); ++i)
    items.emplace_back((*v)[i], PathOf(key) + "[" + std::to_string(i) + "]", *errors_);
  return items;
}

std::vector<double> ObjectReader::Numbers(const std::string& key, size_t minCount, double lo, double hi) {
  if (!Field(key, true)) return {};
  std::vector<double> out = NumbersOr(key, lo, hi);
  // Field has found the key above, so at() cannot throw here.
  const nlohmann::json& array = value_->at(key);
  if (array.is_array() && array.size() <= kMaxEntries && out.size() < minCount)
    Error(key, "needs at least " + std::to_string(minCount) + " entries, has " + std::to_string(out.size()));
  return out;
}

// Bad entries are reported and dropped, so later values move up and the result's indices may
// differ from the JSON's.
std::vector<double> ObjectReader::NumbersOr(const std::string& key, double lo, double hi) {
  const nlohmann::json* v = Array(key, false, "expected an array of numbers");
  std::vector<double> out;
  if (!v) return out;
  for (size_t i = 0; i < v->size(); ++i) {
    const nlohmann::json& e = (*v)[i];
    // Only the part below this reader; Error puts the reader's path in front, giving for example
    // "ground.colour[1]".
    const std::string at = key + "[" + std::to_string(i) + "]";
    if (!e.is_number()) {
      Error(at, "expected a number");
      continue;
    }
    const double n = e.get<double>();
    if (!(n >= lo && n <= hi)) {
      Error(at, "value " + Show(n) + " outside " + RangeText(lo, hi));
      continue;
    }
    out.push_back(n);
  }
  return out;
}

// A row is kept whole or dropped whole. minCount applies to the kept rows, so one bad row of three
// still meets a minimum of two, though its error remains.
std::vector<std::vector<double>> ObjectReader::Tuples(const std::string& key, size_t width, size_t minCount, double lo,
                                                      double hi) {
  const nlohmann::json* v = Array(key, true, "expected an array");
  std::vector<std::vector<double>> out;
  if (!v) return out;
  for (size_t i = 0; i < v->size(); ++i) {
    const nlohmann::json& e = (*v)[i];
    const std::string at = key + "[" + std::to_string(i) + "]";
    const bool numbers = e.is_array() && e.size() == width &&
                         std::all_of(e.begin(), e.end(), [](const nlohmann::json& x) { return x.is_number(); });
    if (!numbers) {
      Error(at, "expected an array of " + std::to_string(width) + " numbers");
      continue;
    }
    std::vector<double> row;
    for (const nlohmann::json& x : e) row.push_back(x.get<double>());
    if (std::any_of(row.begin(), row.end(), [&](double n) { return !(n >= lo && n <= hi); })) {
      Error(at, "coordinate outside " + RangeText(lo, hi));
      continue;
    }
    out.push_back(row);
  }
  if (out.size() < minCount)
    Error(key, "needs at least " + std::to_string(minCount) + " entries, has " + std::to_string(out.size()));
  return out;
}

// Drops bad entries like NumbersOr; an absent key gives an empty list without an error.
std::vector<int> ObjectReader::IntsOr(const std::string& key, int lo, int hi) {
  const nlohmann::json* v = Array(key, false, "expected an array of whole numbers");
  std::vector<int> out;
  if (!v) return out;
  for (size_t i = 0; i < v->size(); ++i) {
    const nlohmann::json& e = (*v)[i];
    const std::string at = key + "[" + std::to_string(i) + "]";
    if (!e.is_number_integer()) {
      Error(at, "expected a whole number");
      continue;
    }
    const long long n = e.get<long long>();
    if (n < lo || n > hi) {
      Error(at, "value " + std::to_string(n) + " outside " + RangeText(lo, hi));
      continue;
    }
    out.push_back(static_cast<int>(n));
  }
  return out;
}

void ObjectReader::RejectUnknown() {
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    // The test for an empty key comes first because key()[0] has no character to look at there.
    if (!it.key().empty() && it.key()[0] == '_') continue;
    if (!used_.count(it.key())) Error(it.key(), "unknown field");
  }
}

}  // namespace tf
