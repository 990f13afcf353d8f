#include "control/zaDiveDizu.Control.InnerControl.h"

#include "TestFileServer.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "tests/support/TestSupport.h"
#include "tests/view/support/TestDiveDizuControl.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace velmo::test {
namespace {

using F = TzaDiveDizuDocumentFormat;

class THostControl : public TTestDiveDizuControl {
public:
  IdxInnerControl* GetInnerControl() override { return Inner; }
  IdxInnerControl* Inner = nullptr;
};

// An owner without window parts; deferred events are raised at once.
class TFileOwner : public IdxInnerDiveDizuControlOwner {
public:
  explicit TFileOwner(THostControl& AHost) : FHost(AHost) {}
  TdxInnerDiveDizuControl* Inner = nullptr;

  void* GetControl() override { return &FHost; }
  std::unique_ptr<TdxMeasurementAndDrawingStrategy> CreateMeasurementAndDrawingStrategy(
      TdxDocumentModel* ADocumentModel) override {
    return std::make_unique<TdxServerGdiMeasurementAndDrawingStrategy>(ADocumentModel);
  }
  std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptions(
      const std::shared_ptr<IzaDiveDizuDocumentServer>& ADocumentServer) override {
    return TzaDiveDizuNotificationOptions::Create<TzaDiveDizuControlOptionsBase>(ADocumentServer);
  }
  void RaiseDeferredEvents(const TdxDocumentModelChangeActions& AActions) override {
    Inner->RaiseDeferredEventsCore(AActions);
  }
  bool GetEnabled() override { return true; }
  IzaDiveDizuControl* GetDiveDizuControl() override { return &FHost; }
  IdxOfficeScrollbar* CreateVerticalScrollBar() override { return nullptr; }
  IdxOfficeScrollbar* CreateHorizontalScrollBar() override { return nullptr; }
  IdxRulerControl* CreateVerticalRuler() override { return nullptr; }
  IdxRulerControl* CreateHorizontalRuler() override { return nullptr; }
  std::unique_ptr<TzaDiveDizuCustomViewRepository> CreateViewRepository() override {
    return TzaDiveDizuCustomViewRepository::Create<TzaDiveDizuViewRepository>(FHost);
  }
  void ActivateViewPlatformSpecific(TzaDiveDizuView*) override {}
  TdxRect CalculateActualViewBounds(const TdxRect&) override { return TdxRect{0, 0, 800, 600}; }
  bool IsHandleCreated() override { return false; }
  void OnOptionsChangedPlatformSpecific(const TzaDiveDizuNotificationOptionsChangedArgs&) override {}
  void RedrawEnsureSecondaryFormattingComplete() override {}
  void OnResizeCore() override {}
  void UpdateRulers() override {}
  void Redraw(TdxRefreshAction) override {}
  void RedrawAfterEndUpdate() override {}
  void ApplyChangesCorePlatformSpecific(const TdxDocumentModelChangeActions&) override {}
  void ShowCaret() override {}
  void HideCaret() override {}

private:
  THostControl& FHost;
};

class InnerControlFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterAllFormats(); }
  InnerControlFiles() {
    Inner = std::make_unique<TdxInnerDiveDizuControl>(&Owner, Host.GetDocumentModel());
    Owner.Inner = Inner.get();
    Host.Inner = Inner.get();
    Inner->BeginInitialize();
  }
  const TdxDocumentSaveOptions& SaveOptions() { return Inner->GetDocumentModel()->DocumentSaveOptions(); }
  static std::string Utf8(const std::u16string& AText) { return std::filesystem::path(AText).string(); }

  TFileServices Services;
  TScratchFolder Folder;
  THostControl Host;
  TFileOwner Owner{Host};
  std::unique_ptr<TdxInnerDiveDizuControl> Inner;
};

}  // namespace

TEST_F(InnerControlFiles, SavingANewDocumentAsksForTheFileAndCancelWritesNothing) {
  const std::u16string name = Folder.File("new.rtf");
  Services.Dialogs->FileAnswers = {std::nullopt};
  EXPECT_FALSE(Inner->SaveDocument(&Host));
  EXPECT_EQ(Services.Dialogs->Shown.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(name)));
  EXPECT_EQ(Services.Cursor->Shown, 0);
}

TEST_F(InnerControlFiles, SavingAsWritesTheChosenFileUnderTheBusyCursor) {
  const std::u16string name = Folder.File("chosen.rtf");
  Services.Dialogs->FileAnswers = {TdxFileDialogResult{Utf8(name), 1}};
  EXPECT_TRUE(Inner->SaveDocumentAs(&Host));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(name)));
  EXPECT_EQ(SaveOptions().CurrentFileName(), name);
  EXPECT_EQ(SaveOptions().CurrentFormat(), F::Rtf);
  EXPECT_EQ(Services.Cursor->Shown, 1);
  EXPECT_EQ(Services.Cursor->Depth, 0);
  // Now there is a current file: the next save asks nothing.
  EXPECT_TRUE(Inner->SaveDocument(&Host));
  EXPECT_EQ(Services.Dialogs->Shown.size(), 1u);
}

TEST_F(InnerControlFiles, TheBusyCursorEndsWhenTheChosenFileFailsToLoad) {
  const std::u16string name = Folder.File("broken.rtf");
  const std::string text = "{\\rtf1 broken";
  SaveFileContents(std::filesystem::path(name), text.data(), text.size());
  Services.Files->RefuseAll = true;
  Services.Dialogs->FileAnswers = {TdxFileDialogResult{Utf8(name), 2}};
  EXPECT_NE(MessageOf([&] { Inner->LoadDocument(&Host); }), u"<nothing raised>");
  EXPECT_EQ(Services.Cursor->Shown, 1);
  EXPECT_EQ(Services.Cursor->Depth, 0);
  EXPECT_TRUE(SaveOptions().CurrentFileName().empty());
}

TEST_F(InnerControlFiles, ACancelledOpenDialogLoadsNothing) {
  Services.Dialogs->FileAnswers = {std::nullopt};
  Inner->LoadDocument(&Host);
  EXPECT_TRUE(Services.Files->Tried.empty());
  EXPECT_EQ(Services.Cursor->Shown, 0);
}

}  // namespace velmo::test
