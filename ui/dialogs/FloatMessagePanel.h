// The panel that toasts live on. It sorts above all others and closes itself when the last toast has gone. Messages
// that come too close together wait, and are shown newest first.
#pragma once

#include "core/pool/SceneObjectPool.h"
#include "platform/widgets/Text.h"
#include "ui/panels/AbstractPanel.h"
#include "ui/panels/UIRoot.h"

namespace Tovane {

struct FloatMsg {
  std::string message;
};

class FloatMessageItem : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Text); }

  Text& text() const { return *m_Text; }
  void SetFloatMsg(const FloatMsg& msg) { m_Text->SetText(msg.message); }

 private:
  Ref<Text> m_Text;
};

class FloatMessagePanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;
  int sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }

  // Ignores an empty text.
  void ShowMsg(const std::string& msg);
  void PlayFloatMessage(const std::string& msg);

  // Whether the last toast is far enough behind for the next.
  bool CheckIsShowAble() const;

 protected:
  void OnUIInit() override { InitFloatMessage(); }
  void OnPanelOpen(const Args& args) override { ShowMsg(ArgAt(args, 0).Or<std::string>("")); }
  void BeforDestroy() override;

 private:
  void InitFloatMessage();
  void Launch(const FloatMsg& msg);
  void FadeAway(Node& item);

  Ref<Node> m_Prefab, m_Root;
  Vec3 m_StartPos, m_EndPos;
  float m_AnimTime = 1;
  double m_SendOffsetTime = 0.1;

  std::vector<FloatMsg> m_MsgList;
  std::unique_ptr<SceneObjectPool> m_SceneObjectPool;
  double m_LastSendTime = 0;
  int m_AnimItemCount = 0;
  Color m_InitColor;
};

}  // namespace Tovane
