/*
 * Sends records through JSON, MessagePack and cloud documents and checks what comes back, what is
 * refused and how the error reads. The sample structs describe their members in a Fields tuple,
 * which drives reading and writing in all three forms, including names, bounds and what goes into
 * the cloud. Lower tests give the two parsers and writers exact bytes and text, and damaged input,
 * for which a SerialError is the one exception accepted.
 */
#include "engine/serial/serializer.h"

#include <cmath>
#include <random>

#include <gmock/gmock.h>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/serial/json.h"
#include "engine/serial/message_pack.h"

namespace zv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Hay is 0 and Oats 4: the gap tells an enum's value from its position in the list.
ZV_ENUM(Feed, Hay, Oats = 4);

// In a cloud document the size goes by another name, and the food, not marked for it, is left out.
struct Pen {
  int Size = 4;
  Feed Food = Feed::Hay;
  static constexpr auto Fields = std::tuple{Field{"size", &Pen::Size}.Cloud("pen_size"), Field{"food", &Pen::Food}};
  bool operator==(const Pen&) const = default;
};

struct Owned {
  std::string Owner = "nobody";
  DateTime Saved;
  static constexpr auto Fields =
      std::tuple{Field{"owner", &Owned::Owner}.Cloud(), Field{"saved", &Owned::Saved}.Cloud()};
  bool operator==(const Owned&) const = default;
};

// Derives its fields from the base as well, and gathers most kinds of container. In a document its
// own fields come before those of the base.
struct Farm : Owned {
  std::vector<Pen> Pens;
  OrderedMap<Feed, int> Stock;
  std::map<int, std::deque<float>> Yields;
  std::optional<std::vector<bool>> Gates;
  OrderedSet<std::string> Guests;
  Vec2 Well{0};
  Rect Yard;
  Color Paint;
  uint8_t Floors = 1;
  static constexpr auto Fields = FieldsOver<Owned>(
      Field{"pens", &Farm::Pens}.Cloud(), Field{"stock", &Farm::Stock}.Cloud(), Field{"yields", &Farm::Yields},
      Field{"gates", &Farm::Gates}, Field{"guests", &Farm::Guests}, Field{"well", &Farm::Well},
      Field{"yard", &Farm::Yard}, Field{"paint", &Farm::Paint}, Field{"floors", &Farm::Floors});
  bool operator==(const Farm&) const = default;
};

// The first inner braces fill the base. The values are chosen to be awkward: text with a quote and
// letters beyond ASCII, a lone millisecond, a negative key, and 200, which needs the full range of
// an unsigned byte.
Farm BusyFarm() {
  return {{"Thời \"Q\"", DateTime(2026, 1, 5).AddMilliseconds(1)},
          {{9, Feed::Oats}, {}},
          {{Feed::Oats, 2}, {Feed::Hay, -300}},
          {{-7, {0.1f, 2}}},
          std::vector{true, false},
          {"b", "a"},
          {1, -2},
          {{1, 2}, {4, 8}},
          Color::Rgb(0x7ED348),
          200};
}

TEST(Serializer, RecordsSurviveMessagePackAndJson) {
  Farm emptyGates;
  // A list that is present but empty must not come back as an absent one, which is what the
  // default farm has.
  emptyGates.Gates.emplace();
  for (const Farm& farm : {BusyFarm(), Farm{}, emptyGates}) {
    EXPECT_EQ(FromMessagePack<Farm>(ToMessagePack(farm)), farm);
    EXPECT_EQ(FromJson<Farm>(ToJson(farm, JsonLayout::Pretty)), farm);
  }
}

TEST(Serializer, MissingKeysKeepDefaultsAndUnknownOnesAreIgnored) {
  // "Floors" does not match "floors", as keys are compared with their case. The paint's last two
  // digits are its alpha. A null is no missing key: it empties the owner instead of keeping
  // "nobody".
  const auto farm = FromJson<Farm>(R"({"Floors": 9, "extra": [{}], "owner": null, "guests": null, "paint": "#FF000000",
                                       "pens": [{"food": "Oats"}], "well": {"y": 3}})");
  EXPECT_EQ(farm.Floors, 1);
  EXPECT_EQ(farm.Owner, "");
  EXPECT_EQ(farm.Pens, (std::vector<Pen>{{4, Feed::Oats}}));
  EXPECT_EQ(farm.Well, Vec2(0, 3));
  EXPECT_EQ(farm.Paint, (Color{1, 0, 0, 0}));
  EXPECT_EQ(FromJson<std::shared_ptr<Farm>>("null"), nullptr);
}

TEST(Serializer, ErrorsNameThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"pens": [{}, {"size": "big"}]})", "pens[1].size: expected an integer, found text"},
      {R"({"pens": [{"size": 1.5}]})", "pens[0].size: expected an integer, found a number"},
      {R"({"pens": [{"food": "Cake"}]})", "pens[0].food: \"Cake\" is not a known name"},
      {R"({"stock": {"Hay": 2147483648}})", "stock.Hay: 2147483648 is out of range"},
      {R"({"yields": {"1": [1e300]}})", "yields.1[0]: 1e+300 is out of range"},
      {R"({"floors": -1})", "floors: -1 is out of range"},
      {R"({"well": [1]})", "well: expected 2 elements, found 1"},
      {"[]", "expected a map, found an array"}};
  // The place is a path of keys and indices, such as pens[1].size, and is left out when the fault
  // is at the top. 2147483648 is one more than an int can hold.
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { FromJson<Farm>(json); }, ThrowsMessage<SerialError>(testing::StrEq(message)));
  }
}

// Bounds on a list, a map or an optional apply to the values inside, so an empty or absent one
// passes. RaisedTo lifts a low value where the others refuse it.
struct Stable {
  int Horses = 1;
  std::vector<int> Stalls;
  OrderedMap<Feed, float> Share;
  std::optional<double> Rent;
  int Floor = 1;
  static constexpr auto Fields =
      std::tuple{Field{"horses", &Stable::Horses}.AtLeast(0), Field{"stalls", &Stable::Stalls}.AtLeast(1),
                 Field{"share", &Stable::Share}.Within(0, 1), Field{"rent", &Stable::Rent}.AtLeast(0),
                 Field{"floor", &Stable::Floor}.Cloud().RaisedTo(1)};
};

TEST(Serializer, BoundsRefuseAValueOutsideOrRaiseIt) {
  const std::pair<const char*, const char*> refused[] = {
      {R"({"horses": -1})", "horses: -1 is outside its bounds, at least 0"},
      {R"({"stalls": [3, 0]})", "stalls[1]: 0 is outside its bounds, at least 1"},
      {R"({"share": {"Oats": 1.5}})", "share: 1.5 is outside its bounds, from 0 to 1"},
      {R"({"rent": -0.5})", "rent: -0.5 is outside its bounds, at least 0"}};
  for (const auto& [json, message] : refused) {
    EXPECT_THAT([&] { FromJson<Stable>(json); }, ThrowsMessage<SerialError>(testing::StrEq(message)));
  }
  // NaN is neither below 0 nor above 1, so it would slip past a check for those two alone. It goes
  // through MessagePack because JSON has no form for it.
  const Value notANumber = Value::Object({{"share", Value::Object({{0, std::nanf("")}})}});
  EXPECT_THROW(FromMessagePack<Stable>(WriteMessagePack(notANumber)), SerialError);

  // Values exactly on a bound are accepted: horses and share are 0 here.
  const auto stable =
      FromJson<Stable>(R"({"horses": 0, "stalls": [], "share": {"Hay": 0}, "rent": null, "floor": -500})");
  EXPECT_EQ(stable.Horses, 0);
  EXPECT_EQ(stable.Floor, 1);
  EXPECT_EQ(FromCloudDocument<Stable>(Value::Object({{"floor", -2}})).Floor, 1);
  EXPECT_EQ(Describe(Bounds{.least = 1, .most = 2147483647}), "from 1 to 2147483647");
}

TEST(Serializer, CloudDocumentsHoldOnlyTheMarkedFields) {
  Value document = ToCloudDocument(BusyFarm());
  EXPECT_EQ(WriteJson(document), R"({"pens":[{"pen_size":9},{"pen_size":4}],"stock":{"Oats":2,"Hay":-300},)"
                                 R"("owner":"Thời \"Q\"","saved":"2026-01-05T00:00:00.001Z"})");

  // Of these keys only "4", the number of Oats, is understood. "oats" fails by its case and "Cake"
  // is unknown, and both are passed over, although an unknown name as a value is an error.
  document.Set("stock", Value::Object({{"oats", 1}, {"4", 2}, {"Cake", 3}}));
  // Not a cloud field, so the document cannot change it and the default of 1 stays.
  document.Set("floors", 7);
  document.Set("", 7);
  const auto farm = FromCloudDocument<Farm>(document);
  EXPECT_EQ(farm.Stock, (OrderedMap<Feed, int>{{Feed::Oats, 2}}));
  EXPECT_EQ(farm.Floors, 1);
}

TEST(MessagePack, WritesTheShortestFormsAndKeepsFloatWidths) {
  const std::pair<Value, const char*> cases[] = {
      {nullptr, "c0"},
      {true, "c3"},
      {127, "7f"},
      {128, "cc80"},
      {65536, "ce00010000"},
      {-32, "e0"},
      {-33, "d0df"},
      {~uint64_t{0}, "cfffffffffffffffff"},
      {1.0f, "ca3f800000"},
      {0.0, "cb0000000000000000"},
      {"abc", "a3616263"},
      {Bytes{1}, "c40101"},
      {Value::Extension{5, {}}, "c70005"},
      {DateTime(2024, 1, 1), "d6ff65920080"},
      {DateTime(2024, 1, 1) + TimeSpan::FromTicks(1), "d7ff0000019065920080"},
      {DateTime::FromUnixSeconds(int64_t{1} << 32), "d7ff0000000100000000"},
      {DateTime::MinValue(), "c70cff00000000fffffff1886e0900"},
      {ToValue(Pen{}), "82a473697a6504a4666f6f6400"},
      {ToValue(OrderedMap<Feed, bool>{{Feed::Oats, false}}), "8104c2"},
      {ToValue(Rect{{1, 1}, {3, 2}}), "94ca3f800000ca3f800000ca40000000ca3f800000"}};
  // Each pair is checked both ways. The jump from 127 to 128 and from -32 to -33 is where one byte
  // stops being enough, and a float keeps its four bytes even where a double holds the same
  // number. Times grow from 4 to 8 to 12 bytes as fractions, seconds beyond 32 bits or negative
  // seconds need them.
  for (const auto& [value, hex] : cases) {
    EXPECT_EQ(ToHex(WriteMessagePack(value)), hex);
    EXPECT_EQ(ParseMessagePack(FromHex(hex)), value) << hex;
  }
  // The five is written as a signed number of 64 bits; what counts for reading is whether the
  // value fits, not the width it came in.
  EXPECT_EQ(FromMessagePack<uint32_t>(FromHex("d30000000000000005")), 5u);
}

TEST(MessagePack, RefusesHostileInput) {
  // Several of these announce over four billion entries or bytes and then end; others break off
  // early or hold an impossible time.
  for (const char* hex : {"", "c1", "ddffffffff", "dfffffffff01", "dbffffffff61", "c6ffffffff", "c9ffffffff63", "81a1",
                          "d4ff00", "c70cff000000007fffffffffffffff", "d7ffffffffff00000000"}) {
    EXPECT_THROW(ParseMessagePack(FromHex(hex)), SerialError) << hex;
  }
  // Every 0x91 opens a list of one element, so this is 100 000 lists inside each other, and
  // following them all by recursion could exhaust the stack.
  EXPECT_THAT([] { ParseMessagePack(Bytes(100'000, 0x91)); }, ThrowsMessage<SerialError>(HasSubstr("nested")));
}

TEST(Json, RefusesHostileInputWithoutQuotingIt) {
  for (const char* text : {"", "{", "{} x", "[1,]", "1e999", "\"\xFF\"", R"({"key": "hunter2)"}) {
    // The last text has an unfinished string, and its content must stay out of the message, which
    // may end up in a log.
    EXPECT_THAT([&] { ParseJson(text); }, ThrowsMessage<SerialError>(Not(HasSubstr("hunter2")))) << text;
  }
  EXPECT_THAT([] { ParseJson(std::string(100'000, '[')); }, ThrowsMessage<SerialError>(HasSubstr("nested")));
}

TEST(Json, WritesWhatJsonHasNoFormFor) {
  // 0.1f is written with the digits a float needs, not the longer ones of the nearest double. NaN
  // becomes null, a stray byte the replacement character, the number key a text, and the bytes
  // Base64.
  EXPECT_EQ(WriteJson(Value::List({0.1f, 2.0f, NAN, "\xFF", Value::Map{{1, Bytes{0}}}})),
            "[0.1,2.0,null,\"\uFFFD\",{\"1\":\"AA==\"}]");
}

TEST(Serializer, DamagedDataIsReadOrRefusedButNothingElse) {
  const Bytes intact = ToMessagePack(BusyFarm());
  // A fixed seed damages the same places on every run, so a failure can be repeated.
  std::mt19937 random(1);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes = intact;
    for (int hit = 0; hit < 2; ++hit) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
    try {
      // The result is not looked at, since changed bytes may still form a valid farm. An exception
      // of another type would leave the loop and fail the test.
      FromMessagePack<Farm>(bytes);
    } catch (const SerialError&) {
      ++refused;
    }
  }
  // If nothing were refused, the damage would not be reaching the reader.
  EXPECT_GT(refused, 0);
}

TEST(Value, CanBeReplacedByAPartOfItself) {
  Value value = ParseJson(R"({"inner": {"names": ["a name too long to be stored inline"]}})");
  // The source lies inside the value being replaced, so the old content must live until the part
  // has been taken out of it.
  value = value["inner"]["names"];
  EXPECT_EQ(value, Value::List({"a name too long to be stored inline"}));
}

}  // namespace
}  // namespace zv
