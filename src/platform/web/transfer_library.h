#pragma once

#include <string>

#include <curl/curl.h>

namespace zv {

/// The functions of the transfer library that the web client calls, found in the library once it is loaded. The
/// library is loaded only when the first real request begins: it brings a dozen more libraries with it (TLS, name
/// look-ups and the rest), which a game that talks only to its local back end would otherwise hold in memory.
struct TransferLibrary {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_global_cleanup) globalCleanup = nullptr;
  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_poll) multiPoll = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;

  /// Why the library cannot be used; empty once it is loaded with every function above.
  std::string error;

  bool Loaded() const { return error.empty(); }

  /// Loads the library of that file name and finds its functions. A failure is logged, and kept in `error`. The
  /// library is never unloaded: a name look-up that a dropped request left behind may still be running its code.
  static TransferLibrary Load(const char* fileName);
  /// The system's library, loaded at the first call.
  static const TransferLibrary& System();
};

}  // namespace zv
