// The makers of commands, triggers and runtime parameters, by class name. Each parse asks for fresh objects.
#pragma once

#include <functional>
#include <map>

#include "core/singleton/TSingleton.h"
#include "guide/config/GuideContracts.h"

namespace Tovane {

template <class Made>
class GuideFactory {
 public:
  using Creator = std::function<Made()>;

  // A name keeps its first creator.
  void RegisterCreator(const std::string& name, Creator creator);

  // Nothing for a name without a creator; the parser tells.
  Made Create(const std::string& name) const {
    const auto creator = m_CreatorMap.find(name);
    return creator == m_CreatorMap.end() ? nullptr : creator->second();
  }

 private:
  std::map<std::string, Creator, std::less<>> m_CreatorMap;
};

class GuideCommandFactory : public GuideFactory<std::unique_ptr<AbstractGuideCommand>>,
                            public TSingleton<GuideCommandFactory> {
 public:
  using GuideCommandCreator = Creator;
};

class GuideTriggerFactory : public GuideFactory<std::unique_ptr<ITrigger>>, public TSingleton<GuideTriggerFactory> {
 public:
  using GuideTriggerCreator = Creator;
};

class RuntimeParamFactory : public GuideFactory<std::shared_ptr<IRuntimeParam>>,
                            public TSingleton<RuntimeParamFactory> {
 public:
  using RuntimeParamCreator = Creator;
};

// Splits one argument text at "," and puts the row's common parameter N in place of each "#N".
class GuideConfigParamProcess {
 public:
  static GuideArgs ProcessParam(const std::optional<std::string>& paramMsg,
                                const std::optional<std::vector<GuideArg>>& commonParams);
};

namespace GuideConfig {

// What kind of item a cell lists, for the parse's messages.
enum class ItemKind { Trigger, Command };

// The row's "CommonParam" cell as slots: texts, and the objects that parts naming a class make.
std::optional<std::vector<GuideArg>> ParseCommon(const std::optional<std::string>& common, ItemKind kind);

std::vector<std::unique_ptr<ITrigger>> ParseTriggers(const std::optional<std::string>& context,
                                                     const std::optional<std::string>& common);
std::vector<std::unique_ptr<AbstractGuideCommand>> ParseCommands(const std::optional<std::string>& context,
                                                                 const std::optional<std::string>& common);

}  // namespace GuideConfig
}  // namespace Tovane
