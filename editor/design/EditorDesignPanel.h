// The screen on which the player builds a level: a palette of kinds beside a grid of cells. A touch places the chosen
// kind, or in clear mode removes what stands there, under the rules that keep a design playable: one snake, grown from
// its head one neighbouring cell at a time; nothing else on the snake; a trigger only on top of a wall; one item to a
// cell. From here the player tests the design, reads the how-to pages, goes back, and every 90 s opens a coin box.
#pragma once

#include "editor/design/EditorPropItems.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Image.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class EditorDesignPanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnClean, onClickBtnTest, onClickBtnBack;

  void Describe(Fields& fields) override;
  void OnFrame() override;

  void OnMenuItemClick(int kind);
  void OnClickBtnCleanSingle();
  void UpdateMenuItemChooseShow();

  bool IsAdd() const { return m_IsAdd; }
  void SetIsAdd(bool isAdd);
  TileMapObjectType curChoosedType() const { return m_CurChoosedType; }

  // Where the pointer goes to touch that cell, on the screen.
  Vec2 CellOnScreen(Vec3Int cell) const;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  // EditorDesignPanel.cpp
  void Choose(TileMapObjectType kind);
  void OnBtnCleanCB();
  void OnBtnBackCB();
  void OnBtnGuideCB();
  void RefreshDataToUI();
  EditorPropUseItem& MakeItem(TileMapObjectType kind, Vec3Int cell);
  void ShowFirstTimePanels();

  // Placing.cpp
  void OnTouch(Vec2 screenPoint);
  bool IfTouchPosOutOfImgBorder(Vec2 screenPoint) const;
  void AddAt(Vec3Int cell);
  void ClearAt(Vec3Int cell);
  bool IsSnakeCell(Vec3Int cell) const;
  EditorPropUseItem* PushedItemAt(Vec3Int cell) const;
  void RemovePushedItem(EditorPropUseItem& item);

  // Testing.cpp
  void OnBtnTestCB();

  // CoinBox.cpp
  void ShowCoinReward();
  void OnClickCoinRewardPageCB();
  void OnGetCoinReward(int key, const Args& args);

  Ref<Image> m_Bg;
  Ref<Button> m_BtnClean, m_BtnTest, m_BtnBack, m_BtnGuide, _btnCleanSingle, m_CoinRewardPageBtn;
  Ref<Node> _cleanSingleMask, imgRect;
  Ref<Animator> m_CoinBoxAnim;
  Ref<CellGrid> m_GridRoot;
  std::vector<Ref<EditorPropUseItem>> m_ItemTemplates;
  std::vector<Ref<EditorPropMenuItem>> m_Palette;

  std::shared_ptr<TileMapSaveData> tileMapSaveData = std::make_shared<TileMapSaveData>();
  TileMapObjectType m_CurChoosedType = TileMapObjectType::None;
  bool m_IsAdd = true;
  std::vector<Ref<EditorPropUseItem>> pushSnakes, pushedItems;
  std::map<TileMapObjectType, Ref<EditorPropUseItem>> editorPropUseItemDict;
};

}  // namespace Brindlecote::Game
