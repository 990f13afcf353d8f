/*
 * Checks the server that stands as its own owner in front of an inner server and passes calls on
 * to it. The tests cover the events it raises, who owns the models and servers involved, how it
 * behaves before it is initialized, and which variants convert to it. A subclass that counts
 * destroyed inner servers makes the ownership visible.
 */
#include "control/zaDiveDizu.Control.InternalDocumentServer.h"

#include "TestFileServer.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "tests/model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Is no server itself but can name one, which is the second kind of object the conversion accepts.
class TServerProvider : public IdxUnknown, public IdxInternalDiveDizuDocumentServerProvider {
public:
  explicit TServerProvider(std::shared_ptr<TdxInternalDiveDizuDocumentServer> AServer) : FServer(std::move(AServer)) {}
  std::shared_ptr<TdxInternalDiveDizuDocumentServer> GetInternalServer() override { return FServer; }

private:
  std::shared_ptr<TdxInternalDiveDizuDocumentServer> FServer;
};

// Shares the base interface and nothing more, so a conversion that looked no further than the base
// would wrongly accept it.
class TPlainObject : public IdxUnknown {};

// Counts the inner servers it makes that are gone again.
class TCountingInternalServer : public TdxInternalDiveDizuDocumentServer {
public:
  // Construction and initialization are two steps because the inner server comes from a virtual
  // method, and a base constructor could not reach the override. The null stands for no adopted
  // model.
  static std::shared_ptr<TCountingInternalServer> Create(int32_t& AFreed) {
    auto server = std::make_shared<TCountingInternalServer>(AFreed);
    server->Initialize(nullptr);
    return server;
  }
  // Keeps a reference, so the counter must outlive this object and the inner servers it makes.
  explicit TCountingInternalServer(int32_t& AFreed) : FFreed(AFreed) {}

protected:
  class TInner : public TdxInnerDiveDizuDocumentServer {
  public:
    TInner(IdxDocumentServerOwner* AOwner, TdxDocumentModel* AModel, int32_t& AFreed)
        : TdxInnerDiveDizuDocumentServer(AOwner, AModel), FFreed(AFreed) {}
    TInner(IdxDocumentServerOwner* AOwner, int32_t& AFreed) : TdxInnerDiveDizuDocumentServer(AOwner), FFreed(AFreed) {}
    ~TInner() override { ++FFreed; }

  private:
    int32_t& FFreed;
  };
  // A given model is adopted, while a null one selects the constructor without a model. Both kinds
  // count into the same variable, and this object is the owner in either case.
  std::unique_ptr<TdxInnerDiveDizuDocumentServer> CreateInnerServer(TdxDocumentModel* AModel) override {
    if (AModel) return std::make_unique<TInner>(this, AModel, FFreed);
    return std::make_unique<TInner>(this, FFreed);
  }

private:
  int32_t& FFreed;
};

}  // namespace

// Handlers get a null sender here. Nothing may be raised between BeginUpdate and EndUpdate, so the
// list is checked once while the update is still open.
TEST(InternalDocumentServer, RaisesTheDocumentEventsAtTheEndOfTheUpdateWithNoSender) {
  const auto server = TdxInternalDiveDizuDocumentServer::Create();
  std::vector<std::pair<std::string, void*>> raised;
  server->GetEvents()->ContentChanged.Add([&](void* ASender) { raised.emplace_back("ContentChanged", ASender); });
  server->GetEvents()->ModifiedChanged.Add([&](void* ASender) { raised.emplace_back("ModifiedChanged", ASender); });
  TdxDocumentModel& model = *server->GetDocumentModel();
  model.BeginUpdate();
  model.GetPieceTable()->InsertText(0, u"text");
  EXPECT_TRUE(raised.empty());
  model.EndUpdate();
  const std::vector<std::pair<std::string, void*>> expected{{"ContentChanged", nullptr}, {"ModifiedChanged", nullptr}};
  EXPECT_EQ(raised, expected);
  EXPECT_EQ(server->GetText(), u"text");
}

// The insertion after the block goes into a model whose server is gone, so it would fail if the
// server had freed the model or stayed subscribed to it.
TEST(InternalDocumentServer, AnAdoptedModelOutlivesTheServer) {
  TTestFullDocumentModel model;
  {
    const auto server = TdxInternalDiveDizuDocumentServer::Create(&model);
    EXPECT_EQ(server->GetDocumentModel(), &model);
    server->SetText(u"kept");
  }
  model.GetPieceTable()->InsertText(0, u"still ");
  EXPECT_EQ(model.InternalAPI()->GetText(), u"still kept");
}

TEST(InternalDocumentServer, TheServicesAreTheModels) {
  const auto server = TdxInternalDiveDizuDocumentServer::Create();
  auto service = std::make_shared<int>(7);
  server->AddService(typeid(int), service);
  EXPECT_EQ(server->GetDocumentModel()->GetService(typeid(int)), service);
  server->RemoveService(typeid(int));
  EXPECT_EQ(server->GetService(typeid(int)), nullptr);
}

TEST(InternalDocumentServer, WithoutAnInnerServerReadsGiveNothing) {
  // Built directly and not through Create, so no inner server exists. Reads give empty results and
  // writes are ignored; BeginUpdate takes no lock, and a new document is reported as successful.
  TdxInternalDiveDizuDocumentServer server;
  EXPECT_EQ(server.GetDocumentModel(), nullptr);
  EXPECT_EQ(server.GetText(), u"");
  EXPECT_FALSE(server.GetModified());
  EXPECT_TRUE(server.CreateNewDocument());
  server.SetText(u"ignored");
  server.BeginUpdate();
  EXPECT_FALSE(server.GetIsUpdateLocked());
}

// The handed-out servers belong to the internal server and go with it.
TEST(InternalDocumentServer, OwnsTheServersItHandsOut) {
  TTestFullDocumentModel record;
  int32_t freed = 0;
  {
    const auto server = TCountingInternalServer::Create(freed);
    IzaDiveDizuDocumentContainer* container = server->CreateDocumentContainer(&record);
    ASSERT_NE(container, nullptr);
    EXPECT_NE(dynamic_cast<TdxInnerDiveDizuDocumentServer*>(container), nullptr);
    // Each request makes a server of its own, even for the same model. None may be freed while the
    // internal server lives, because the caller holds plain pointers.
    EXPECT_NE(server->CreateDocumentServer(&record), container);
    EXPECT_EQ(freed, 0);
  }
  EXPECT_EQ(freed, 3);  // its own inner server and the two handed out
  // The record was only lent to the servers, so it must still accept text after all of them are
  // gone.
  record.GetPieceTable()->InsertText(0, u"record");
  EXPECT_EQ(record.InternalAPI()->GetText(), u"record");
}

TEST(InternalDocumentServer, ConvertsOnlyAServerOrWhatProvidesOne) {
  const auto server = TdxInternalDiveDizuDocumentServer::Create();
  using S = TdxInternalDiveDizuDocumentServer;
  EXPECT_EQ(S::TryConvertInternalDiveDizuDocumentServer(TdxVariant(u"a plain string")), nullptr);
  EXPECT_EQ(S::TryConvertInternalDiveDizuDocumentServer(TdxVariant()), nullptr);
  EXPECT_EQ(S::TryConvertInternalDiveDizuDocumentServer(TdxVariant(std::make_shared<TPlainObject>())), nullptr);
  // Both accepted forms must yield the same shared server, whether it is passed directly or
  // through a provider. The text, the empty variant and the plain object above give null and raise
  // nothing.
  EXPECT_EQ(S::TryConvertInternalDiveDizuDocumentServer(TdxVariant(std::shared_ptr<IdxUnknown>(server))), server);
  EXPECT_EQ(S::TryConvertInternalDiveDizuDocumentServer(TdxVariant(std::make_shared<TServerProvider>(server))), server);
}

TEST(InternalDocumentServer, SavesAndLoadsThroughItsInnerServer) {
  RegisterAllFormats();
  const auto writer = TdxInternalDiveDizuDocumentServer::Create();
  writer->SetText(u"round trip");
  TdxMemoryStream stream;
  writer->SaveDocument(stream, TzaDiveDizuDocumentFormat::Rtf);
  const auto reader = TdxInternalDiveDizuDocumentServer::Create();
  // A new stream over the written bytes is read from its beginning. The reader gets no format and
  // has to recognize RTF from the content.
  TdxMemoryStream saved(stream.Data());
  reader->LoadDocument(saved, TzaDiveDizuDocumentFormat::Undefined);
  EXPECT_EQ(reader->GetText(), u"round trip");
}

TEST(InternalDocumentServer, GivesItsOwnLayoutOnlyInAutomaticMode) {
  const auto server = TdxInternalDiveDizuDocumentServer::Create();
  server->SetText(u"laid out");
  EXPECT_EQ(server->GetLayoutCalculationMode(), TdxCalculationModeType::Manual);
  // Without a layout the two getters differ: the asynchronous one returns null, while the other
  // raises.
  EXPECT_EQ(server->GetDocumentLayoutAsync(), nullptr);
  EXPECT_THROW(server->GetDocumentLayout(), std::exception);

  server->SetLayoutCalculationMode(TdxCalculationModeType::Automatic);
  const TdxEventToken token = server->AddDocumentFormatted([](void*) {});
  server->WaitForPrimaryLayoutComplete();
  server->BeginLayoutAccess();
  // The access is opened twice to show that it nests. Each begin needs its own end, and both
  // getters give the same layout in between.
  server->BeginLayoutAccess();
  EXPECT_NE(server->GetDocumentLayoutAsync(), nullptr);
  EXPECT_EQ(server->GetDocumentLayout(), server->GetDocumentLayoutAsync());
  server->EndLayoutAccess();
  server->EndLayoutAccess();
  server->RemoveDocumentFormatted(token);
  server->SetLayoutCalculationMode(TdxCalculationModeType::Manual);
  EXPECT_EQ(server->GetDocumentLayoutAsync(), nullptr);
}

}  // namespace velmo::test
