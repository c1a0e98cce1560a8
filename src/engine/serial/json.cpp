/*
 * Writes a `Value` tree as JSON text and reads such text back into one. Writing builds a library
 * document recursively and dumps it at the end; reading builds no document, since the parser's
 * events go straight to a `ValueBuilder`. JSON has no form for dates, binary data or extensions,
 * so these leave as strings and come back as plain text.
 */
#include "engine/serial/json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/serial/value_builder.h"
#include "engine/values/text.h"

namespace zv {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kPrettyIndent = 2;

/// The double with the float's own shortest digits, so that 0.1f is not written as 0.10000000149011612.
double Widened(float number) { return ParseDouble(fmt::format("{}", number)).value_or(number); }

// A kind without a case would reach `std::unreachable`, which is undefined behaviour, so a new
// kind needs a case here.
Json Convert(const Value& value) {
  switch (value.GetKind()) {
    using enum Value::Kind;
    case Nil:
      return nullptr;
    case Bool:
      return value.AsBool();
    case Integer:
      return value.AsLong();
    case Unsigned:
      return value.AsUnsigned();
    case Float:
      return Widened(value.AsFloat());
    case Double:
      return value.AsDouble();
    case Text:
      return value.AsText();
    case Binary:
      return ToBase64(value.AsBinary());
    case Time:
      return value.AsDateTime().ToIso();
    case Extension:
      return ToBase64(value.AsExtension().payload);
    case Array: {
      // Starts as an explicit array, because a default `Json` is null and an empty list would be
      // written as that.
      Json array = Json::array();
      for (const Value& element : value.AsArray()) array.push_back(Convert(element));
      return array;
    }
    case Map: {
      Json object = Json::object();
      // JSON keys must be strings, so a key of another kind is first written as compact JSON: the
      // integer 7 becomes "7".
      for (const auto& [key, mapped] : value.AsMap())
        object[key.IsText() ? key.AsText() : WriteJson(key)] = Convert(mapped);
      return object;
    }
  }
  std::unreachable();
}

class Reader final : public nlohmann::json_sax<Json> {
 public:
  Value Take() { return _builder.Take(); }

  bool null() override { return _builder.Add({}); }
  bool boolean(bool flag) override { return _builder.Add(flag); }
  bool number_integer(int64_t number) override { return _builder.Add(number); }
  bool number_unsigned(uint64_t number) override { return _builder.Add(number); }
  bool number_float(double number, const std::string&) override { return _builder.Add(number); }
  bool string(std::string& text) override { return _builder.Add(std::move(text)); }
  // Keys go through the same `Add` as values, so within an object the builder receives key and
  // value in turn.
  bool key(std::string& text) override { return _builder.Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return _builder.Open(Value::Object()); }
  bool start_array(size_t) override { return _builder.Open(Value::List()); }
  bool end_object() override { return _builder.Close(); }
  bool end_array() override { return _builder.Close(); }

  bool parse_error(size_t, const std::string&, const Json::exception& error) override {
    // The library's code goes, and so does its quotation of the input, which may be long or hold a secret.
    std::string_view message = error.what();
    message.remove_prefix(message.find("] ") + 2);
    throw SerialError(fmt::format("malformed JSON: {}", message.substr(0, message.find("; last read"))));
  }

 private:
  ValueBuilder _builder;
};

}  // namespace

std::string WriteJson(const Value& value, JsonLayout layout) {
  const int indent = layout == JsonLayout::Pretty ? kPrettyIndent : -1;
  // An indent of -1 puts everything on one line. Invalid UTF-8 is replaced by U+FFFD, where the
  // library's default is to throw.
  return Convert(value).dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Value ParseJson(std::string_view text) {
  Reader reader;
  Json::sax_parse(text, &reader);
  return reader.Take();
}

}  // namespace zv
