// The network library and the thirty it brings in are opened at the first request, not at exec: nothing before the
// first screen goes online. The calls that the platform makes are defined here under the library's own names, each
// looking up the library's function of that name, so the callers read as they would against the library itself.
#include <curl/curl.h>

#include <cstdarg>

#include "platform/base/LateLibrary.h"

namespace Tovane {
namespace {

// The static is made at the first call, and every wrapper below shares it.
LateLibrary& Curl() {
  static LateLibrary library("libcurl.so.4");
  return library;
}

// `function` gives the type and `name` the symbol to look up. Both must mean the same function, as
// the compiler can't compare them. Calling `function` directly would only come back to the wrapper
// in this file and never end.
template <auto function, class... Arguments>
auto Call(const char* name, Arguments... arguments) {
  return Late<function>(Curl(), name)(arguments...);
}

}  // namespace
}  // namespace Tovane

using Tovane::Call;

extern "C" {

// C linkage and the header's exact signatures make ordinary calls link to these definitions.
CURLcode curl_global_init(long flags) { return Call<&curl_global_init>("curl_global_init", flags); }
void curl_free(void* pointer) { Call<&curl_free>("curl_free", pointer); }
const char* curl_easy_strerror(CURLcode code) { return Call<&curl_easy_strerror>("curl_easy_strerror", code); }

CURL* curl_easy_init() { return Call<&curl_easy_init>("curl_easy_init"); }
CURLcode curl_easy_perform(CURL* handle) { return Call<&curl_easy_perform>("curl_easy_perform", handle); }
void curl_easy_cleanup(CURL* handle) { Call<&curl_easy_cleanup>("curl_easy_cleanup", handle); }

// An option's number tells the type of its one value.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
  // A variable argument list can't be passed on as it stands. The value is read out in its own
  // type and handed over again as an ordinary argument, so a caller must pass exactly that type:
  // 1L for a long option, not 1.
  va_list values;
  va_start(values, option);
  const auto set = [&](auto value) { return Call<&curl_easy_setopt>("curl_easy_setopt", handle, option, value); };
  CURLcode result;
  // The library numbers its options in bands of 10000 by type, and the tests must climb in that
  // order, each relying on the ones before. CURLOPT_NOSIGNAL, 99, is read as a long; CURLOPT_URL,
  // 10002, as a pointer; CURLOPT_WRITEFUNCTION, 20011, as a function.
  if (option < CURLOPTTYPE_OBJECTPOINT) {
    result = set(va_arg(values, long));
  } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
    result = set(va_arg(values, void*));
  } else if (option < CURLOPTTYPE_OFF_T) {
    // Any function pointer can travel as this type, provided it is turned back into its own before
    // it is called.
    result = set(va_arg(values, void (*)()));
  } else if (option < CURLOPTTYPE_BLOB) {
    // Has a band of its own because it is 64 bits wide even where a long is not.
    result = set(va_arg(values, curl_off_t));
  } else {
    // Blob options take a pointer to a curl_blob.
    result = set(va_arg(values, void*));
  }
  va_end(values);
  return result;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
  va_list values;
  va_start(values, info);
  // What it points to depends on `info`, a long or a char* for example. That doesn't matter here,
  // since the pointer goes through unchanged.
  void* const to = va_arg(values, void*);
  va_end(values);
  return Call<&curl_easy_getinfo>("curl_easy_getinfo", handle, info, to);
}

CURLM* curl_multi_init() { return Call<&curl_multi_init>("curl_multi_init"); }
CURLMcode curl_multi_cleanup(CURLM* multi) { return Call<&curl_multi_cleanup>("curl_multi_cleanup", multi); }
CURLMcode curl_multi_add_handle(CURLM* multi, CURL* handle) {
  return Call<&curl_multi_add_handle>("curl_multi_add_handle", multi, handle);
}
CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* handle) {
  return Call<&curl_multi_remove_handle>("curl_multi_remove_handle", multi, handle);
}
CURLMcode curl_multi_perform(CURLM* multi, int* running) {
  return Call<&curl_multi_perform>("curl_multi_perform", multi, running);
}
CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned count, int milliseconds, int* ready) {
  return Call<&curl_multi_poll>("curl_multi_poll", multi, extra, count, milliseconds, ready);
}
CURLMcode curl_multi_wakeup(CURLM* multi) { return Call<&curl_multi_wakeup>("curl_multi_wakeup", multi); }
// The message stays the library's own and must be read before its handle is removed or cleaned up.
CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
  return Call<&curl_multi_info_read>("curl_multi_info_read", multi, left);
}

// Returns the head of the list, which the caller must keep: given null, it starts a new list.
curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  return Call<&curl_slist_append>("curl_slist_append", list, text);
}
void curl_slist_free_all(curl_slist* list) { Call<&curl_slist_free_all>("curl_slist_free_all", list); }

CURLU* curl_url() { return Call<&curl_url>("curl_url"); }
void curl_url_cleanup(CURLU* url) { Call<&curl_url_cleanup>("curl_url_cleanup", url); }
// A string written to `part` belongs to the caller, who must free it with curl_free.
CURLUcode curl_url_get(CURLU* url, CURLUPart what, char** part, unsigned flags) {
  return Call<&curl_url_get>("curl_url_get", url, what, part, flags);
}
CURLUcode curl_url_set(CURLU* url, CURLUPart what, const char* part, unsigned flags) {
  return Call<&curl_url_set>("curl_url_set", url, what, part, flags);
}

curl_mime* curl_mime_init(CURL* handle) { return Call<&curl_mime_init>("curl_mime_init", handle); }
void curl_mime_free(curl_mime* mime) { Call<&curl_mime_free>("curl_mime_free", mime); }
curl_mimepart* curl_mime_addpart(curl_mime* mime) { return Call<&curl_mime_addpart>("curl_mime_addpart", mime); }
// The bytes are copied, and with the size given they may contain zeros.
CURLcode curl_mime_data(curl_mimepart* part, const char* data, size_t size) {
  return Call<&curl_mime_data>("curl_mime_data", part, data, size);
}
CURLcode curl_mime_filename(curl_mimepart* part, const char* name) {
  return Call<&curl_mime_filename>("curl_mime_filename", part, name);
}
CURLcode curl_mime_type(curl_mimepart* part, const char* type) {
  return Call<&curl_mime_type>("curl_mime_type", part, type);
}
CURLcode curl_mime_encoder(curl_mimepart* part, const char* encoding) {
  return Call<&curl_mime_encoder>("curl_mime_encoder", part, encoding);
}

}  // extern "C"
