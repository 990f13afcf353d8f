#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include "model/TestFullDocumentModel.h"
#include "view/support/TestDocumentServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct TFullModelHolder {
  velmo::test::TTestFullDocumentModel FOwnModel;
};

// A document server that owns its full document model.
class TOwnedModelServer : private TFullModelHolder, public velmo::test::TTestDocumentServer {
public:
  TOwnedModelServer() : TTestDocumentServer(FOwnModel) {}
};

using TActionsLog = std::vector<TzaDiveDizuOptionsActions>;

std::unique_ptr<TzaDiveDizuControlOptionsBase> CreateOptions(std::shared_ptr<IzaDiveDizuDocumentServer> AServer) {
  return TzaDiveDizuNotificationOptions::Create<TzaDiveDizuControlOptionsBase>(std::move(AServer));
}

class ControlOptionsTest : public ::testing::Test {
protected:
  ControlOptionsTest() : FServer(std::make_shared<TOwnedModelServer>()), FOptions(CreateOptions(FServer)) {
    FOptions->Changed().Add([this](TzaDiveDizuNotificationOptions*,
                                   const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
      FLog.push_back(AArgs.Actions());
    });
  }

  std::shared_ptr<TOwnedModelServer> FServer;
  std::unique_ptr<TzaDiveDizuControlOptionsBase> FOptions;
  TActionsLog FLog;
};

TEST_F(ControlOptionsTest, ModelGroupsAreTheDocumentModelsOwnObjects) {
  TdxDocumentModel& model = *FServer->GetDocumentModel();
  EXPECT_EQ(FOptions->GetLayout(), &model.LayoutOptions());
  EXPECT_EQ(FOptions->GetAuthentication(), &model.AuthenticationOptions());
  EXPECT_EQ(FOptions->GetDocumentCapabilities(), model.GetDocumentCapabilities());
  EXPECT_EQ(FOptions->GetFormattingMarkVisibility(), &model.FormattingMarkVisibilityOptions());
  EXPECT_EQ(FOptions->GetTableOptions(), &model.TableOptions());
}

TEST_F(ControlOptionsTest, ShowHiddenTextSetToItsValueRaisesNothing) {
  FOptions->SetShowHiddenText(FOptions->GetShowHiddenText());
  EXPECT_TRUE(FLog.empty());
}

TEST_F(ControlOptionsTest, ShowHiddenTextChangeReachesTheModelAsOneNotification) {
  FOptions->SetShowHiddenText(true);
  EXPECT_TRUE(FServer->GetDocumentModel()->FormattingMarkVisibilityOptions().ShowHiddenText());
  ASSERT_EQ(FLog.size(), 1u);
  EXPECT_EQ(FLog[0], TzaDiveDizuOptionsActions{TzaDiveDizuOptionsAction::ShowHiddenText});
}

// Which model group changes reach the control options: the watched ones once, the
// published but unwatched ones not at all.
struct TGroupChange {
  const char* Name;
  std::function<void(TzaDiveDizuControlOptionsBase&)> Change;
  size_t Notifications;
};

TEST_F(ControlOptionsTest, ModelGroupChangesReachTheOptionsOnlyFromWatchedGroups) {
  const std::vector<TGroupChange> cases{
      {"Layout", [](auto& O) { O.GetLayout()->PrintLayoutView().SetAllowTablesToExtendIntoMargins(true); }, 1},
      {"Authentication", [](auto& O) { O.GetAuthentication()->SetUserName(u"Eva"); }, 1},
      {"Bookmarks", [](auto& O) { O.GetBookmarks()->SetVisibility(TzaDiveDizuBookmarkVisibility::Visible); }, 1},
      {"Hyperlinks", [](auto& O) { O.GetHyperlinks()->SetShowToolTip(false); }, 1},
      {"HorizontalRuler", [](auto& O) { O.GetHorizontalRuler()->SetShowTabs(false); }, 1},
      {"VerticalRuler", [](auto& O) { O.GetVerticalRuler()->SetVisibility(TzaDiveDizuRulerVisibility::Hidden); }, 1},
      {"TableOptions",
       [](auto& O) { O.GetTableOptions()->SetGridLines(TzaDiveDizuTableGridLinesVisibility::Hidden); }, 0},
      {"AutoCorrect", [](auto& O) { O.GetAutoCorrect()->SetDetectUrls(!O.GetAutoCorrect()->DetectUrls()); }, 0},
  };
  for (const TGroupChange& change : cases) {
    FLog.clear();
    change.Change(*FOptions);
    EXPECT_EQ(FLog.size(), change.Notifications) << change.Name;
  }
}

TEST_F(ControlOptionsTest, SettingAGroupCopiesIntoTheExistingObject) {
  auto otherServer = std::make_shared<TOwnedModelServer>();
  otherServer->GetDocumentModel()->AuthenticationOptions().SetUserName(u"Eva");
  TdxAuthenticationOptions* own = FOptions->GetAuthentication();

  FOptions->SetAuthentication(otherServer->GetDocumentModel()->AuthenticationOptions());

  EXPECT_EQ(FOptions->GetAuthentication(), own);
  EXPECT_EQ(own->UserName(), u"Eva");
  EXPECT_EQ(FLog.size(), 1u);
}

TEST_F(ControlOptionsTest, AssignCopiesIntoTheExistingGroupsWithOneNotification) {
  auto source = CreateOptions(std::make_shared<TOwnedModelServer>());
  source->SetShowHiddenText(true);
  source->GetAuthentication()->SetUserName(u"Eva");
  source->GetBookmarks()->SetVisibility(TzaDiveDizuBookmarkVisibility::Hidden);
  source->GetHyperlinks()->SetShowToolTip(false);
  source->GetVerticalRuler()->SetVisibility(TzaDiveDizuRulerVisibility::Visible);
  TdxAuthenticationOptions* authentication = FOptions->GetAuthentication();
  TdxHyperlinkOptions* hyperlinks = FOptions->GetHyperlinks();

  FOptions->Assign(source.get());

  EXPECT_EQ(FOptions->GetAuthentication(), authentication);
  EXPECT_EQ(FOptions->GetHyperlinks(), hyperlinks);
  EXPECT_TRUE(FOptions->GetShowHiddenText());
  EXPECT_EQ(authentication->UserName(), u"Eva");
  EXPECT_EQ(FOptions->GetBookmarks()->Visibility(), TzaDiveDizuBookmarkVisibility::Hidden);
  EXPECT_FALSE(hyperlinks->ShowToolTip());
  EXPECT_EQ(FOptions->GetVerticalRuler()->Visibility(), TzaDiveDizuRulerVisibility::Visible);
  ASSERT_EQ(FLog.size(), 1u);
  using A = TzaDiveDizuOptionsAction;
  for (A action : {A::ShowHiddenText, A::AuthenticationUserName, A::BookmarkVisibility, A::ShowToolTip, A::Visibility})
    EXPECT_TRUE(FLog[0].Contains(action)) << static_cast<int>(action);
}

TEST_F(ControlOptionsTest, AssignFromAnotherClassCopiesNothingOfThisClass) {
  auto bookmarks = TzaDiveDizuNotificationOptions::Create<TdxBookmarkOptions>();
  bookmarks->SetVisibility(TzaDiveDizuBookmarkVisibility::Hidden);

  FOptions->Assign(bookmarks.get());

  EXPECT_EQ(FOptions->GetBookmarks()->Visibility(), TzaDiveDizuBookmarkVisibility::Auto);
  EXPECT_TRUE(FLog.empty());
}

TEST_F(ControlOptionsTest, AssignFromOptionsWithoutServerKeepsTheModelGroups) {
  auto source = CreateOptions(nullptr);
  source->GetHyperlinks()->SetShowToolTip(false);
  FOptions->GetAuthentication()->SetUserName(u"Eva");

  FOptions->Assign(source.get());

  EXPECT_EQ(FOptions->GetAuthentication()->UserName(), u"Eva");
  EXPECT_FALSE(FOptions->GetHyperlinks()->ShowToolTip());
}

TEST(ControlOptionsWithoutServer, EveryModelGroupIsNull) {
  auto options = CreateOptions(nullptr);
  const TzaDiveDizuControlOptionsBase& O = *options;
  const std::vector<const void*> groups{
      O.GetAuthentication(), O.GetAutoCorrect(), O.GetBehavior(),          O.GetBookmarks(),
      O.GetCopyPaste(),      O.GetDocumentCapabilities(),                  O.GetDocumentSaveOptions(),
      O.GetExport(),         O.GetImport(),    O.GetFields(),              O.GetFormattingMarkVisibility(),
      O.GetLayout(),         O.GetMailMerge(), O.GetPrinting(),            O.GetRangePermissions(),
      O.GetSearch(),         O.GetSpellChecker(), O.GetTableOptions()};
  for (size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(groups[i], nullptr) << i;
  EXPECT_NE(O.GetHorizontalRuler(), nullptr);
  EXPECT_NE(O.GetVerticalRuler(), nullptr);
  EXPECT_NE(O.GetHyperlinks(), nullptr);
  EXPECT_FALSE(O.GetShowHiddenText());
}

TEST(ControlOptionsWithoutServer, SettersOfModelGroupsDoNothing) {
  auto options = CreateOptions(nullptr);
  size_t notifications = 0;
  options->Changed().Add([&](auto*, const auto&) { ++notifications; });
  auto authentication = TzaDiveDizuNotificationOptions::Create<TdxAuthenticationOptions>();
  authentication->SetUserName(u"Eva");

  options->SetAuthentication(*authentication);
  options->SetShowHiddenText(true);

  EXPECT_EQ(notifications, 0u);
  EXPECT_FALSE(options->GetShowHiddenText());
}

TEST(ControlOptionsLifetime, DestroyedOptionsLeaveNoSubscriberOnTheModelGroups) {
  auto server = std::make_shared<TOwnedModelServer>();
  TzaDiveDizuLayoutOptions& layout = server->GetDocumentModel()->LayoutOptions();
  TdxFieldOptions& fields = server->GetDocumentModel()->FieldOptions();
  const size_t layoutSubscribers = layout.Changed().Count();
  const size_t fieldSubscribers = fields.Changed().Count();
  size_t heard = 0;
  {
    auto options = CreateOptions(server);
    options->Changed().Add([&](auto*, const auto&) { ++heard; });
    EXPECT_EQ(layout.Changed().Count(), layoutSubscribers + 1);
    layout.DraftView().SetAllowTablesToExtendIntoMargins(false);
    EXPECT_EQ(heard, 1u);
  }
  EXPECT_EQ(layout.Changed().Count(), layoutSubscribers);
  EXPECT_EQ(fields.Changed().Count(), fieldSubscribers);
  layout.DraftView().SetAllowTablesToExtendIntoMargins(true);
  EXPECT_EQ(heard, 1u);
}

}  // namespace
