// The document server: which events each finished update raises, and when.
#include "control/zaDiveDizu.Control.InnerDocumentServer.h"

#include "TestInnerDocumentServer.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.Exceptions.h"
#include "support/RecordingCanvasDevice.h"

#include <gtest/gtest.h>

#include <limits>

using namespace velmo::test;

namespace {

using A = TdxDocumentModelChangeAction;
using TLog = std::vector<std::string>;

// Server is built from Owner and Log and so is declared after them. This owner is made without an
// argument, and the events then reach Log by the time the update ends; the lifetime tests pass
// true to have them queued.
class InnerDocumentServerTest : public ::testing::Test {
protected:
  TdxDocumentModel& Model() { return *Server.GetDocumentModel(); }
  TdxPieceTable& Story() { return *Model().GetPieceTable(); }
  // One model update that reports AActions over runs AStart to AEnd.
  void Report(const TdxDocumentModelChangeActions& AActions, int32_t AStart = 0, int32_t AEnd = 0) {
    // The actions are only reported and no text changes, so a test can check any combination of
    // them by itself. The events come out when EndUpdate closes the update.
    Model().BeginUpdate();
    Story().ApplyChangesCore(AActions, AStart, AEnd);
    Model().EndUpdate();
  }

  TLog Log;
  TTestInnerDocumentServerOwner Owner;
  TTestInnerDocumentServer Server{Owner, Log};
};

// What one content change raises, in this order. The four entries after the first are the
// notifications for bindings, which SuppressBindingsNotifications holds back.
const TLog ContentEvents{"ContentChanged", "RtfTextChanged", "HtmlTextChanged", "OpenXmlBytesChanged",
                         "PlainTextChanged"};

// The first list is taken by value, so joining never alters the shared ContentEvents.
TLog Join(TLog AFirst, const TLog& ASecond) {
  AFirst.insert(AFirst.end(), ASecond.begin(), ASecond.end());
  return AFirst;
}

}  // namespace

// The order comes from the server and not from the way the actions are listed: the load case names
// content first and still expects DocumentLoaded before it. However many causes an update has,
// these cases expect at most one UpdateUI, and a new document, a protection change or a mere
// layout change gives none.
TEST_F(InnerDocumentServerTest, EachUpdateRaisesItsEventsInTheFixedOrder) {
  struct TCase {
    const char* Name;
    TdxDocumentModelChangeActions Actions;
    TLog Expected;
  };
  const TCase cases[] = {
      {"content and selection: one UpdateUI, from the selection",
       {A::RaiseContentChanged, A::RaiseSelectionChanged},
       Join(ContentEvents, {"SelectionChanged", "UpdateUI"})},
      {"a load before its content", {A::RaiseContentChanged, A::RaiseDocumentLoaded},
       Join(Join({"DocumentLoaded"}, ContentEvents), {"UpdateUI"})},
      {"bindings suppressed", {A::RaiseContentChanged, A::SuppressBindingsNotifications},
       {"ContentChanged", "UpdateUI"}},
      {"modified", {A::RaiseModifiedChanged}, {"ModifiedChanged", "UpdateUI"}},
      {"the main story active again", {A::ActivePieceTableChanged}, {"FinishHeaderFooterEditing", "UpdateUI"}},
      {"a new document, protection", {A::RaiseDocumentProtectionChanged, A::RaiseEmptyDocumentCreated},
       {"EmptyDocumentCreated", "DocumentProtectionChanged"}},
      {"layout only", {A::Redraw, A::ResetSecondaryLayout}, {}},
      {"on idle: nothing now", {A::RaiseContentChanged, A::PerformActionsOnIdle}, {}},
  };
  for (const TCase& c : cases) {
    // All cases share one server, so the log is emptied before each. The idle case stands last
    // because its actions stay pending: nothing here calls OnApplicationIdle.
    Log.clear();
    Report(c.Actions);
    EXPECT_EQ(Log, c.Expected) << c.Name;
  }
}

TEST_F(InnerDocumentServerTest, TypingInAModifiedDocumentRaisesContentThenSelection) {
  // Marks the document modified beforehand and drops what that logged. Otherwise the typing itself
  // would change the flag and add a ModifiedChanged to the list.
  Server.SetModified(true);
  Log.clear();
  Model().BeginUpdate();
  Story().InsertText(0, u"abc");
  // Position 3 is just behind the three inserted letters. Start and end are equal, so this is a
  // moved caret and not a selected range.
  Model().GetSelection()->SetStart(3);
  Model().GetSelection()->SetEnd(3);
  Model().EndUpdate();
  EXPECT_EQ(Log, Join(ContentEvents, {"SelectionChanged", "UpdateUI"}));
}

TEST_F(InnerDocumentServerTest, EnteringAHeaderStartsHeaderFooterEditing) {
  // The header is made in an update of its own and the log cleared after it, so that the events
  // checked below stem from entering the header alone.
  Model().BeginUpdate();
  TdxSection& section = *Model().GetSections()->GetItem(0);
  section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
  Model().EndUpdate();
  Log.clear();
  Model().BeginUpdate();
  Model().SetActivePieceTable(section.Headers().GetObject(TzaDiveDizuHeaderFooterType::Odd)->PieceTable(), &section);
  Model().EndUpdate();
  // The caret moves into the header as well.
  EXPECT_EQ(Log, (TLog{"StartHeaderFooterEditing", "UpdateUI", "SelectionChanged", "UpdateUI"}));
}

TEST_F(InnerDocumentServerTest, OnIdleActionsApplyFromRunZeroToTheLargestChangeEnd) {
  // Splits the text into several runs, so that the run indexes 1 and 2 reported below exist.
  Story().InsertText(0, u"one");
  Story().InsertParagraph(3);
  Story().InsertText(4, u"two");
  int32_t start = -1;
  int32_t end = -1;
  TdxDocumentModelChangeActions applied;
  // Overwrites its variables at the end of each update, so after a call they describe the latest
  // one. The event passes the base argument type, which has to be cast to reach the deferred
  // changes.
  Model().OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    const auto& changes = *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
    start = changes.ChangeStart().RunIndex();
    end = changes.ChangeEnd().RunIndex();
    applied = changes.ChangeActions();
  });
  Log.clear();
  Report({A::RaiseContentChanged, A::ResetPrimaryLayout, A::PerformActionsOnIdle}, 2, 2);
  // Saved before the second report, whose smaller range overwrites end.
  const int32_t largestEnd = end;
  Report({A::RaiseSelectionChanged, A::ResetSecondaryLayout, A::PerformActionsOnIdle}, 1, 1);
  // The range in the second update doesn't begin at run 0, so the 0 found after the idle call must
  // come from the idle handling.
  ASSERT_GT(start, 0);
  EXPECT_TRUE(Log.empty());
  Server.OnApplicationIdle();
  EXPECT_EQ(start, 0);
  // Up to the largest change end seen: its run is laid out again too.
  EXPECT_GE(end, largestEnd);
  // The flag has to be taken out when the actions are applied; if it stayed, they would be put off
  // again instead of being carried out.
  EXPECT_FALSE(applied.Contains(A::PerformActionsOnIdle));
  // Content came from the first report and selection from the second. One idle call raises both,
  // with a single UpdateUI, and the next call finds nothing left.
  EXPECT_EQ(Log, Join(ContentEvents, {"SelectionChanged", "UpdateUI"}));
  Log.clear();
  Server.OnApplicationIdle();
  EXPECT_TRUE(Log.empty());
}

// The exception leaves through EndUpdate. If it skipped the restoring of the history, the
// insertion after it would leave no undo step and the user could not take back later edits.
TEST_F(InnerDocumentServerTest, ARaisingDocumentLoadedHandlerStillRestoresTheNormalHistory) {
  Server.Events.DocumentLoaded.Add([](void*) { throw EPlatformException(u"handler"); });
  EXPECT_THROW(Report({A::RaiseDocumentLoaded}), EPlatformException);
  Story().InsertText(0, u"x");
  EXPECT_TRUE(Model().History()->GetCanUndo());
}

TEST_F(InnerDocumentServerTest, TheDefaultFontAppliedAfterALoadLeavesNoUndoStep) {
  auto& style = static_cast<TdxCharacterStyle&>(*Model().GetCharacterStyles()->DefaultItem());
  // Checks from inside the event as well, since a handler must not find an undo step at that
  // moment either.
  Server.Events.DocumentLoaded.Add([&](void*) { EXPECT_FALSE(Model().History()->GetCanUndo()); });
  style.CharacterProperties().SetDoubleFontSize(40);
  // Setting the font size is itself a step that can be undone. It is cleared so that any step
  // found later would have been made by the load.
  Model().History()->Clear();
  Log.clear();
  Report({A::RaiseDocumentLoaded});
  // The size of 40 set above is no longer the style's own value, which proves that the default
  // font was in fact applied; without this, an empty history would show nothing.
  EXPECT_FALSE(style.CharacterProperties().GetUseDoubleFontSize());
  EXPECT_FALSE(Model().History()->GetCanUndo());
  EXPECT_EQ(Log, (TLog{"DocumentLoaded"}));
}

TEST_F(InnerDocumentServerTest, ActionsOfAnUpdateEndedUnderALockAreRaisedWithTheNextUnlockedEnd) {
  // The end of an update reaches the server while the model is still locked.
  Model().BeginUpdate();
  TdxDocumentModelDeferredChanges locked(&Model());
  locked.IncludeChangeActions({A::RaiseModifiedChanged});
  // The event is invoked by hand while the update opened above still holds the lock. The server
  // has to keep the actions, as raising them now would let handlers run in the middle of an
  // update.
  Model().OnEndDocumentUpdate().Invoke(&Model(), TdxDocumentUpdateCompleteEventArgs(&locked));
  EXPECT_TRUE(Log.empty());
  // The next end, unlocked, reports nothing of its own.
  Model().EndUpdate();
  EXPECT_EQ(Log, (TLog{"ModifiedChanged", "UpdateUI"}));
  Log.clear();
  // An update with no event of its own shows that the kept actions were dropped once raised and
  // don't come back.
  Report({A::Redraw});
  EXPECT_TRUE(Log.empty());
}

// An owner made with true has the events queued for the UI thread. The owner, the log and the
// queue all outlive the server here, so the queued call does run and must notice that its server
// is gone.
TEST(InnerDocumentServerLifetimeTest, ADeferredRaisingQueuedBeforeDestructionDoesNothing) {
  TLog log;
  TTestInnerDocumentServerOwner owner(true);
  auto server = std::make_unique<TTestInnerDocumentServer>(owner, log);
  TdxDocumentModel& model = *server->GetDocumentModel();
  model.BeginUpdate();
  model.GetPieceTable()->ApplyChangesCore({A::RaiseContentChanged, A::RaiseSelectionChanged}, 0, 0);
  model.EndUpdate();
  EXPECT_TRUE(log.empty());
  // Without a queued call, the empty log at the end would prove nothing.
  ASSERT_TRUE(TdxUIThreadSyncService::Instance().HasQueued(&owner));
  server.reset();
  TdxUIThreadSyncService::Instance().ProcessQueue(&owner);
  EXPECT_TRUE(log.empty());
}

// The counterpart with a living server: the log is still empty after EndUpdate and is filled when
// the owner's queue is processed.
TEST(InnerDocumentServerLifetimeTest, AQueuedRaisingRunsLaterWhileTheServerLives) {
  TLog log;
  TTestInnerDocumentServerOwner owner(true);
  TTestInnerDocumentServer server(owner, log);
  TdxDocumentModel& model = *server.GetDocumentModel();
  model.BeginUpdate();
  model.GetPieceTable()->ApplyChangesCore({A::RaiseModifiedChanged}, 0, 0);
  model.EndUpdate();
  EXPECT_TRUE(log.empty());
  TdxUIThreadSyncService::Instance().ProcessQueue(&owner);
  EXPECT_EQ(log, (TLog{"ModifiedChanged", "UpdateUI"}));
}

// ---- closing, units, layout ----

TEST_F(InnerDocumentServerTest, ANewDocumentReplacesAModifiedOneUnlessAClosingHandlerKeepsIt) {
  Story().InsertText(0, u"kept");
  Server.SetModified(true);
  // True lets a DocumentClosing handler have its say. There is none yet, so even a modified
  // document is replaced.
  EXPECT_TRUE(Server.CreateNewDocument(true));
  EXPECT_FALSE(Server.GetModified());
  EXPECT_EQ(Server.GetText(), u"");

  Story().InsertText(0, u"kept");
  Server.SetModified(true);
  Server.Events.DocumentClosing.Add([](void*, bool& ACanClose) { ACanClose = false; });
  EXPECT_FALSE(Server.CreateNewDocument(true));
  EXPECT_TRUE(Server.GetModified());
  EXPECT_EQ(Server.GetText(), u"kept");
  // The refusing handler is still subscribed, but with false its answer doesn't stop the
  // replacement.
  EXPECT_TRUE(Server.CreateNewDocument(false));
  EXPECT_FALSE(Server.GetModified());
}

TEST_F(InnerDocumentServerTest, TheUserInterfaceUnitReadsDocumentAsInch) {
  using U = TzaDiveDizuDocumentUnit;
  // Document is the one unit that is turned into another; the other four come back unchanged.
  const std::pair<U, U> cases[] = {{U::Document, U::Inch},       {U::Inch, U::Inch},   {U::Millimeter, U::Millimeter},
                                   {U::Centimeter, U::Centimeter}, {U::Point, U::Point}};
  for (const auto& [unit, expected] : cases) {
    Server.SetMeasurementUnit(unit);
    EXPECT_EQ(Server.GetUIUnit(), expected) << static_cast<int>(unit);
  }
}

// The unit is set to Point twice, and just the first call changes anything. An event on the second
// would make handlers convert values that are already in the right unit.
TEST_F(InnerDocumentServerTest, AUnitChangeIsRaisedAroundItOnlyWhenTheUnitDiffers) {
  Server.Events.UnitChanging.Add([&](void*) { Log.push_back("UnitChanging"); });
  Server.Events.UnitChanged.Add([&](void*) { Log.push_back("UnitChanged"); });
  Server.SetMeasurementUnit(TzaDiveDizuDocumentUnit::Point);
  Server.SetMeasurementUnit(TzaDiveDizuDocumentUnit::Point);
  EXPECT_EQ(Log, (TLog{"UnitChanging", "UnitChanged"}));
  EXPECT_EQ(Server.GetMeasurementUnit(), TzaDiveDizuDocumentUnit::Point);
}

TEST_F(InnerDocumentServerTest, AfterALayoutUnitChangeTextMeasuresInTheNewUnit) {
  Story().InsertText(0, u"measured text");
  // The box covers offsets 0 to 12, both included, which are the 13 characters of the text. The
  // measurer is fetched on each call, so the second measurement uses the one the server has after
  // the unit change.
  const auto width = [&] {
    TdxBoxInfo box({0, 0, 0}, {0, 12, 0});
    Server.GetMeasurer()->MeasureText(box);
    return box.Size().cx;
  };
  const int32_t documentWidth = width();
  Server.SetLayoutUnit(TdxDocumentLayoutUnit::Twip);
  EXPECT_EQ(Server.GetLayoutUnit(), TdxDocumentLayoutUnit::Twip);
  const int32_t twipWidth = width();
  // Twips are 1/1440 inch, document units 1/300 inch.
  EXPECT_NEAR(twipWidth, documentWidth * 1440.0 / 300.0, 1440.0 / 300.0 * 2);
}

// A new server calculates in manual mode and has no layout of its own. The exception is caught by
// hand because its message is checked along with its type.
TEST_F(InnerDocumentServerTest, APrintLayoutWithoutALayoutIsNotImplemented) {
  try {
    Server.CalculatePrintDocumentLayout(&Server);
    FAIL() << "no exception";
  } catch (const EPlatformNotImplemented& E) {
    EXPECT_EQ(E.Message(), u"Not implemented");
  }
}

TEST_F(InnerDocumentServerTest, TheServerPainterDrawsNothingAndServicesAreTheDocuments) {
  EXPECT_EQ(Server.GetLayoutCalculationMode(), TdxCalculationModeType::Manual);
  TdxGraphics graphics(std::make_unique<TRecordingDevice>());
  EXPECT_NE(dynamic_cast<TdxEmptyPainter*>(
                Server.GetMeasurementAndDrawingStrategy()->CreateDocumentPainter(graphics).get()),
            nullptr);
  // Added through the server and found on the model, so the two share one set of services.
  // Removing works by the same type key.
  auto service = std::make_shared<int>(7);
  Server.AddService(typeid(int), service);
  EXPECT_EQ(Model().GetService(typeid(int)), service);
  Server.RemoveService(typeid(int));
  EXPECT_EQ(Server.GetService(typeid(int)), nullptr);
}

TEST_F(InnerDocumentServerTest, TheServersOwnLayoutFollowsTheCalculationMode) {
  Server.SetLayoutCalculationMode(TdxCalculationModeType::Automatic);
  // Switching to automatic creates the layout at once, and the print layout is then that same
  // object and not a second one. Going back to manual gives up both the layout and the formatter.
  ASSERT_NE(Server.GetModelDocumentLayout(), nullptr);
  EXPECT_EQ(&Server.CalculatePrintDocumentLayout(&Server), Server.GetModelDocumentLayout());
  std::vector<int32_t> invalidated;
  Server.Events.DocumentLayoutInvalidated.Add(
      [&](void* ASender, const TdxPageFormattedEventArgs& AArgs) {
        EXPECT_EQ(ASender, &Server);
        invalidated.push_back(AArgs.PageIndex());
      });
  Story().InsertText(0, u"text");
  Report({A::Redraw});
  Report({A::ResetAllPrimaryLayout});
  // Three changes follow the subscription, but two invalidations are expected, each starting at
  // the page with index 0.
  EXPECT_EQ(invalidated, (std::vector<int32_t>{0, 0}));
  Server.SetLayoutCalculationMode(TdxCalculationModeType::Manual);
  EXPECT_EQ(Server.GetModelDocumentLayout(), nullptr);
  EXPECT_EQ(Server.GetFormatter(), nullptr);
}

// ---- the model's own events, failures, the template ----

TEST_F(InnerDocumentServerTest, ANewDocumentInitializesTheDocumentThroughTheModelsEvent) {
  int32_t initialized = 0;
  Server.Events.InitializeDocument.Add([&](void* ASender, const TdxEventArgs&) {
    // The sender stays the model, unlike the events that come from the owner or its control.
    EXPECT_EQ(ASender, &Model());
    ++initialized;
  });
  Server.CreateNewDocument(false);
  EXPECT_EQ(initialized, 1);
}

TEST_F(InnerDocumentServerTest, AnUnhandledExceptionIsHandledOnlyWhenASubscriberSaysSo) {
  const EPlatformException failure(u"failure");
  EXPECT_FALSE(Server.RaiseUnhandledException(failure));
  auto token = Server.Events.UnhandledException.Add(
      [&](void* ASender, TzaDiveDizuUnhandledExceptionEventArgs& AArgs) {
        // The sender is the owner, and the argument holds the very exception passed in, as the
        // comparison of addresses shows.
        EXPECT_EQ(ASender, &Owner);
        EXPECT_EQ(AArgs.Exception(), &failure);
        AArgs.SetHandled(true);
      });
  EXPECT_TRUE(Server.RaiseUnhandledException(failure));
  Server.Events.UnhandledException.Remove(token);
  Server.Events.UnhandledException.Add([](void*, TzaDiveDizuUnhandledExceptionEventArgs& AArgs) {
    AArgs.SetHandled(true);
    throw EPlatformException(u"again");
  });
  // The handler sets the handled flag and then raises. The flag doesn't count in that case, and
  // the second exception must not escape from the call.
  EXPECT_FALSE(Server.RaiseUnhandledException(failure));
}

TEST_F(InnerDocumentServerTest, TheTemplateHoldsTheDefaultListsApartFromTheDocument) {
  TdxDocumentModel* model = Server.GetDocumentModelTemplate();
  ASSERT_NE(model, nullptr);
  EXPECT_NE(model, &Model());
  // The second call returns the same model, so the template is made once and kept. Its three lists
  // must not turn up in the document itself.
  EXPECT_EQ(Server.GetDocumentModelTemplate(), model);
  EXPECT_EQ(model->GetNumberingLists().Count(), 3);
  EXPECT_EQ(Model().GetNumberingLists().Count(), 0);
}

// The model belongs to the caller and is declared outside the block, so the server must neither
// free it nor leave handlers behind on it. The insertion after the block would run into such
// handlers.
TEST(InnerDocumentServerExistingModelTest, AModelHandedInIsUsedAndOutlivesTheServer) {
  TdxDocumentModel model;
  TTestInnerDocumentServerOwner owner;
  {
    TdxInnerDiveDizuDocumentServer server(&owner, &model);
    // The owner is told of its server before the initialization begins.
    owner.SetServer(&server);
    server.BeginInitialize();
    server.EndInitialize();
    EXPECT_EQ(server.GetDocumentModel(), &model);
    EXPECT_EQ(server.GetDpiX(), model.ScreenDpiX());
    server.SetText(u"kept");
  }
  model.GetPieceTable()->InsertText(0, u"still ");
  EXPECT_EQ(model.InternalAPI()->GetText(), u"still kept");
}
