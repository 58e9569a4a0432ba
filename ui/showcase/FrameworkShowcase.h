// What the showcase's pages of lists, layout, world-bound interface, transitions and menus need to be tried by hand:
// lists that say which row was tapped, and a behaviour for each page that fills it and binds its buttons.
#pragma once

#include "platform/widgets/Text.h"
#include "ui/layout/Adjusters.h"
#include "ui/layout/ChildLayouts.h"
#include "ui/lists/ListViews.h"
#include "ui/menus/PopupMenus.h"
#include "ui/scrolling/PageView.h"
#include "ui/transitions/PanelChain.h"
#include "ui/world/WorldUI.h"

namespace Tovane {

template <class List>
class ShowcaseTapped : public List {
 public:
  Signal<int> onTapped;
  Signal<float> onProgress;

 protected:
  void OnClick(int index) override { onTapped(index); }
  void OnProgress(float progress) override { onProgress(progress); }
};

class ShowcaseListView : public ShowcaseTapped<USimpleListView> {};
class ShowcaseGridView : public ShowcaseTapped<UGridListView> {};
class ShowcaseStripView : public ShowcaseTapped<USimpleDiffSizeListView> {};

// Cells of a strip, whose widths go 120, 180 and 240 over and over.
class ShowcaseVaryingCell : public IUListItemView {
 public:
  static float WidthOf(int index);
  Vec2 GetItemSize(int index) const override { return {WidthOf(index), rectTransform().Size().y}; }
};

// Fills a column, a grid and a strip with numbered cells, named after their rows ("Row12", "Tile7", "Strip3"), and
// tells which one was tapped. A strip's cell takes the width of its row. What is tapped, scrolled or paged is also
// written to the log, for tests that work the real window.
class ShowcaseLists : public Behaviour {
 public:
  static constexpr int kColumnRows = 100, kGridTiles = 60, kStripCells = 40;

  void Describe(Fields& fields) override { FIELDS(m_Column, m_Grid, m_Strip, m_Pager, m_Tapped); }
  void OnWake() override;
  void OnFirstFrame() override { m_Pager->Init(); }

 private:
  template <class List>
  void Fill(List& list, const std::string& prefix, const std::string& what, int count);

  Ref<ShowcaseListView> m_Column;
  Ref<ShowcaseGridView> m_Grid;
  Ref<ShowcaseStripView> m_Strip;
  Ref<PageView> m_Pager;
  Ref<Text> m_Tapped;
};

// Lays out the grid and the stack, centres the coin with its count, places the pop-up where the pointer is when its
// area is tapped, and tells what is known of the screen.
class ShowcaseLayout : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Grid, m_Stack, m_Coin, m_Count, m_PopUp, m_PopArea, m_Screen); }
  void OnWake() override;
  void OnFrame() override;

 private:
  Ref<GrideLayout> m_Grid;
  Ref<VerticalLayout> m_Stack;
  Ref<Image> m_Coin;
  Ref<Text> m_Count;
  Ref<PositionAdjuster> m_PopUp;
  Ref<Button> m_PopArea;
  Ref<Text> m_Screen;
  int m_ShownWidth = 0;
};

// While the page shows, a beacon crosses the world, with a label over it and a shadow that follows it along the
// ground.
class ShowcaseWorld : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_World, m_Label); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  TemplatePtr m_World;
  Ref<WorldUIBindTransform> m_Label;
  Ref<Node> m_Shown;
};

// Opens a chain of panels one over another and closes its top, runs a colour fade and a plain transition to a panel,
// and spotlights a star with the clip panel. The panels are registered here, under ids of the showcase's own.
class ShowcaseTransitions : public Behaviour {
 public:
  static constexpr int kChainPanel = 300001, kChainLength = 3, kClipPanel = 300010;

  void Describe(Fields& fields) override {
    FIELDS(m_BtnChain, m_BtnCloseTop, m_BtnFade, m_BtnTransition, m_BtnClip, m_State, m_Spotlit);
  }
  void OnWake() override;
  void OnFrame() override;

 private:
  void OpenChain();
  void Fade();
  void Transit();
  void Clip();

  Ref<Button> m_BtnChain, m_BtnCloseTop, m_BtnFade, m_BtnTransition, m_BtnClip;
  Ref<Text> m_State;
  Ref<Node> m_Spotlit;
  PanelChain m_Chain;
};

// Labels the sub-buttons of the menu and tells which one was chosen.
class ShowcaseMenus : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Menu, m_Chosen); }
  void OnWake() override;

 private:
  Ref<PopupMenu> m_Menu;
  Ref<Text> m_Chosen;
};

}  // namespace Tovane
