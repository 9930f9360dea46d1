// Reads the fields of one JSON object with range checks. Every problem (a
// missing field, a wrong type, a value out of range, a field nobody reads) goes
// to ContentErrors with the field's full path, and the reader hands back a
// fallback so that parsing goes on and later errors are found too. A value out
// of range is never handed on: later checks and builders only see values
// inside the ranges asked for.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"

namespace tf {

class ObjectReader {
 public:
  // Any array may hold at most this many entries; a longer one is reported and
  // read as empty, before anything is built from it.
  static constexpr size_t kMaxEntries = 5000;

  // Reports an error when value is not an object (the reader then reads nothing).
  ObjectReader(const nlohmann::json& value, std::string path, ContentErrors& errors);

  bool Has(const std::string& key) const;
  // "track.width", "opponents[2].lineOffset".
  std::string PathOf(const std::string& key) const;
  const std::string& path() const { return path_; }
  ContentErrors& errors() const { return *errors_; }

  // Required fields.
  int Int(const std::string& key, int lo, int hi);
  double Number(const std::string& key, double lo, double hi);
  bool Flag(const std::string& key);
  std::string Text(const std::string& key);
  std::string Choice(const std::string& key, std::initializer_list<const char*> options);
  glm::vec3 Colour(const std::string& key);
  ObjectReader Object(const std::string& key);
  // An array of objects with at least minCount entries.
  std::vector<ObjectReader> Objects(const std::string& key, size_t minCount);
  std::vector<double> Numbers(const std::string& key, size_t minCount, double lo, double hi);

  // Optional fields: absent gives the fallback, present is checked as above.
  int IntOr(const std::string& key, int fallback, int lo, int hi);
  double NumberOr(const std::string& key, double fallback, double lo, double hi);
  bool FlagOr(const std::string& key, bool fallback);
  std::vector<ObjectReader> ObjectsOr(const std::string& key);
  std::vector<int> IntsOr(const std::string& key, int lo, int hi);
  std::vector<double> NumbersOr(const std::string& key, double lo, double hi);
  // An array of fixed-width number arrays, e.g. [[x, z, elevation], ...].
  std::vector<std::vector<double>> Tuples(const std::string& key, size_t width, size_t minCount, double lo, double hi);

  // Reports every field that no call above asked for. Keys starting with '_'
  // are notes (units, comments) and always allowed.
  void RejectUnknown();

 private:
  const nlohmann::json* Field(const std::string& key, bool required);
  // The array at key, or null (with an error) when it is not one or too long.
  const nlohmann::json* Array(const std::string& key, bool required, const char* expected);
  void Error(const std::string& key, const std::string& message) const;

  const nlohmann::json* value_;
  std::string path_;
  ContentErrors* errors_;
  std::set<std::string> used_;
};

}  // namespace tf
