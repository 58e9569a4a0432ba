// What a command, trigger or runtime parameter receives from its table cell: each argument is a text, a runtime
// parameter object shared through a reference to the row's common parameters, or empty.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tovane {

class IRuntimeParam;

using GuideArg = std::variant<std::monostate, std::string, std::shared_ptr<IRuntimeParam>>;

// A cell may hold fewer arguments, or other kinds, than a class reads: the accessors answer nothing then, so a class
// never reads past the list.
struct GuideArgs {
  std::vector<GuideArg> items;

  size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }

  // The text at that place; nothing when it is missing or is no text.
  std::optional<std::string> Text(size_t index) const;

  // The object at that place when it is a T.
  template <class T>
  std::shared_ptr<T> Param(size_t index) const {
    if (index >= items.size()) return nullptr;
    const auto* object = std::get_if<std::shared_ptr<IRuntimeParam>>(&items[index]);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
  }

  // The texts from that place on; the others read as empty.
  std::vector<std::string> TextsFrom(size_t index) const;
};

class IRuntimeParam {
 public:
  virtual ~IRuntimeParam() = default;
  virtual void SetParam(const GuideArgs& param) = 0;
};

}  // namespace Tovane
