// Toasts: a line that appears over everything, glides, fades and needs no answer.
//
//   FloatMessage::S().ShowMsg(TDLanguageTable::Get("Tips_errorstep"));
#pragma once

#include <string>

#include "core/singleton/TSingleton.h"

namespace Tovane {

class FloatMessage : public TSingleton<FloatMessage> {
 public:
  void ShowMsg(const std::string& msg);

  // Through the panel EngineUI::LightMessagePanel, for a game that registers one.
  void ShowLightMsg(const std::string& msg);
};

}  // namespace Tovane
