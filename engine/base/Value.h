#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

// The order of std::string's own comparison (byte by byte as unsigned characters, a prefix first),
// compared in line: the keys of the data files are short and mostly differ early, where a call to
// the library's comparison for each step down a map costs more than the comparison.
struct KeyOrder {
  bool operator()(const std::string& a, const std::string& b) const {
    const size_t shorter = a.size() < b.size() ? a.size() : b.size();
    const char* left = a.data();
    const char* right = b.data();
    for (size_t i = 0; i < shorter; ++i) {
      if (left[i] != right[i])
        return static_cast<unsigned char>(left[i]) < static_cast<unsigned char>(right[i]);
    }
    return a.size() < b.size();
  }
};

// Maps are ordered by key so that every walk over them is deterministic.
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, KeyOrder>;
using ValueMapIntKey = std::map<int, Value>;

// A variant of the kinds that configuration files carry. Reading a value as
// another kind converts where that makes sense ("12" as int is 12, 1 as
// string is "1") and answers the kind's zero value otherwise.
class Value {
 public:
  // The kinds from STRING on hold their content on the heap.
  enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP, INT_KEY_MAP };

  static const Value Null;

  Value();
  explicit Value(bool v);
  explicit Value(int v);
  explicit Value(unsigned int v);
  explicit Value(int64_t v);
  explicit Value(float v);
  explicit Value(double v);
  explicit Value(const char* v);
  explicit Value(std::string v);
  explicit Value(ValueVector v);
  explicit Value(ValueMap v);
  explicit Value(ValueMapIntKey v);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  // Scalars own nothing: only a value holding a text or a container has anything to free.
  ~Value() {
    if (_type >= Type::STRING) reset(Type::NONE);
  }
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;

  Type getType() const { return _type; }
  bool isNull() const { return _type == Type::NONE; }

  bool asBool() const;
  // How a text reads as a bool: true unless it is empty, "0" or "false".
  static bool textIsTrue(std::string_view text) { return !(text.empty() || text == "0" || text == "false"); }
  // Integers out of int range are clamped.
  int asInt() const;
  int64_t asInt64() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;
  // A string value's text without a copy; for any other kind, asString()'s form kept until the
  // next call of this on the thread.
  const std::string& asStringRef() const;

  // The container accessors turn a value of another kind into an empty
  // container of the asked kind on the mutable form; the const form answers
  // a shared empty container.
  ValueVector& asValueVector();
  const ValueVector& asValueVector() const;
  ValueMap& asValueMap();
  const ValueMap& asValueMap() const;
  ValueMapIntKey& asIntKeyMap();
  const ValueMapIntKey& asIntKeyMap() const;

  // A map's member or a vector's element; Null when there is none.
  const Value& operator[](const std::string& key) const;
  const Value& operator[](int index) const;

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  // A readable dump, for logs and test failures.
  std::string getDescription() const;

 private:
  void reset(Type type);
  void copyFrom(const Value& other);

  Type _type = Type::NONE;
  union {
    bool boolVal;
    int64_t intVal;
    double doubleVal;
    std::string* strVal;
    ValueVector* vectorVal;
    ValueMap* mapVal;
    ValueMapIntKey* intKeyMapVal;
  } _field{};
};

// The map's member, or Value::Null when there is none.
const Value& valueAt(const ValueMap& map, const std::string& key);
// The vector's element, or Value::Null for an index outside it.
const Value& valueAt(const ValueVector& vector, int index);

}  // namespace engine
