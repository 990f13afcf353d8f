/*
 * Checks the document-wide settings and the password holder against a small test model. The
 * fixture hooks two handlers onto the properties object: one sets the range a change is reported
 * for, the other counts background events. The effect of a setter is then read in up to four
 * places: the object's index, the model's history, the model's list of reported changes and the
 * event counter. Index 0 stands for the default record, so going back to it gives a fresh start.
 */
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"

#include "model/TestFullCacheSimpleDocumentModel.h"
#include "model/TestSimpleModelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using velmo::test::AllRunsEnd;
using velmo::test::AllRunsStart;
using velmo::test::TReportedChange;
using U = TdxUpdateDocVariablesBeforePrint;

constexpr uint32_t Pages = 0xD;  // Redraw, ResetAllPrimaryLayout, ResetSecondaryLayout

// The document's properties as the document model keeps them: on the main story,
// naming every run as changed, with a page-background handler that counts.
class DocumentProperties : public velmo::test::TSimpleModelTest<> {
protected:
  DocumentProperties() {
    // Without this handler the reported range would not be fixed by the test; with it, the
    // expected change can be written with the two constants.
    Properties->OnObtainAffectedRange().Add([](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) {
      E.SetStart(AllRunsStart);
      E.SetEnd(AllRunsEnd);
    });
    Properties->SetOnPageBackgroundChanged([this](void* ASender, TdxEventArgs* AArgs) {
      EXPECT_EQ(ASender, Properties.get());
      EXPECT_EQ(AArgs, nullptr);
      ++BackgroundChanges;
    });
  }
  int32_t HistoryCount() const { return Model.History()->GetCount(); }

  // Built by its initializer before the constructor body runs, which is why the body can already
  // attach handlers. Model belongs to the base class and so exists earlier still.
  std::unique_ptr<TdxDocumentProperties> Properties = std::make_unique<TdxDocumentProperties>(Model);
  int BackgroundChanges = 0;
};

TEST_F(DocumentProperties, ANewDocumentHasTheDefaults) {
  EXPECT_EQ(Properties->GetIndex(), 0);
  EXPECT_EQ(Properties->GetDefaultTabWidth(), 720);
  EXPECT_FALSE(Properties->GetHyphenateDocument());
  EXPECT_FALSE(Properties->GetDifferentOddAndEvenPages());
  EXPECT_EQ(Properties->GetPageBackColor(), 0u);
  EXPECT_FALSE(Properties->GetDisplayBackgroundShape());
  EXPECT_EQ(Properties->GetUpdateDocVariablesBeforePrint(), U::Auto);
  // A bare record differs from index 0 of the model: its tab width is 0, not 720. A caller that
  // fills a record by hand gets no defaults.
  const TdxDocumentInfo info;
  EXPECT_EQ(info.GetDefaultTabWidth(), 0) << "a new record is all zero";
}

TEST_F(DocumentProperties, EachSetterIsOneUndoStepWithItsActions) {
  const struct {
    const char* Name;
    std::function<void(TdxDocumentProperties&)> Set;
    uint32_t Actions;
  } table[] = {
      {"DefaultTabWidth", [](auto& P) { P.SetDefaultTabWidth(360); }, Pages},
      {"HyphenateDocument", [](auto& P) { P.SetHyphenateDocument(true); }, Pages},
      {"DifferentOddAndEvenPages", [](auto& P) { P.SetDifferentOddAndEvenPages(true); }, Pages},
      {"PageBackColor", [](auto& P) { P.SetPageBackColor(0xFF00FF00); }, Pages},
      {"DisplayBackgroundShape", [](auto& P) { P.SetDisplayBackgroundShape(true); }, Pages},
      {"UpdateDocVariablesBeforePrint", [](auto& P) { P.SetUpdateDocVariablesBeforePrint(U::Never); }, 0},
  };
  for (const auto& row : table) {
    Model.History()->Clear();
    Model.Reported.clear();
    // Puts the defaults back so that no row depends on the one before it. It must leave no trace
    // itself, since exactly one history item and one reported change are expected after the
    // setter.
    Properties->SetIndexInitial(0);
    row.Set(*Properties);
    EXPECT_NE(Properties->GetIndex(), 0) << row.Name;
    EXPECT_EQ(HistoryCount(), 1) << row.Name;
    EXPECT_EQ(Model.Reported, (std::vector{TReportedChange{TdxDocumentModelChangeActions::FromBits(row.Actions),
                                                           AllRunsStart, AllRunsEnd}}))
        << row.Name;
    row.Set(*Properties);
    EXPECT_EQ(HistoryCount(), 1) << row.Name << ": the current value records nothing";
  }
}

TEST_F(DocumentProperties, TheDocumentVariableCarriesAlwaysAndNeverOnly) {
  const struct {
    U Value;
    const char16_t* Text;
  } texts[] = {{U::Auto, u""}, {U::Always, u"always"}, {U::Never, u"never"}};
  for (const auto& row : texts) {
    Properties->SetUpdateDocVariablesBeforePrint(row.Value);
    EXPECT_EQ(Properties->GetUpdateFieldsBeforePrintDocVarValue(), row.Text);
  }
  const struct {
    const char16_t* Text;
    U Value;
  } reads[] = {{u"never", U::Never}, {u"always", U::Always}, {u"Always", U::Auto},
               {u"never", U::Never}, {u"", U::Auto},         {u"sometimes", U::Auto}};
  for (const auto& row : reads) {
    Properties->SetUpdateFieldsBeforePrintFromDocVar(row.Text);
    EXPECT_EQ(Properties->GetUpdateDocVariablesBeforePrint(), row.Value);
  }
}

TEST_F(DocumentProperties, ThePageBackgroundEventFollowsEveryIndexChange) {
  Properties->SetDefaultTabWidth(360);
  EXPECT_EQ(BackgroundChanges, 1);
  // Inside the batch the index is not yet swapped, so the counter stays at 1 over two setters.
  // EndUpdate applies both as one change, and Undo and Redo then each add one event, giving 2, 3
  // and 4.
  Properties->BeginUpdate();
  Properties->SetDisplayBackgroundShape(true);
  Properties->SetPageBackColor(0xFFFFFF00);
  EXPECT_EQ(BackgroundChanges, 1);
  Properties->EndUpdate();
  EXPECT_EQ(BackgroundChanges, 2) << "once for the batch";
  Model.Undo();
  EXPECT_EQ(BackgroundChanges, 3);
  Model.Redo();
  EXPECT_EQ(BackgroundChanges, 4);
  // 360 is still in force here: the batch did not touch the tab width, and Redo brought the batch
  // back.
  Properties->SetDefaultTabWidth(360);
  EXPECT_EQ(BackgroundChanges, 4) << "no index change, no event";
}

TEST_F(DocumentProperties, CopyFromAnotherObjectOrARecordIsOneChange) {
  TdxDocumentProperties other(Model);
  other.SetHyphenateDocument(true);
  Properties->CopyFrom(other);
  EXPECT_EQ(Properties->GetIndex(), other.GetIndex());
  TdxDocumentInfo info;
  info.SetDefaultTabWidth(100);
  // Copying a record replaces the whole of it, so the hyphenation taken from the other object is
  // lost again, as the record has it off.
  Properties->CopyFrom(info);
  EXPECT_EQ(Properties->GetDefaultTabWidth(), 100);
  EXPECT_FALSE(Properties->GetHyphenateDocument());
  // The other object works on the same model, so its setter counts too: one item for that and one
  // for each CopyFrom.
  EXPECT_EQ(HistoryCount(), 3);
}

TEST(DocumentEncryptionProperties, ANewObjectHasNoPasswordAndOneTry) {
  velmo::test::TTestSimpleDocumentModel model;
  TdxDocumentEncryptionProperties encryption(&model);
  EXPECT_EQ(encryption.Password(), u"");
  EXPECT_EQ(encryption.TryCount(), 1);
  EXPECT_EQ(encryption.Owner(), &model);
  EXPECT_FALSE(encryption.IsEncrypted());
  // A non-empty password is what turns the encrypted state on. It is no document edit, so the
  // history stays empty and Undo cannot take it back.
  encryption.SetPassword(u"heslo");
  EXPECT_TRUE(encryption.IsEncrypted());
  EXPECT_EQ(model.History()->GetCount(), 0);
}

}  // namespace
