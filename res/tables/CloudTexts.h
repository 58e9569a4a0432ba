// Tables from the cloud text store. The store's client lives in a higher layer, so the application plugs it in here.
#pragma once

#include <vector>

#include "platform/base/Callback.h"
#include "res/tables/TDTableMetaData.h"

namespace Tovane::CloudTexts {

using OnText = Callback<void(const std::string&)>;

// Asks for a file and calls exactly one of the two: with its text, or with an error's.
using Source = std::function<void(const std::string& file, OnText onSuccess, OnText onError)>;

// Without a source every request fails.
void SetSource(Source source);

struct TableRequest {
  TDTableMetaData table;
  std::vector<std::string> files;  // Each is asked for when the one before it could not be had.
  Callback<void(bool replaced)> onDone;
};

// The text is applied after the batches that are under way, so that it wins over the packaged file, and only when it is
// a whole table. Nothing more happens once `owner` is gone or renewed.
void FetchTable(const Object& owner, TableRequest request);

}  // namespace Tovane::CloudTexts
