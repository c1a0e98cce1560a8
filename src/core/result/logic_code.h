/*
 * Gives fixed integers to the outcomes that a ResultCode carries: that struct starts at 0,
 * WithLogicCode puts in another number, and IsSuccess tests for 0 alone, so each other code here
 * counts as a failure. The number also picks the toast text, so a changed value changes which text
 * is shown. Ranges keep the flows apart: general codes below 100, gift codes and names from 110,
 * signing in from 902, linking from 1100 and the anonymous sign-in at 1200. The compiler accepts
 * two constants with the same value, so a new one needs a number not yet used.
 */
#pragma once

namespace zv {

/// The numbered outcomes of what a player asks for; the toast for one is the text "logic_code_{0}". They are plain
/// numbers, because the gift-code server's own codes travel the same way.
struct LogicCode {
  // The default of ResultCode, which therefore reports success until another code is set. Inside
  // that struct the field called LogicCode hides this type, so the constant is reached there as
  // zv::LogicCode::SUCCESS.
  static constexpr int SUCCESS = 0;
  static constexpr int FAILED = 1;
  static constexpr int NEED_CONNECT_INTERNET = 2;
  // The numbers have gaps: 3, 4, 9 and 12 to 30 have no name here, so code that switches on a
  // received number needs a default case.
  static constexpr int INVALID_INPUT_DATA = 5;
  static constexpr int NOT_ENOUGH_RESOURCES = 6;
  static constexpr int REACH_MAX_NUMBER_WATCH_AD = 7;
  static constexpr int AD_IN_COUNT_DOWN = 8;
  static constexpr int PLAYER_ALREADY_LOGIN = 10;
  static constexpr int PLAYER_NOT_LOGIN = 11;
  static constexpr int DATA_CONFLICTED = 31;

  // Gift codes and the player's name.
  static constexpr int GIFT_CODE_REWARD_IS_EMPTY = 110;
  // 133 and 134 lead to two different toasts, logic_code_133 and logic_code_134, so a name check
  // must report the one that fits.
  static constexpr int NAME_IS_INVALID = 133;
  static constexpr int NAME_CONTAIN_BANNED_WORD = 134;

  // Signing in.
  static constexpr int BINDING_APPLE_FAILED = 902;
  // The Google sign-in codes run in sequence from 1000 to 1010, and 1011 to 1099 are free. Linking
  // has its own codes, so a check for one of these does not catch the same trouble there.
  static constexpr int LOGIN_GOOGLE_FAILED = 1000;
  static constexpr int LOGIN_GOOGLE_API_NOT_CONNECTED = 1001;
  static constexpr int LOGIN_GOOGLE_CANCELED = 1002;
  static constexpr int LOGIN_GOOGLE_INTERRUPTED = 1003;
  static constexpr int LOGIN_GOOGLE_INVALID_ACCOUNT = 1004;
  static constexpr int LOGIN_GOOGLE_TIMEOUT = 1005;
  static constexpr int LOGIN_GOOGLE_DEVELOPER_ERROR = 1006;
  static constexpr int LOGIN_GOOGLE_INTERNAL_ERROR = 1007;
  static constexpr int LOGIN_GOOGLE_NETWORK_ERROR = 1008;
  static constexpr int LOGIN_GOOGLE_ERROR = 1009;
  static constexpr int LOGIN_GOOGLE_UNKNOWN = 1010;

  // Linking an account: 1100 plus the number of the sign-in service's error.
  static constexpr int BINDING_GOOGLE_FAILED = 1100;
  // The first code with a non-zero error in the sum: error 1 gives 1100 + 1 = 1101, while error 0
  // would give 1100 itself. The entries follow the service's numbering, so none can be moved to
  // another number on its own.
  static constexpr int BINDING_GOOGLE_FAILURE = 1101;
  static constexpr int BINDING_GOOGLE_INVALID_CUSTOM_TOKEN = 1102;
  static constexpr int BINDING_GOOGLE_CUSTOM_TOKEN_MISMATCH = 1103;
  static constexpr int BINDING_GOOGLE_INVALID_CREDENTIAL = 1104;
  static constexpr int BINDING_GOOGLE_USER_DISABLED = 1105;
  static constexpr int BINDING_GOOGLE_ACCOUNT_EXISTS_WITH_DIFFERENT_CREDENTIALS = 1106;
  static constexpr int BINDING_GOOGLE_OPERATION_NOT_ALLOWED = 1107;
  static constexpr int BINDING_GOOGLE_EMAIL_ALREADY_IN_USE = 1108;
  static constexpr int BINDING_GOOGLE_REQUIRES_RECENT_LOGIN = 1109;
  static constexpr int BINDING_GOOGLE_CREDENTIAL_ALREADY_IN_USE = 1110;
  // Error 11 gives 1100 + 11 = 1111, and so the toast text logic_code_1111.
  static constexpr int BINDING_GOOGLE_INVALID_EMAIL = 1111;
  static constexpr int BINDING_GOOGLE_WRONG_PASSWORD = 1112;
  static constexpr int BINDING_GOOGLE_TOO_MANY_REQUESTS = 1113;
  static constexpr int BINDING_GOOGLE_USER_NOT_FOUND = 1114;
  static constexpr int BINDING_GOOGLE_PROVIDER_ALREADY_LINKED = 1115;
  static constexpr int BINDING_GOOGLE_NO_SUCH_PROVIDER = 1116;
  static constexpr int BINDING_GOOGLE_INVALID_USER_TOKEN = 1117;
  static constexpr int BINDING_GOOGLE_USER_TOKEN_EXPIRED = 1118;
  // Network trouble has a code of its own in each flow: 2 in general, 1008 when signing in with
  // Google and 1119 here. A test for one misses the others.
  static constexpr int BINDING_GOOGLE_NETWORK_REQUEST_FAILED = 1119;
  static constexpr int BINDING_GOOGLE_INVALID_API_KEY = 1120;
  static constexpr int BINDING_GOOGLE_APP_NOT_AUTHORIZED = 1121;
  static constexpr int BINDING_GOOGLE_USER_MISMATCH = 1122;
  static constexpr int BINDING_GOOGLE_WEAK_PASSWORD = 1123;
  static constexpr int BINDING_GOOGLE_NO_SIGNED_IN_USER = 1124;
  static constexpr int BINDING_GOOGLE_API_NOT_AVAILABLE = 1125;
  static constexpr int BINDING_GOOGLE_EXPIRED_ACTION_CODE = 1126;
  static constexpr int BINDING_GOOGLE_INVALID_ACTION_CODE = 1127;
  static constexpr int BINDING_GOOGLE_INVALID_MESSAGE_PAYLOAD = 1128;
  static constexpr int BINDING_GOOGLE_INVALID_PHONE_NUMBER = 1129;
  static constexpr int BINDING_GOOGLE_MISSING_PHONE_NUMBER = 1130;
  static constexpr int BINDING_GOOGLE_INVALID_RECIPIENT_EMAIL = 1131;
  static constexpr int BINDING_GOOGLE_INVALID_SENDER = 1132;
  static constexpr int BINDING_GOOGLE_INVALID_VERIFICATION_CODE = 1133;
  static constexpr int BINDING_GOOGLE_INVALID_VERIFICATION_ID = 1134;
  static constexpr int BINDING_GOOGLE_MISSING_VERIFICATION_CODE = 1135;
  static constexpr int BINDING_GOOGLE_MISSING_VERIFICATION_ID = 1136;
  static constexpr int BINDING_GOOGLE_MISSING_EMAIL = 1137;
  static constexpr int BINDING_GOOGLE_MISSING_PASSWORD = 1138;
  static constexpr int BINDING_GOOGLE_QUOTA_EXCEEDED = 1139;
  static constexpr int BINDING_GOOGLE_RETRY_PHONE_AUTH = 1140;
  static constexpr int BINDING_GOOGLE_SESSION_EXPIRED = 1141;
  static constexpr int BINDING_GOOGLE_APP_NOT_VERIFIED = 1142;
  static constexpr int BINDING_GOOGLE_APP_VERIFICATION_FAILED = 1143;
  static constexpr int BINDING_GOOGLE_CAPTCHA_CHECK_FAILED = 1144;
  static constexpr int BINDING_GOOGLE_INVALID_APP_CREDENTIAL = 1145;
  static constexpr int BINDING_GOOGLE_MISSING_APP_CREDENTIAL = 1146;
  static constexpr int BINDING_GOOGLE_INVALID_CLIENT_ID = 1147;
  static constexpr int BINDING_GOOGLE_INVALID_CONTINUE_URI = 1148;
  static constexpr int BINDING_GOOGLE_MISSING_CONTINUE_URI = 1149;
  static constexpr int BINDING_GOOGLE_KEYCHAIN_ERROR = 1150;
  static constexpr int BINDING_GOOGLE_MISSING_APP_TOKEN = 1151;
  static constexpr int BINDING_GOOGLE_MISSING_IOS_BUNDLE_ID = 1152;
  static constexpr int BINDING_GOOGLE_NOTIFICATION_NOT_FORWARDED = 1153;
  static constexpr int BINDING_GOOGLE_UNAUTHORIZED_DOMAIN = 1154;
  static constexpr int BINDING_GOOGLE_WEB_CONTEXT_ALREADY_PRESENTED = 1155;
  static constexpr int BINDING_GOOGLE_WEB_CONTEXT_CANCELLED = 1156;
  static constexpr int BINDING_GOOGLE_DYNAMIC_LINK_NOT_ACTIVATED = 1157;
  // Cancelling also has several codes: 1002 for the Google sign-in, 1156 for the web context and
  // 1158 here, so a caller that wants to pass over a cancel quietly must test each.
  static constexpr int BINDING_GOOGLE_CANCELLED = 1158;
  static constexpr int BINDING_GOOGLE_INVALID_PROVIDER_ID = 1159;
  static constexpr int BINDING_GOOGLE_WEB_INTERNAL_ERROR = 1160;
  static constexpr int BINDING_GOOGLE_WEB_STORAGE_UNSUPPORTED = 1161;
  static constexpr int BINDING_GOOGLE_TENANT_ID_MISMATCH = 1162;
  static constexpr int BINDING_GOOGLE_UNSUPPORTED_TENANT_OPERATION = 1163;
  static constexpr int BINDING_GOOGLE_INVALID_LINK_DOMAIN = 1164;
  static constexpr int BINDING_GOOGLE_REJECTED_CREDENTIAL = 1165;
  static constexpr int BINDING_GOOGLE_PHONE_NUMBER_NOT_FOUND = 1166;
  static constexpr int BINDING_GOOGLE_INVALID_TENANT_ID = 1167;
  static constexpr int BINDING_GOOGLE_MISSING_CLIENT_IDENTIFIER = 1168;
  static constexpr int BINDING_GOOGLE_MISSING_MULTI_FACTOR_SESSION = 1169;
  static constexpr int BINDING_GOOGLE_MISSING_MULTI_FACTOR_INFO = 1170;
  static constexpr int BINDING_GOOGLE_INVALID_MULTI_FACTOR_SESSION = 1171;
  static constexpr int BINDING_GOOGLE_MULTI_FACTOR_INFO_NOT_FOUND = 1172;
  static constexpr int BINDING_GOOGLE_ADMIN_RESTRICTED_OPERATION = 1173;
  static constexpr int BINDING_GOOGLE_UNVERIFIED_EMAIL = 1174;
  static constexpr int BINDING_GOOGLE_SECOND_FACTOR_ALREADY_ENROLLED = 1175;
  static constexpr int BINDING_GOOGLE_MAXIMUM_SECOND_FACTOR_COUNT_EXCEEDED = 1176;
  static constexpr int BINDING_GOOGLE_UNSUPPORTED_FIRST_FACTOR = 1177;
  // The highest number in this block, for error 78. Error 79 would give 1179, which still counts
  // as a failure but matches no constant here, and error 100 would give 1200, the code of the
  // anonymous sign-in.
  static constexpr int BINDING_GOOGLE_EMAIL_CHANGE_NEEDS_VERIFICATION = 1178;

  // The anonymous sign-in.
  static constexpr int LOGIN_GUEST_FAILED = 1200;
};

}  // namespace zv
