/*
 * Fetches a table's text through the plugged-in source, trying the file names in order, and holds
 * the outcome back until no table batch is under way. The text is parsed aside and published only
 * when complete.
 */
#include "res/tables/CloudTexts.h"

#include "core/log/Log.h"
#include "platform/base/Global.h"
#include "res/tables/TableMgr.h"

namespace Tovane::CloudTexts {
namespace {

struct CurrentSource {
  Source fetch;
};

void Apply(const TableRequest& request, const std::string& text) {
  const ParsedTable parsed = request.table.Parse(text);
  if (parsed.isComplete) {
    parsed.publish();
  } else {
    // An incomplete text ends the request too; further names are tried only after a fetch error.
    Log::e("The cloud's {0} is no whole table; keeping the present one.", request.files.front());
  }
  request.onDone(parsed.isComplete);
}

}  // namespace

void SetSource(Source source) { Global<CurrentSource>().fetch = std::move(source); }

void FetchTable(const Object& owner, TableRequest request) {
  const Source& fetch = Global<CurrentSource>().fetch;
  // Also ends the retries: files {a, b} shrink to {b} and then to {}, which answers false.
  if (!fetch || request.files.empty()) {
    return TableMgr::S().AfterBatches({&owner, [onDone = request.onDone] { onDone(false); }});
  }

  const auto onSuccess = [&owner, request](const std::string& text) {
    TableMgr::S().AfterBatches({&owner, [request, text] { Apply(request, text); }});
  };
  TableRequest retry = request;
  retry.files.erase(retry.files.begin());
  fetch(request.files.front(), {&owner, onSuccess}, {&owner, [&owner, retry] { FetchTable(owner, retry); }});
}

}  // namespace Tovane::CloudTexts
