/*
 * Checks the service that formats a document server's model on request and keeps the resulting
 * layout. The service is reached through the model, where a server registers it, and
 * CalculateDocumentLayout fills a cache that later edits to the model drop. The tests follow that
 * cache through redraws and edits, the registration through servers and foreign models, and the
 * page-dependent field texts that are read from the layout. The last test uses an inner control
 * whose background formatter works on the same model.
 */
#include "control/zaDiveDizu.Control.LayoutService.h"

#include "TestInnerDocumentServer.h"
#include "TestInnerControl.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using A = TdxDocumentModelChangeAction;

class LayoutService : public ::testing::Test {
protected:
  // The server's model gets its field calculators when it is made.
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }
  LayoutService() { Server.SetText(u"one\rtwo"); }
  // Looks the service up on every call instead of keeping it. The cast result is dereferenced
  // unchecked, so the model must have a service of this type registered.
  TdxDocumentServerLayoutService& Service() {
    return *std::dynamic_pointer_cast<TdxDocumentServerLayoutService>(
        Server.GetDocumentModel()->GetService<IdxDocumentLayoutService>());
  }
  void ApplyInUpdate(const TdxDocumentModelChangeActions& AActions) {
    TdxDocumentModel& model = *Server.GetDocumentModel();
    // The range runs from 0 to the largest integer, so the actions cover the whole story whatever
    // its length.
    InUpdate(model, [&] { model.GetPieceTable()->ApplyChangesCore(AActions, 0, std::numeric_limits<int32_t>::max()); });
  }

  // Owner and Log come before Server because it is constructed with both and must be destroyed
  // first.
  TTestInnerDocumentServerOwner Owner;
  std::vector<std::string> Log;
  TTestInnerDocumentServer Server{Owner, Log};
};

}  // namespace

TEST_F(LayoutService, EveryServerRegistersOneAndTwoCallsFormatOnce) {
  TdxDocumentLayout* first = Service().CalculateDocumentLayout();
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->Pages().GetCount(), 0);
  // The same pointer shows that the second call returned the cached layout and did not format
  // again.
  EXPECT_EQ(Service().CalculateDocumentLayout(), first);
  EXPECT_EQ(Service().GetPageOrdinal(*Server.GetDocumentModel()->GetPieceTable(), 0),
            first->Pages().GetItem(0)->PageOrdinal());
}

TEST_F(LayoutService, ARedrawKeepsTheCacheAndTypingDropsIt) {
  TdxDocumentLayout* layout = Service().CalculateDocumentLayout();
  ApplyInUpdate({A::Redraw});
  EXPECT_EQ(Service().GetCachedLayout(), layout);
  Server.GetDocumentModel()->GetPieceTable()->InsertText(0, u"typed ");
  EXPECT_EQ(Service().GetCachedLayout(), nullptr);
  // Without a cached layout the answer is -1; asking for a page number does not start formatting.
  EXPECT_EQ(Service().GetPageOrdinal(*Server.GetDocumentModel()->GetPieceTable(), 0), -1);
  // Formats again so that ResetLayout has a layout to drop; the cache was already empty after the
  // edit.
  EXPECT_NE(Service().CalculateDocumentLayout(), nullptr);
  Service().ResetLayout();
  EXPECT_EQ(Service().GetCachedLayout(), nullptr);
}

TEST_F(LayoutService, RemoveServiceAfterCreateServiceLeavesTheForeignModelUsable) {
  TdxDocumentModel foreign;
  foreign.GetPieceTable()->InsertText(0, u"foreign");
  // This pointer keeps the service alive past RemoveService, so the empty lookup afterwards shows
  // that the registration is gone, not merely that the object has died.
  const std::shared_ptr<IdxDocumentLayoutService> created = Service().CreateService(foreign);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(foreign.GetService<IdxDocumentLayoutService>(), created);
  EXPECT_GT(created->CalculateDocumentLayout()->Pages().GetCount(), 0);
  Service().RemoveService(foreign);
  EXPECT_EQ(foreign.GetService<IdxDocumentLayoutService>(), nullptr);
  // Editing after the removal shows the model works without the service: "still " and "foreign"
  // give 6 + 7 = 13 characters.
  foreign.GetPieceTable()->InsertText(0, u"still ");
  EXPECT_EQ(foreign.GetPieceTable()->GetDocumentEndLogPosition(), 13);
  // This server's own service is untouched.
  EXPECT_NE(Service().CalculateDocumentLayout(), nullptr);
}

TEST(LayoutServiceLifetime, AServerTakesItsServiceOutOfAnAdoptedModel) {
  // Declared outside the block, so the model outlives the server. The server's destructor has to
  // take the service out, or the later insert would meet a service whose server is gone.
  TdxDocumentModel adopted;
  TTestInnerDocumentServerOwner owner;
  {
    TdxInnerDiveDizuDocumentServer server(&owner, &adopted);
    owner.SetServer(&server);
    server.BeginInitialize();
    server.EndInitialize();
    EXPECT_NE(adopted.GetService<IdxDocumentLayoutService>(), nullptr);
  }
  EXPECT_EQ(adopted.GetService<IdxDocumentLayoutService>(), nullptr);
  adopted.GetPieceTable()->InsertText(0, u"after");
}

// As the commands insert a field: its code as text, made a field and updated at once.
TdxField& InsertUpdatedField(TdxPieceTable& AStory, int32_t APosition, const std::u16string& ACode) {
  AStory.InsertText(APosition, ACode);
  // The field covers exactly the code just inserted, so its length is the code's size in UTF-16
  // units.
  TdxField* field = AStory.CreateField(APosition, static_cast<int32_t>(ACode.size()), false);
  AStory.FieldUpdater().UpdateFieldAndNestedFields(*field);
  return *field;
}

TEST_F(LayoutService, APageNumberShowsTheNumberOfTheFirstPageOfItsFooterAndOfItsOwnPageInTheText) {
  TdxDocumentModel& model = *Server.GetDocumentModel();
  TdxPieceTable& body = *model.GetPieceTable();
  // Two page breaks make three pages: the original text, "three", and "on page " with the body's
  // PAGE field behind it.
  body.InsertText(body.GetDocumentEndLogPosition(), u"\fthree\fon page ");
  TdxSection& section = *model.GetSections()->First();
  section.Footers().Add(TzaDiveDizuHeaderFooterType::Odd);
  auto& footerStory = *static_cast<TdxPieceTable*>(section.GetInnerOddPageFooter()->PieceTable());
  TdxField& count = InsertUpdatedField(footerStory, 0, u" NUMPAGES ");
  // Goes in at 0, ahead of NUMPAGES, and moves that field along. The lookup below reads each
  // field's result position only when it is called, so the shift does no harm.
  TdxField& footerPage = InsertUpdatedField(footerStory, 0, u" PAGE ");
  TdxField& bodyPage = InsertUpdatedField(body, body.GetDocumentEndLogPosition(), u" PAGE ");
  // Nothing has been formatted before this call, so it has to build and cache the layout itself;
  // the next line depends on that.
  const TdxLayoutDependentTexts texts = Service().GetLayoutDependentTexts();
  ASSERT_EQ(Service().GetCachedLayout()->Pages().GetCount(), 3);
  const auto shown = [&](const TdxPieceTable& AStory, const TdxField& AField) {
    const auto found = texts.find(AStory.GetRuns()->GetItem(AField.Result().Start()));
    return found == texts.end() ? u"<none>" : found->second;
  };
  // The footer story is shared by the pages that show it but has one text per field, so PAGE gets
  // the first page's number there. The body field stands on page 3 alone.
  EXPECT_EQ(shown(footerStory, footerPage), u"1");
  EXPECT_EQ(shown(footerStory, count), u"3");
  EXPECT_EQ(shown(body, bodyPage), u"3");
}

TEST(LayoutServiceOfAnInnerControl, FormatsBesideTheRunningBackgroundFormatter) {
  TInnerControlRig<> rig;
  TInnerControlHost& host = rig.Host;
  TdxInnerDiveDizuControl& inner = *rig.Inner;
  // The formatter is expected only once initialization has ended, so this comes before the check
  // for it.
  inner.EndInitialize();
  ASSERT_NE(inner.GetFormatter(), nullptr);
  inner.GetDocumentModel()->GetPieceTable()->InsertText(0, u"text beside the worker");
  auto service = host.GetDocumentModel()->GetService<IdxDocumentLayoutService>();
  ASSERT_NE(service, nullptr);
  TdxDocumentLayout* layout = service->CalculateDocumentLayout();
  ASSERT_NE(layout, nullptr);
  EXPECT_GT(layout->Pages().GetCount(), 0);
  // The worker runs on: the next edit is taken as usual.
  inner.GetDocumentModel()->GetPieceTable()->InsertText(0, u"more ");
  // An empty cache shows that the edit reached the service although a formatter is working on the
  // same model.
  EXPECT_EQ(std::dynamic_pointer_cast<TdxDocumentServerLayoutService>(service)->GetCachedLayout(), nullptr);
}

}  // namespace velmo::test
