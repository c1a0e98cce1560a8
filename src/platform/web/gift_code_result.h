/*
 * Names the integer results of the gift-code service, with 0 for success and a separate number for
 * each kind of failure.
 */
#pragma once

namespace zv::gift_code {

/// The gift-code server's verdicts. They are shown through the same texts as the game's own logic codes.
struct LogicCode {
  // These are plain ints rather than an enum, so a number compares with them without a cast, and a
  // number that has no name here still fits the type.
  static constexpr int SUCCESS = 0;
  static constexpr int FAIL = 1;
  static constexpr int SERVER_ERROR = 2;
  static constexpr int FEATURE_NOT_IMPLEMENTED = 3;
  static constexpr int PLAYER_NOT_FOUND = 4;
  static constexpr int INVALID_INPUT_DATA = 5;
  static constexpr int NOT_ENOUGH_RESOURCES = 6;
  // The numbers are not contiguous: they jump from 6 to 20 here and from 85 to 118 below. They
  // cannot index a packed array, and a new name must not shift the others.
  static constexpr int INVALID_API_VERSION = 20;
  static constexpr int INVALID_API_SECRET = 21;
  static constexpr int INVALID_INBOUND_HASH = 22;
  static constexpr int PERMISSION_NOT_GRANTED = 30;
  static constexpr int GAME_NOT_FOUND = 40;
  static constexpr int GAME_NAME_INVALID = 41;
  static constexpr int GROUP_NAME_INVALID = 42;
  static constexpr int GIFT_CODE_NOT_FOUND = 50;
  static constexpr int GIFT_CODE_IS_ALREADY_USED = 51;
  static constexpr int GIFT_CODE_IS_EXPIRED = 52;
  static constexpr int ALREADY_CLAIMED_OTHER_FROM_SAME_GROUP = 53;
  static constexpr int AUTH_TOKEN_INVALID = 60;
  static constexpr int SORT_TAG_INVALID = 70;
  static constexpr int PAGE_INVALID = 71;
  static constexpr int SEARCH_QUERY_INVALID = 72;
  static constexpr int SEARCH_TYPE_INVALID = 73;
  static constexpr int GIFT_CODE_LENGTH_INVALID = 80;
  static constexpr int GIFT_CODE_NUMBER_CREATE_INVALID = 81;
  static constexpr int GIFT_CODE_GEN_TYPE_INVALID = 82;
  static constexpr int GIFT_CODE_NUMBER_USAGE_INVALID = 83;
  static constexpr int GIFT_CODE_PREFIX_INVALID = 84;
  static constexpr int GIFT_CODE_INVALID = 85;
  static constexpr int GIFT_CODE_IS_EMPTY = 118;
  static constexpr int GIFT_CODE_REWARD_IS_EMPTY = 122;
};

}  // namespace zv::gift_code
