// The clipboard, two ways: as the phone's plug-in reaches it, with a toast, and as the editor's copy buffer. On a
// desktop both are the platform's clipboard, which the window hands on to the system.
#pragma once

#include <string>

namespace Tovane {

class IClipBoard {
 public:
  virtual ~IClipBoard() = default;

  virtual void SetText(const std::string& str) = 0;
  // With a word for the player.
  virtual void SetText(const std::string& str, const std::string& msg) = 0;
  virtual std::string GetText() = 0;
};

// Tells the player "已复制" (copied) unless told what else to say.
class AndroidClipBoard : public IClipBoard {
 public:
  static constexpr char kCopied[] = "已复制";

  void SetText(const std::string& str) override { SetText(str, kCopied); }
  void SetText(const std::string& str, const std::string& msg) override;
  std::string GetText() override;
};

// Says in the log what it copied.
class EditorClipBoard : public IClipBoard {
 public:
  void SetText(const std::string& str) override;
  void SetText(const std::string& str, const std::string&) override { SetText(str); }
  std::string GetText() override;
};

// The plug-in's static entry point: one AndroidClipBoard, made on first use.
namespace ClipBoardPlugin {

void SetText(const std::string& str);
void SetText(const std::string& str, const std::string& msg);
std::string GetText();

}  // namespace ClipBoardPlugin
}  // namespace Tovane
