/*
 * Reports what is on the screen: the tappable nodes with their centres, the shown texts and
 * whether they overflow or lack glyphs, and a screenshot written to a file. Nodes are given by
 * NameOf, in the form that other commands take.
 */
#include <filesystem>

#include "platform/base/Strings.h"
#include "platform/headless/Headless.h"
#include "platform/storage/Files.h"
#include "platform/widgets/HitTest.h"
#include "platform/widgets/Text.h"
#include "tools/drive/NodeNames.h"

namespace Brindlecote::Drive {
namespace {

ValueMap Buttons(Arguments arguments) {
  arguments.End();
  ValueList buttons;
  for (const Node* node : HitTest::TappableNodes()) {
    // Flipped to count from the top, as the click command expects, which flips the point back.
    const Vec2 center = FlipVertically(HitTest::CenterOnScreen(*node));
    buttons.push_back(ValueMap{{"name", NameOf(*node)}, {"x", std::lround(center.x)}, {"y", std::lround(center.y)}});
  }
  return {{"buttons", buttons}};
}

ValueMap Texts(Arguments arguments) {
  arguments.End();
  ValueList texts;
  for (const Text* text : HitTest::ShownTexts()) {
    texts.push_back(ValueMap{{"name", NameOf(text->GetNode())},
                             {"text", text->GetText()},
                             {"overflows", text->Lines()->Overflows()},
                             {"missingGlyphs", text->Lines()->MissingGlyphs()}});
  }
  return {{"texts", texts}};
}

ValueMap Shot(Arguments arguments) {
  const std::string file(Trim(arguments.Rest()));
  if (file.empty()) throw Refusal("the file's name is missing");
  // A relative name is resolved against the working directory.
  Files::Replace(std::filesystem::absolute(file), Headless::Screenshot().ToPng(), Files::Readers::Anyone);
  return {};
}

}  // namespace

Commands ScreenCommands() { return {{"buttons", Buttons}, {"texts", Texts}, {"shot", Shot}}; }

}  // namespace Brindlecote::Drive
