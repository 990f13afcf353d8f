#include "control/zaDiveDizu.Control.LayoutService.h"

#include "TestInnerDocumentServer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using A = TdxDocumentModelChangeAction;

class LayoutService : public ::testing::Test {
protected:
  LayoutService() { Server.SetText(u"one\rtwo"); }
  TdxDocumentServerLayoutService& Service() {
    return *std::dynamic_pointer_cast<TdxDocumentServerLayoutService>(
        Server.GetDocumentModel()->GetService<IdxDocumentLayoutService>());
  }
  void ApplyInUpdate(const TdxDocumentModelChangeActions& AActions) {
    TdxDocumentModel& model = *Server.GetDocumentModel();
    InUpdate(model, [&] { model.GetPieceTable()->ApplyChangesCore(AActions, 0, std::numeric_limits<int32_t>::max()); });
  }

  TTestInnerDocumentServerOwner Owner;
  std::vector<std::string> Log;
  TTestInnerDocumentServer Server{Owner, Log};
};

}  // namespace

TEST_F(LayoutService, EveryServerRegistersOneAndTwoCallsFormatOnce) {
  TdxDocumentLayout* first = Service().CalculateDocumentLayout();
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->Pages().GetCount(), 0);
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
  EXPECT_EQ(Service().GetPageOrdinal(*Server.GetDocumentModel()->GetPieceTable(), 0), -1);
  EXPECT_NE(Service().CalculateDocumentLayout(), nullptr);
  Service().ResetLayout();
  EXPECT_EQ(Service().GetCachedLayout(), nullptr);
}

TEST_F(LayoutService, RemoveServiceAfterCreateServiceLeavesTheForeignModelUsable) {
  TdxDocumentModel foreign;
  foreign.GetPieceTable()->InsertText(0, u"foreign");
  const std::shared_ptr<IdxDocumentLayoutService> created = Service().CreateService(foreign);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(foreign.GetService<IdxDocumentLayoutService>(), created);
  EXPECT_GT(created->CalculateDocumentLayout()->Pages().GetCount(), 0);
  Service().RemoveService(foreign);
  EXPECT_EQ(foreign.GetService<IdxDocumentLayoutService>(), nullptr);
  foreign.GetPieceTable()->InsertText(0, u"still ");
  EXPECT_EQ(foreign.GetPieceTable()->GetDocumentEndLogPosition(), 13);
  // This server's own service is untouched.
  EXPECT_NE(Service().CalculateDocumentLayout(), nullptr);
}

TEST(LayoutServiceLifetime, AServerTakesItsServiceOutOfAnAdoptedModel) {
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

}  // namespace velmo::test
