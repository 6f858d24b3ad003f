/*
 * Implements a tagged variant: _type says which member of the _field union is live, and reads
 * check it first. Texts and containers are heap objects owned by a single Value, so copying clones
 * the whole tree, while moving hands over the pointer and leaves the source null. Owned content is
 * freed in reset() and cloned in copyFrom(). Const accessors leave the value as it is, but the
 * mutable container accessors may replace its content.
 */
#include "engine/base/Value.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "engine/math/Numbers.h"

namespace engine {

const Value Value::Null;

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const ValueMapIntKey kEmptyIntKeyMap;

int64_t parseInt64(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 10); }

std::string formatDouble(double d) {
  // Fifteen significant digits hide binary rounding, so 0.1 prints as 0.1 and 2.0 as 2; a float
  // 0.1f, widened on construction, shows as 0.100000001490116.
  std::ostringstream out;
  out.precision(15);
  out << d;
  return out.str();
}
}  // namespace

Value::Value() = default;
Value::Value(bool v) : _type(Type::BOOLEAN) { _field.boolVal = v; }
Value::Value(int v) : _type(Type::INTEGER) { _field.intVal = v; }
// Widened to 64 bits, so 4294967295 stays positive here.
Value::Value(unsigned int v) : _type(Type::INTEGER) { _field.intVal = v; }
Value::Value(int64_t v) : _type(Type::INTEGER) { _field.intVal = v; }
Value::Value(float v) : _type(Type::DOUBLE) { _field.doubleVal = v; }
Value::Value(double v) : _type(Type::DOUBLE) { _field.doubleVal = v; }
// Without this overload a string literal would pick the bool constructor, since pointer to bool is
// a built-in conversion. A null pointer becomes an empty text, not a NONE value.
Value::Value(const char* v) : _type(Type::STRING) { _field.strVal = new std::string(v ? v : ""); }
Value::Value(std::string v) : _type(Type::STRING) { _field.strVal = new std::string(std::move(v)); }
Value::Value(ValueVector v) : _type(Type::VECTOR) { _field.vectorVal = new ValueVector(std::move(v)); }
Value::Value(ValueMap v) : _type(Type::MAP) { _field.mapVal = new ValueMap(std::move(v)); }
Value::Value(ValueMapIntKey v) : _type(Type::INT_KEY_MAP) {
  _field.intKeyMapVal = new ValueMapIntKey(std::move(v));
}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept : _type(other._type), _field(other._field) {
  // The source must give up the pointer, or both destructors would delete the same object.
  other._type = Type::NONE;
  other._field.intVal = 0;
}

Value& Value::operator=(const Value& other) {
  if (this != &other) {
    // The copy is complete before the old content goes, so a failed allocation leaves this value
    // as it was, and other may be an element inside this value's own container.
    Value copy(other);
    *this = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& other) noexcept {
  // Moving a value onto itself would otherwise free its content and leave it null.
  if (this != &other) {
    reset(Type::NONE);
    _type = other._type;
    _field = other._field;
    other._type = Type::NONE;
    other._field.intVal = 0;
  }
  return *this;
}

// Frees by the old _type, then sets up an empty value of the new one. With NONE nothing is
// allocated, which the destructor and the noexcept move assignment rely on.
void Value::reset(Type type) {
  switch (_type) {
    case Type::STRING:
      delete _field.strVal;
      break;
    case Type::VECTOR:
      delete _field.vectorVal;
      break;
    case Type::MAP:
      delete _field.mapVal;
      break;
    case Type::INT_KEY_MAP:
      delete _field.intKeyMapVal;
      break;
    default:
      break;
  }
  _type = type;
  _field.intVal = 0;
  switch (type) {
    case Type::STRING:
      _field.strVal = new std::string();
      break;
    case Type::VECTOR:
      _field.vectorVal = new ValueVector();
      break;
    case Type::MAP:
      _field.mapVal = new ValueMap();
      break;
    case Type::INT_KEY_MAP:
      _field.intKeyMapVal = new ValueMapIntKey();
      break;
    default:
      break;
  }
}

// Overwrites _type and _field without freeing them, so it may run only on an object that owns
// nothing yet, as in the copy constructor. Containers copy their elements through that same
// constructor, which carries the clone down the tree.
void Value::copyFrom(const Value& other) {
  _type = other._type;
  switch (_type) {
    case Type::STRING:
      _field.strVal = new std::string(*other._field.strVal);
      break;
    case Type::VECTOR:
      _field.vectorVal = new ValueVector(*other._field.vectorVal);
      break;
    case Type::MAP:
      _field.mapVal = new ValueMap(*other._field.mapVal);
      break;
    case Type::INT_KEY_MAP:
      _field.intKeyMapVal = new ValueMapIntKey(*other._field.intKeyMapVal);
      break;
    default:
      _field = other._field;
      break;
  }
}

bool Value::asBool() const {
  switch (_type) {
    case Type::BOOLEAN:
      return _field.boolVal;
    case Type::INTEGER:
      return _field.intVal != 0;
    case Type::DOUBLE:
      return _field.doubleVal != 0.0;
    case Type::STRING:
      // This differs from the numeric reads: "true" is true here but 0 as an int, and "0.0" is
      // true here but 0 as a double.
      return textIsTrue(*_field.strVal);
    // Null and containers read as false, even a container with elements.
    default:
      return false;
  }
}

int64_t Value::asInt64() const {
  switch (_type) {
    case Type::BOOLEAN:
      return _field.boolVal ? 1 : 0;
    case Type::INTEGER:
      return _field.intVal;
    case Type::DOUBLE: {
      double d = _field.doubleVal;
      if (std::isnan(d)) return 0;
      // Casting a double beyond the int64_t range is undefined, so values from 9.2e18, just under
      // the limit of about 9.223e18, saturate. Between the two bounds the cast drops the fraction:
      // -2.7 becomes -2.
      if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
      if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
      return static_cast<int64_t>(d);
    }
    case Type::STRING:
      // Reading stops at the first character that is not part of a whole number: "12.9" gives 12
      // and "1e3" gives 1, where asDouble() gives 1000.
      return parseInt64(*_field.strVal);
    default:
      return 0;
  }
}

int Value::asInt() const { return clampToInt(asInt64()); }

double Value::asDouble() const {
  switch (_type) {
    case Type::BOOLEAN:
      return _field.boolVal ? 1.0 : 0.0;
    case Type::INTEGER:
      return static_cast<double>(_field.intVal);
    case Type::DOUBLE:
      return _field.doubleVal;
    case Type::STRING:
      return std::strtod(_field.strVal->c_str(), nullptr);
    default:
      return 0.0;
  }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
  switch (_type) {
    case Type::BOOLEAN:
      return _field.boolVal ? "true" : "false";
    case Type::INTEGER:
      return std::to_string(_field.intVal);
    case Type::DOUBLE:
      return formatDouble(_field.doubleVal);
    case Type::STRING:
      return *_field.strVal;
    default:
      return std::string();
  }
}

const std::string& Value::asStringRef() const {
  if (_type == Type::STRING) return *_field.strVal;
  // One buffer per thread serves all non-string values, so two such references held at once both
  // show the later call's text. A string's reference points into the value itself and lasts only
  // until that text is replaced or freed.
  thread_local std::string converted;
  converted = asString();
  return converted;
}

ValueVector& Value::asValueVector() {
  // Content of another kind is dropped here, so even a call meant as a read changes a non-const
  // Value; go through a const reference to keep it.
  if (_type != Type::VECTOR) reset(Type::VECTOR);
  return *_field.vectorVal;
}
const ValueVector& Value::asValueVector() const {
  return _type == Type::VECTOR ? *_field.vectorVal : kEmptyVector;
}
ValueMap& Value::asValueMap() {
  if (_type != Type::MAP) reset(Type::MAP);
  return *_field.mapVal;
}
const ValueMap& Value::asValueMap() const { return _type == Type::MAP ? *_field.mapVal : kEmptyMap; }
ValueMapIntKey& Value::asIntKeyMap() {
  if (_type != Type::INT_KEY_MAP) reset(Type::INT_KEY_MAP);
  return *_field.intKeyMapVal;
}
const ValueMapIntKey& Value::asIntKeyMap() const {
  return _type == Type::INT_KEY_MAP ? *_field.intKeyMapVal : kEmptyIntKeyMap;
}

const Value& valueAt(const ValueMap& map, const std::string& key) {
  auto found = map.find(key);
  return found == map.end() ? Value::Null : found->second;
}

const Value& valueAt(const ValueVector& vector, int index) {
  return index >= 0 && static_cast<size_t>(index) < vector.size() ? vector[index] : Value::Null;
}

// Being const, both lookups pick the const accessors and never convert the value. A miss answers
// Null, which in turn looks up as an empty container, so a chain through absent members also ends
// in Null.
const Value& Value::operator[](const std::string& key) const { return valueAt(asValueMap(), key); }
const Value& Value::operator[](int index) const { return valueAt(asValueVector(), index); }

bool Value::operator==(const Value& other) const {
  // Kinds are not converted to match, so an INTEGER 1 and a DOUBLE 1.0 differ, also inside
  // containers, which compare element by element.
  if (_type != other._type) return false;
  switch (_type) {
    case Type::NONE:
      return true;
    case Type::BOOLEAN:
      return _field.boolVal == other._field.boolVal;
    case Type::INTEGER:
      return _field.intVal == other._field.intVal;
    case Type::DOUBLE:
      return _field.doubleVal == other._field.doubleVal;
    case Type::STRING:
      return *_field.strVal == *other._field.strVal;
    case Type::VECTOR:
      return *_field.vectorVal == *other._field.vectorVal;
    case Type::MAP:
      return *_field.mapVal == *other._field.mapVal;
    case Type::INT_KEY_MAP:
      return *_field.intKeyMapVal == *other._field.intKeyMapVal;
  }
  return false;
}

// Containers recurse, giving for example [1, "a", {"k": null}]. Quotes tell the text "1" from the
// number 1, and a string key from an integer key.
std::string Value::getDescription() const {
  std::ostringstream out;
  switch (_type) {
    case Type::NONE:
      out << "null";
      break;
    case Type::STRING:
      out << '"' << *_field.strVal << '"';
      break;
    case Type::VECTOR: {
      out << '[';
      bool first = true;
      for (const Value& v : *_field.vectorVal) {
        out << (first ? "" : ", ") << v.getDescription();
        first = false;
      }
      out << ']';
      break;
    }
    case Type::MAP: {
      out << '{';
      bool first = true;
      for (const auto& kv : *_field.mapVal) {
        out << (first ? "" : ", ") << '"' << kv.first << "\": " << kv.second.getDescription();
        first = false;
      }
      out << '}';
      break;
    }
    case Type::INT_KEY_MAP: {
      out << '{';
      bool first = true;
      for (const auto& kv : *_field.intKeyMapVal) {
        out << (first ? "" : ", ") << kv.first << ": " << kv.second.getDescription();
        first = false;
      }
      out << '}';
      break;
    }
    default:
      out << asString();
      break;
  }
  return out.str();
}

}  // namespace engine
