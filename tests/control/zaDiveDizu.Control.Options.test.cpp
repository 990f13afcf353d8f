/*
 * Checks the option objects built over a document server: what creating them changes in the
 * server's import options, and how a change to a nested scrollbar option surfaces as a change of
 * the whole set. Setting, copying and resetting are followed through the scrollbars' visibility.
 */
#include "control/zaDiveDizu.Control.Options.h"

#include "TestInnerDocumentServer.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo::test {
namespace {

using V = TzaDiveDizuScrollbarVisibility;

class ControlOptions : public ::testing::Test {
protected:
  std::shared_ptr<IzaDiveDizuDocumentServer> Shared() {
    // The empty deleter makes this a pointer that owns nothing, because the fixture holds the
    // server as a member. Options built on it must not outlive the test.
    return std::shared_ptr<IzaDiveDizuDocumentServer>(&Server, [](IzaDiveDizuDocumentServer*) {});
  }
  TTestInnerDocumentServerOwner Owner;
  std::vector<std::string> Log;
  // Built from Owner and Log, so it has to stay declared after them.
  TTestInnerDocumentServer Server{Owner, Log};
};

}  // namespace

TEST_F(ControlOptions, TheServersOptionsLoadHtmlPicturesBeforeTheLoadReturns) {
  TdxHtmlDocumentImporterOptions& html = Server.GetDocumentModel()->DocumentImportOptions().Html();
  ASSERT_TRUE(html.AsyncImageLoading());
  // Creating the options is the step under test; the object is not used afterwards.
  const auto options = TzaDiveDizuNotificationOptions::Create<TzaDiveDizuDocumentServerOptions>(Shared());
  EXPECT_FALSE(html.AsyncImageLoading());
  EXPECT_FALSE(html.DefaultAsyncImageLoading());
}

TEST_F(ControlOptions, ScrollbarChangesComeOutAsTheControlsAndResetGivesAuto) {
  const auto options = TzaDiveDizuNotificationOptions::Create<TzaDiveDizuControlCustomOptions>(Shared());
  EXPECT_EQ(options->VerticalScrollbar()->Visibility(), V::Auto);
  std::vector<TzaDiveDizuOptionsActions> changes;
  options->Changed().Add([&](TzaDiveDizuNotificationOptions*, const TzaDiveDizuNotificationOptionsChangedArgs& AArgs) {
    changes.push_back(AArgs.Actions());
  });
  options->HorizontalScrollbar()->SetVisibility(V::Hidden);
  // Stops the test here if nothing was reported, since the next line reads the first entry.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(changes[0].Contains(TzaDiveDizuOptionsAction::Visibility));

  const auto copy = TzaDiveDizuNotificationOptions::Create<TdxVerticalScrollbarOptions>();
  copy->SetVisibility(V::Visible);
  options->SetVerticalScrollbar(*copy);
  EXPECT_EQ(options->VerticalScrollbar()->Visibility(), V::Visible);
  // The values are copied into the set's own scrollbar object, so the caller keeps its copy.
  EXPECT_NE(options->VerticalScrollbar(), copy.get());

  // Both scrollbars are away from Auto by now, one Hidden and one Visible, so the reset has
  // something to undo in each.
  options->Reset();
  EXPECT_EQ(options->HorizontalScrollbar()->Visibility(), V::Auto);
  EXPECT_EQ(options->VerticalScrollbar()->Visibility(), V::Auto);
}

}  // namespace velmo::test
