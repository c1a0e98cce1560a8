/*
 * Loads libcurl at run time and fills a table of function pointers by name. Load keeps the first
 * failure in `error`, and Loaded reads an empty `error` as success, so callers check Loaded before
 * they use a pointer. System holds one such table for the whole process.
 */
#include "platform/web/transfer_library.h"

#include <mutex>

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/base/log.h"

namespace zv {
namespace {

constexpr const char* kSystemLibrary = "libcurl.so.4";

template <class Function>
void Find(void* library, const char* name, Function& function, std::string& error) {
  // dlsym returns an untyped pointer; the type comes from the field passed in, which takes it from
  // curl's own header.
  function = reinterpret_cast<Function>(dlsym(library, name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
  // Only the first missing name is kept, though the search goes on through the rest.
  if (!function && error.empty()) error = fmt::format("The transfer library has no {}", name);
}

}  // namespace

TransferLibrary TransferLibrary::Load(const char* fileName) {
  TransferLibrary found;
  // RTLD_NOW makes an unresolved symbol fail here instead of in a later call, and RTLD_LOCAL keeps
  // the library's symbols out of later look-ups by others.
  void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // Read once, since reading clears the message.
    const char* reason = dlerror();
    found.error = fmt::format("The transfer library cannot be loaded: {}", reason ? reason : fileName);
  } else {
    std::string& error = found.error;
    Find(library, "curl_global_init", found.globalInit, error);
    Find(library, "curl_global_cleanup", found.globalCleanup, error);
    Find(library, "curl_multi_init", found.multiInit, error);
    Find(library, "curl_multi_cleanup", found.multiCleanup, error);
    Find(library, "curl_multi_add_handle", found.multiAddHandle, error);
    Find(library, "curl_multi_remove_handle", found.multiRemoveHandle, error);
    Find(library, "curl_multi_perform", found.multiPerform, error);
    Find(library, "curl_multi_poll", found.multiPoll, error);
    Find(library, "curl_multi_info_read", found.multiInfoRead, error);
    Find(library, "curl_easy_init", found.easyInit, error);
    Find(library, "curl_easy_cleanup", found.easyCleanup, error);
    Find(library, "curl_easy_setopt", found.easySetopt, error);
    Find(library, "curl_easy_getinfo", found.easyGetinfo, error);
    Find(library, "curl_easy_strerror", found.easyStrerror, error);
    Find(library, "curl_slist_append", found.slistAppend, error);
    Find(library, "curl_slist_free_all", found.slistFreeAll, error);
  }
  if (!found.Loaded()) Log::Error(found.error + "; no real request can be sent");
  return found;
}

const TransferLibrary& TransferLibrary::System() {
  static TransferLibrary library;
  static std::once_flag loaded;
  // A failed load returns normally, so it counts as done and is not tried again.
  std::call_once(loaded, [] { library = Load(kSystemLibrary); });
  return library;
}

}  // namespace zv
