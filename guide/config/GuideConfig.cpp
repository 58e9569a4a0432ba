/*
 * Turns the text cells of guide table rows into live triggers and commands. A cell is split at ";"
 * into items, an item at ":" into a class name and its argument text, and that text at ",". The
 * row's common cell is parsed first into slots, so that "#N" in an argument can stand for slot N.
 * Names go to the factories, and a name that makes nothing is logged and left out. The start,
 * finish and step hand-over shared by commands are here too.
 */
#include "core/log/Log.h"
#include "guide/config/GuideFactories.h"
#include "guide/flow/Guide.h"
#include "platform/base/Strings.h"

namespace Tovane {

// An index past the end and an item that is not a text give the same nullopt, so a caller cannot
// tell them apart.
std::optional<std::string> GuideArgs::Text(size_t index) const {
  if (index >= items.size()) return std::nullopt;
  const auto* text = std::get_if<std::string>(&items[index]);
  return text ? std::optional(*text) : std::nullopt;
}

// Items that are not texts become "", which keeps the later texts at their positions. An index
// past the end gives an empty list.
std::vector<std::string> GuideArgs::TextsFrom(size_t index) const {
  std::vector<std::string> texts;
  for (size_t at = index; at < items.size(); ++at) texts.push_back(Text(at).value_or(""));
  return texts;
}

// The flag is set before OnStart because a command may finish its step from there: the nested
// Finish must find it running, or OnFinish would be passed over.
void AbstractGuideCommand::Start() {
  if (m_IsRunning) return;
  m_IsRunning = true;
  OnStart();
}

// Clearing the flag first makes a nested or repeated Finish do nothing, so OnFinish runs once for
// a Start.
void AbstractGuideCommand::Finish(bool forceClean) {
  if (!m_IsRunning) return;
  m_IsRunning = false;
  OnFinish(forceClean);
}

// GuideStep::ActiveSelf sets the step before it starts the command; without a step this does
// nothing.
void AbstractGuideCommand::FinishStep() {
  if (m_GuideStep) m_GuideStep->OnCommandFinish();
}

template <class Made>
void GuideFactory<Made>::RegisterCreator(const std::string& name, Creator creator) {
  // try_emplace leaves the map as it was when the name is taken, so a second registration just
  // logs.
  if (!m_CreatorMap.try_emplace(name, std::move(creator)).second) Log::w("Already Add Creator for :{0}", name);
}

// RegisterCreator's body is in this source file, so callers elsewhere link against these
// instantiations. A factory for another product type needs its own line here.
template class GuideFactory<std::unique_ptr<AbstractGuideCommand>>;
template class GuideFactory<std::unique_ptr<ITrigger>>;
template class GuideFactory<std::shared_ptr<IRuntimeParam>>;

GuideArgs GuideConfigParamProcess::ProcessParam(const std::optional<std::string>& paramMsg,
                                                const std::optional<std::vector<GuideArg>>& commonParams) {
  GuideArgs args;
  if (!paramMsg || paramMsg->empty()) return args;
  for (const std::string_view piece : Split(*paramMsg, ',')) {
    // Without a common cell, a piece such as "#1" is kept as plain text.
    if (!commonParams || !piece.starts_with('#')) {
      args.items.emplace_back(std::string(piece));
      continue;
    }
    // Only plain decimal digits name a slot.
    const std::string_view digits = piece.substr(1);
    // The slot starts out of range, so "#", "#x" and a number too large all end in the warning
    // branch below.
    size_t slot = commonParams->size();
    // At most nine digits reach stoul, so the value cannot overflow.
    if (!digits.empty() && digits.size() < 10 &&
        std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
      slot = std::stoul(std::string(digits));
    }
    if (slot < commonParams->size()) {
      args.items.push_back((*commonParams)[slot]);
    } else {
      Log::w("Invalid Param For Process:{0}", *paramMsg);
      // A default item takes the place of the bad one, so the arguments after it keep their
      // indexes.
      args.items.emplace_back();
    }
  }
  return args;
}

namespace GuideConfig {
namespace {

// The class name, and the argument text when the item has a ":"; what follows a second ":" is dropped.
std::pair<std::string, std::optional<std::string>> SplitItem(std::string_view item) {
  const std::vector<std::string_view> pieces = Split(item, ':');
  if (pieces.size() < 2) return {std::string(pieces[0]), std::nullopt};
  return {std::string(pieces[0]), std::string(pieces[1])};
}

template <class Made>
std::vector<Made> ParseItems(const std::optional<std::string>& context, const std::optional<std::string>& common,
                             ItemKind kind, const auto& factory) {
  std::vector<Made> made;
  if (!context || context->empty()) return made;
  // Parsed anew for each call, so a row's triggers and its commands do not share runtime parameter
  // objects.
  const std::optional<std::vector<GuideArg>> commonParams = ParseCommon(common, kind);
  for (const std::string_view item : Split(*context, ';')) {
    if (item.empty()) continue;
    const auto [name, argumentText] = SplitItem(item);
    Made object = factory.Create(name);
    if (!object) {
      Log::e(kind == ItemKind::Trigger ? "Create Trigger Failed:{0}" : "Create Command Failed:{0}", name);
      continue;
    }
    // An item without ":" never gets SetParam; one whose argument text is empty gets it with an
    // empty list.
    if (argumentText) object->SetParam(GuideConfigParamProcess::ProcessParam(argumentText, commonParams));
    made.push_back(std::move(object));
  }
  return made;
}

}  // namespace

std::optional<std::vector<GuideArg>> ParseCommon(const std::optional<std::string>& common, ItemKind kind) {
  if (!common) return std::nullopt;
  const std::vector<std::string_view> parts = Split(*common, ';');
  // Sized up front, so a part that fails leaves a default slot and "#N" still counts parts from 0.
  std::vector<GuideArg> slots(parts.size());
  for (size_t at = 0; at < parts.size(); ++at) {
    if (parts[at].find(':') == std::string_view::npos) {
      slots[at] = std::string(parts[at]);
      continue;
    }
    const auto [name, argumentText] = SplitItem(parts[at]);
    std::shared_ptr<IRuntimeParam> param = RuntimeParamFactory::S().Create(name);
    if (!param) {
      Log::e(kind == ItemKind::Trigger ? "Create Runtime Param Failed:{0}" : "Create RuntimeParam Failed:{0}", name);
      continue;
    }
    // A part can use the slots before it: in "5;Name:#0" the object in slot 1 receives "5". A
    // reference to itself or to a later slot is in range but finds a default value, without a
    // warning.
    if (argumentText && !argumentText->empty())
      param->SetParam(GuideConfigParamProcess::ProcessParam(argumentText, slots));
    slots[at] = std::move(param);
  }
  return slots;
}

std::vector<std::unique_ptr<ITrigger>> ParseTriggers(const std::optional<std::string>& context,
                                                     const std::optional<std::string>& common) {
  return ParseItems<std::unique_ptr<ITrigger>>(context, common, ItemKind::Trigger, GuideTriggerFactory::S());
}

std::vector<std::unique_ptr<AbstractGuideCommand>> ParseCommands(const std::optional<std::string>& context,
                                                                 const std::optional<std::string>& common) {
  return ParseItems<std::unique_ptr<AbstractGuideCommand>>(context, common, ItemKind::Command,
                                                           GuideCommandFactory::S());
}

}  // namespace GuideConfig
}  // namespace Tovane
