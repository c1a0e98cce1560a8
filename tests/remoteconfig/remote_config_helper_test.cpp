/*
 * Pins the byte layout that the helper writes and the inputs that it must read, using a small
 * record with text, a float and an enum map. Writing yields plain MessagePack for small records
 * and an LZ4 extension for larger ones; reading accepts both, plus a form split into blocks,
 * Base64 and JSON. The tests also separate empty input, which fails without a log line, from
 * broken input, which is logged.
 */
#include "remoteconfig/remote_config_helper.h"

#include "engine/crypto/compression.h"
#include "engine/serial/message_pack.h"
#include "support/engine_test.h"

namespace zv {
namespace {

ZV_ENUM(Tier, Low, High);

struct Offer {
  std::string name;
  float price = 0;
  OrderedMap<Tier, Tier> upgrades;
  // The order of this tuple is the order of the fields in the written bytes, so moving an entry
  // changes the expected hex below.
  static constexpr auto Fields =
      std::tuple{Field{"name", &Offer::name}, Field{"price", &Offer::price}, Field{"upgrades", &Offer::upgrades}};
  bool operator==(const Offer&) const = default;
};

// Lengthens the name until the plain MessagePack form has at least the given size. With an empty
// name the record takes 30 bytes, and 31 letters make 61. The 32nd letter also widens the length
// header by a byte, giving 63, so a size of 62 cannot be hit exactly.
Offer OfferOfPlainSize(size_t size) {
  Offer offer{.price = 0.99f, .upgrades = {{Tier::Low, Tier::High}}};
  while (ToMessagePack(offer).size() < size) offer.name += 'a';
  return offer;
}

TEST(RemoteConfigHelper, WritesEveryFieldByNameInOrder) {
  const Offer offer{.price = 0.5f, .upgrades = {{Tier::High, Tier::Low}}};
  // Enum keys and values are written as numbers, and the empty name is written too, not left out.
  EXPECT_EQ(ToHex(RemoteConfigHelper::SerializeToBytes(offer)),
            "83"                          // a map of three
            "a46e616d65a0"                // "name": ""
            "a57072696365ca3f000000"      // "price": float 32
            "a87570677261646573810100");  // "upgrades": {1: 0}
}

TEST(RemoteConfigHelper, CompressesFrom64BytesOn) {
  const Offer small = OfferOfPlainSize(63);
  ASSERT_EQ(ToMessagePack(small).size(), 63u);
  EXPECT_EQ(RemoteConfigHelper::SerializeToBytes(small), ToMessagePack(small));

  const Offer large = OfferOfPlainSize(64);
  const Value::Extension packed = ParseMessagePack(RemoteConfigHelper::SerializeToBytes(large)).AsExtension();
  EXPECT_EQ(packed.type, 99);
  // d2 marks a big-endian 32-bit integer, here 0x40 or 64, the length before compression. The LZ4
  // data starts right after these five bytes.
  EXPECT_EQ(ToHex(ByteView(packed.payload).first(5)), "d200000040");
  EXPECT_EQ(Lz4Decompress(ByteView(packed.payload).subspan(5), 64), ToMessagePack(large));
}

TEST(RemoteConfigHelper, ReadsEveryForm) {
  const Offer offer = OfferOfPlainSize(100);
  const Bytes plain = ToMessagePack(offer);
  // Here the length takes one byte: 100 is below 128, so the byte is itself a complete MessagePack
  // integer. The reader must not count on the five-byte form that the writer uses.
  Bytes shortLength = Lz4Compress(plain);
  shortLength.insert(shortLength.begin(), 100);
  // The block form is an array whose first element, of type 98, lists the plain lengths, followed
  // by one compressed block for each. The lengths 30 and 70 add up to the full 100 bytes.
  const Value blocks = Value::List(
      {Value::Extension{98, {30, 70}}, Lz4Compress(ByteView(plain).first(30)), Lz4Compress(ByteView(plain).last(70))});

  for (const Bytes& bytes : {plain, WriteMessagePack(Value::Extension{99, shortLength}), WriteMessagePack(blocks)}) {
    Offer read;
    EXPECT_TRUE(RemoteConfigHelper::TryDeserializeFromBytes(bytes, read));
    EXPECT_EQ(read, offer);
  }
  EXPECT_EQ(RemoteConfigHelper::DeserializeFromBase64<Offer>(RemoteConfigHelper::SerializeToBase64(offer)), offer);
  EXPECT_EQ(RemoteConfigHelper::DeserializeFromJson<Offer>(RemoteConfigHelper::SerializeToJson(offer)), offer);
  // The whole number 3 is accepted for a float, and the fields left out do not fail the reading.
  EXPECT_EQ(RemoteConfigHelper::DeserializeFromJson<Offer>(R"({"price": 3})").price, 3.0f);
}

TEST(RemoteConfigHelper, EmptyInputIsSilentAndNilIsNoFailure) {
  const LogCapture log;
  // The optional tells a record with defaults apart from no record: an empty object gives the
  // first, blank text and nil the second.
  std::optional<Offer> read;
  EXPECT_TRUE(RemoteConfigHelper::TryDeserializeFromJson("{}", read));
  EXPECT_EQ(read, Offer{});
  EXPECT_FALSE(RemoteConfigHelper::TryDeserializeFromJson(" \n", read));
  // The previous call left a value here, so this shows that a failed read clears its output.
  EXPECT_EQ(read, std::nullopt);
  EXPECT_FALSE(RemoteConfigHelper::TryDeserializeFromBase64("", read));
  EXPECT_FALSE(RemoteConfigHelper::TryDeserializeFromBytes({}, read));
  // c0 is the MessagePack nil. Reading it succeeds and yields nothing, unlike empty bytes, which
  // count as a failure.
  EXPECT_TRUE(RemoteConfigHelper::TryDeserializeFromBytes(FromHex("c0"), read));
  EXPECT_EQ(read, std::nullopt);
  EXPECT_EQ(log.Count("failed"), 0);
}

TEST(RemoteConfigHelper, BadInputIsLoggedAndLeavesTheDefault) {
  const LogCapture log;
  Offer read;
  // The name is fine and the upgrades are not, so an output equal to the default shows that no
  // half-read record gets out.
  EXPECT_FALSE(RemoteConfigHelper::TryDeserializeFromJson(R"({"name": "x", "upgrades": {"0": "High"}})", read));
  EXPECT_EQ(read, Offer{});
  EXPECT_EQ(log.Count("TryDeserializeFromJson failed: "), 1);

  // A huge length, a negative one, no length at all, and more blocks than lengths.
  for (const char* hex : {"c70663d27fffffff00", "d563ff00", "c70063", "93d46201c40210c0c40210c0"}) {
    EXPECT_FALSE(RemoteConfigHelper::TryDeserializeFromBytes(FromHex(hex), read)) << hex;
  }
  EXPECT_EQ(log.Count("TryDeserializeFromBytes failed: "), 4);
  // The variant without Try has no result to signal failure with, so it throws.
  EXPECT_THROW(RemoteConfigHelper::DeserializeFromBase64<Offer>("not Base64!"), std::exception);
}

}  // namespace
}  // namespace zv
