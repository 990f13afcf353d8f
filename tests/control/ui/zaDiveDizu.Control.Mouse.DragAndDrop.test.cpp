// Content drags on the shown editing control, with real mouse events and a drag loop
// that replays what the desktop's would report.
#include "control/zaDiveDizu.Control.Mouse.DragAndDrop.h"

#include "control/zaDiveDizu.Control.Mouse.DefaultState.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.HitTest.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "tests/control/ui/CustomControlTestSupport.h"
#include "tests/control/ui/ScriptedDragLoop.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QTest>

#include <optional>

namespace velmo::test {
namespace {

using TKind = TScriptedDragLoop::TKind;
using E = TdxDragDropEffect;
const TShiftState CtrlHeld{TShiftStateItem::Ctrl, TShiftStateItem::Left};
const TShiftState LeftHeld{TShiftStateItem::Left};

class ContentDragTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    Loop = std::make_shared<TScriptedDragLoop>(*Control);
    SetDragLoop(Loop);
    SetText(u"alpha beta gamma");
  }
  void TearDown() override { SetDragLoop(nullptr); }

  TzaDiveDizuMouseController& Mouse() {
    return dynamic_cast<TzaDiveDizuMouseController&>(*Control->InnerControl()->GetMouseController());
  }
  std::optional<int32_t> CharacterAt(const QPoint& AClient) {
    TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
    const auto hit = view.CalculateHitTest(Mouse().GetPhysicalPoint(TdxPoint{AClient.x(), AClient.y()}),
                                           TdxDocumentLayoutDetailsLevel::Character);
    if (!hit || !hit->Character()) return std::nullopt;
    return hit->Character()->GetFirstPosition(MainStory()).LogPosition();
  }
  // Client pixels of a logical point of the first page.
  QPoint ClientAt(const TdxPoint& ALogicalPoint) {
    TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
    const TdxPoint physical = view.CreatePhysicalPoint(*view.ViewInfo().PageViewInfos().First(), ALogicalPoint);
    const TdxRect bounds = Control->GetViewBounds();
    const TdxPoint client = Model().LayoutUnitConverter().LayoutUnitsToPixels(
        TdxPoint{physical.X + bounds.Left, physical.Y + bounds.Top}, Model().ScreenDpiX(), Model().ScreenDpiY());
    return QPoint(client.X, client.Y);
  }
  // A point over the character at the position, a little inside it: along the middle
  // of the row that holds it.
  QPoint PointOver(int32_t ALogPosition) {
    TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
    TdxRowCollection& rows = view.DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows();
    for (int32_t r = 0; r < rows.GetCount(); ++r) {
      TdxRow& row = *rows.GetItem(r);
      const int32_t last = row.Boxes().GetItem(row.Boxes().GetCount() - 1)->GetLastPosition(MainStory()).LogPosition();
      if (ALogPosition > last) continue;
      const QPoint left = ClientAt(TdxPoint{row.Bounds().Left, (row.Bounds().Top + row.Bounds().Bottom) / 2});
      const QPoint right = ClientAt(TdxPoint{row.Bounds().Right, row.Bounds().Top});
      for (int x = left.x(); x <= right.x(); ++x)
        if (CharacterAt(QPoint(x, left.y())) == ALogPosition) return QPoint(x + 2, left.y());
    }
    ADD_FAILURE() << "no point over " << ALogPosition;
    return {};
  }
  // Presses on the selection and moves past the drag distance: the loop runs meanwhile.
  void DragSelectionFrom(int32_t ALogPosition) {
    const QPoint from = PointOver(ALogPosition);
    QTest::mousePress(Control, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(Control, from + QPoint(0, 30));
    QTest::mouseRelease(Control, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 30));
    ProcessEvents();
  }
  void Script(std::vector<TScriptedDragLoop::TStep> ASteps) { Loop->Steps = std::move(ASteps); }
  bool InDefaultState() { return dynamic_cast<TzaDiveDizuMouseDefaultState*>(Mouse().GetState()) != nullptr; }
  TdxString Text() const { return Control->InnerControl()->GetText(); }
  void SetDropAllowed(bool AValue) {
    Control->InnerControl()->GetOptions()->GetBehavior()->SetDrop(AValue ? TdxDocumentCapability::Enabled
                                                                           : TdxDocumentCapability::Disabled);
  }
  static std::shared_ptr<TdxDragAndDropDataObject> TextData(const std::u16string& AText) {
    auto data = std::make_shared<TdxDragAndDropDataObject>();
    data->Open();
    data->SetData(u"UnicodeText", TdxBytes(reinterpret_cast<const uint8_t*>(AText.data()),
                                            reinterpret_cast<const uint8_t*>(AText.data() + AText.size())));
    data->Close();
    return data;
  }

  std::shared_ptr<TScriptedDragLoop> Loop;
};

TEST_F(ContentDragTest, MovedTextLandsAtTheDropPointAfterTheRemovedTextAsOneUndoStep) {
  Select(0, 6);
  const QPoint target = PointOver(11);
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Over, target, LeftHeld}, {TKind::Drop, target, {}}});
  DragSelectionFrom(1);
  EXPECT_EQ(Loop->Runs, 1);
  EXPECT_EQ(Text(), u"beta alpha gamma");
  EXPECT_EQ(Loop->Effects.back(), TdxDragDropEffects{E::Move});
  EXPECT_TRUE(InDefaultState());
  Model().History()->Undo();
  EXPECT_EQ(Text(), u"alpha beta gamma");
}

TEST_F(ContentDragTest, WithCtrlTheTextIsCopied) {
  Select(0, 6);
  const QPoint target = PointOver(11);
  Script({{TKind::Enter, target, CtrlHeld}, {TKind::Over, target, CtrlHeld}, {TKind::Drop, target, {TShiftStateItem::Ctrl}}});
  DragSelectionFrom(1);
  EXPECT_EQ(Text(), u"alpha beta alpha gamma");
  EXPECT_EQ(Loop->Effects.front(), TdxDragDropEffects{E::Copy});
  Model().History()->Undo();
  EXPECT_EQ(Text(), u"alpha beta gamma");
}

TEST_F(ContentDragTest, MovedTextLandsAtTheDropPointBeforeIt) {
  Select(6, 11);
  const QPoint target = PointOver(0);
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Drop, target, {}}});
  DragSelectionFrom(7);
  EXPECT_EQ(Text(), u"beta alpha gamma");
}

TEST_F(ContentDragTest, ADropOntoTheSelectionItselfChangesNothing) {
  Select(0, 6);
  const QPoint target = PointOver(3);
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Drop, target, {}}});
  const bool couldUndo = Model().History()->GetCanUndo();
  DragSelectionFrom(1);
  EXPECT_EQ(Text(), u"alpha beta gamma");
  EXPECT_EQ(Model().History()->GetCanUndo(), couldUndo);
}

TEST_F(ContentDragTest, EscRemovesTheDragCaretAndEndsTheDragAtOnce) {
  Select(0, 6);
  const QPoint target = PointOver(11);
  std::vector<bool> caretShown;
  Loop->AfterStep = [&] { caretShown.push_back(Control->GetDragCaret() && !Control->GetDragCaret()->Hidden()); };
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Escape, target, LeftHeld}, {TKind::Drop, target, {}}});
  DragSelectionFrom(1);
  EXPECT_EQ(caretShown, std::vector<bool>{true});
  EXPECT_EQ(Control->GetDragCaret(), nullptr);
  EXPECT_TRUE(InDefaultState());
  EXPECT_EQ(Text(), u"alpha beta gamma");
}

TEST_F(ContentDragTest, TextDraggedInFromOutsideIsInsertedAndSelected) {
  const std::shared_ptr<TdxDragAndDropDataObject> data = TextData(u"zeta ");
  const QPoint client = PointOver(6);
  const QPoint screen = Control->mapToGlobal(client);
  TdxDragDropEffects effect{E::Copy, E::Move};
  ASSERT_EQ(Control->DragEnter(data, LeftHeld, TdxPoint{screen.x(), screen.y()}, effect), S_OK);
  EXPECT_EQ(effect, TdxDragDropEffects{E::Copy});
  EXPECT_TRUE(dynamic_cast<TdxDragExternalContentMouseHandlerState*>(Mouse().GetState()));
  effect = {E::Copy, E::Move};
  Control->Drop(data, {}, TdxPoint{screen.x(), screen.y()}, effect);
  EXPECT_EQ(Text(), u"alpha zeta beta gamma");
  EXPECT_EQ(Model().GetSelection()->GetNormalizedStart(), 6);
  EXPECT_EQ(Model().GetSelection()->GetLength(), 5);
  EXPECT_TRUE(InDefaultState());
}

TEST_F(ContentDragTest, WithDropNotAllowedTheEffectIsNoneEverywhere) {
  SetDropAllowed(false);
  Select(0, 6);
  std::vector<TScriptedDragLoop::TStep> steps;
  for (const int32_t position : {0, 3, 7, 11, 15}) steps.push_back({TKind::Over, PointOver(position), LeftHeld});
  steps.insert(steps.begin(), {TKind::Enter, steps.front().Client, LeftHeld});
  steps.push_back({TKind::Drop, steps.back().Client, {}});
  Script(steps);
  DragSelectionFrom(1);
  ASSERT_EQ(Loop->Effects.size(), steps.size());
  for (const TdxDragDropEffects& effect : Loop->Effects) EXPECT_EQ(effect, TdxDragDropEffects{E::None});
  EXPECT_EQ(Text(), u"alpha beta gamma");

  const std::shared_ptr<TdxDragAndDropDataObject> data = TextData(u"zeta ");
  const QPoint screen = Control->mapToGlobal(PointOver(6));
  TdxDragDropEffects effect{E::Copy, E::Move};
  Control->DragEnter(data, LeftHeld, TdxPoint{screen.x(), screen.y()}, effect);
  EXPECT_TRUE(effect.Empty() || effect == TdxDragDropEffects{E::None});
  EXPECT_TRUE(InDefaultState());
}

// The paste would be refused at the target: the move must not delete the source.
TEST_F(ContentDragTest, AMoveOntoARangeTheUserMayNotEditChangesNothing) {
  TdxRangePermissionInfo everyone;
  everyone.SetGroup(u"Everyone");
  MainStory().ApplyDocumentPermission(0, 6, everyone);
  Model().EnforceDocumentProtection(u"");
  Select(0, 6);
  const QPoint target = PointOver(11);
  Script({{TKind::Enter, target, LeftHeld}, {TKind::Drop, target, {}}});
  DragSelectionFrom(1);
  EXPECT_EQ(Text(), u"alpha beta gamma");
}

TEST_F(ContentDragTest, APressOnTheSelectionReleasedInPlacePlacesTheCaret) {
  Select(0, 6);
  const QPoint at = PointOver(3);
  QTest::mouseClick(Control, Qt::LeftButton, Qt::NoModifier, at);
  ProcessEvents();
  EXPECT_EQ(Loop->Runs, 0);
  EXPECT_EQ(Model().GetSelection()->GetLength(), 0);
}

}  // namespace
}  // namespace velmo::test
