/*
 * Checks pasting into a document, from clipboard bytes through a registered reader to the target
 * story. The tests register a fake RTF format whose importer records what it was given and then
 * builds content chosen by the test, so no RTF is parsed. A second command skips the reader and
 * pastes a model the test makes. The format registry is shared by the whole program, so whatever a
 * test registers must be removed again before its record goes away. The last tests leave pasting
 * aside and follow the notices a numbering list gets when a paragraph joins or leaves it.
 */
#include "model/zaDiveDizu.DocumentModel.Commands.Paste.h"

#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "model/zaDiveDizu.DocumentModel.History.Paragraph.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "support/TestPasteSource.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace velmo::test;
using H = TzaDiveDizuHeaderFooterType;

namespace {

// What the registered reader was given, and the content it makes.
struct TReaderRecord {
  // Called by the fake importer once it has recorded its input. Tests replace it to decide what
  // the paste brings in.
  std::function<void(TdxDocumentModel&)> Build = [](TdxDocumentModel& AModel) {
    AModel.GetPieceTable()->InsertPlainText(0, u"x");
  };
  int32_t Calls = 0;
  std::string Bytes;
  bool UpdateFields = false;
  // Shared ownership keeps the options readable after the command that made them is gone. Null if
  // the importer was given options of another type.
  std::shared_ptr<TdxRtfDocumentImporterOptions> Options;
  bool IntermediateModel = false;
  bool SectionsAllowed = false;
  bool HeadersFootersAllowed = false;
};

// Stands in for a real reader: it stores the stream and the state of the model it was given in the
// record, then fills that model through Build. The record is held by reference and must outlive
// the importer.
class TTestRtfImporter : public TdxDocumentModelImporter {
public:
  TTestRtfImporter(TdxCustomDocumentModel* AModel, std::shared_ptr<IdxImporterOptions> AOptions, TReaderRecord& ARecord)
      : TdxDocumentModelImporter(AModel, std::move(AOptions)), FRecord(ARecord) {}
  [[noreturn]] void ThrowInvalidFile() override { throw EzaDiveDizuException(u"Invalid RTF file"); }

protected:
  void ImportCore(TdxStream& AStream) override {
    TdxDocumentModel& model = static_cast<TdxDocumentModel&>(*DocumentModel());
    const std::vector<uint8_t> bytes = AStream.ReadToEnd();
    ++FRecord.Calls;
    FRecord.Bytes.assign(bytes.begin(), bytes.end());
    FRecord.UpdateFields = UpdateFields();
    FRecord.Options = std::dynamic_pointer_cast<TdxRtfDocumentImporterOptions>(Options());
    FRecord.IntermediateModel = model.IntermediateModel();
    // The capabilities are read here, during the import, because they belong to the intermediate
    // model and not to the target.
    FRecord.SectionsAllowed = model.GetDocumentCapabilities()->SectionsAllowed();
    FRecord.HeadersFootersAllowed = model.GetDocumentCapabilities()->HeadersFootersAllowed();
    FRecord.Build(model);
  }

private:
  TReaderRecord& FRecord;
};

// Hands the record on to each importer it creates. The registry owns this object, so the record
// must live until the format is unregistered.
class TTestRtfFormat : public TdxImportFileFormat {
public:
  explicit TTestRtfFormat(TReaderRecord& ARecord) : FRecord(ARecord) {}
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::Rtf; }
  std::unique_ptr<TdxDocumentModelImporter> GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                        std::shared_ptr<IdxImporterOptions> AOptions) override {
    return std::make_unique<TTestRtfImporter>(ADocumentModel, std::move(AOptions), FRecord);
  }

private:
  TReaderRecord& FRecord;
};

// Pastes a model the test builds, and opens the decisions to the test.
class TModelPasteCommand : public TdxPieceTablePasteContentConvertedToDocumentModelCommandBase {
public:
  // AMake may be left out when a test calls the decision methods directly. Execute needs it, as
  // calling an empty std::function throws.
  TModelPasteCommand(TdxPieceTable* APieceTable, std::function<std::unique_ptr<TdxDocumentModel>()> AMake = nullptr)
      : TdxPieceTablePasteContentConvertedToDocumentModelCommandBase(APieceTable), FMake(std::move(AMake)) {}
  TzaDiveDizuDocumentFormat GetFormat() const override { return TzaDiveDizuDocumentFormat::Undefined; }
  // Lets Execute go ahead although no paste source is set.
  bool IsDataAvailable() const override { return true; }
  using TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::SetSuppressStoreImageSize;
  using TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::SuppressCopySectionProperties;

protected:
  // Ignores the string argument: a new model comes from the test's function at each call.
  std::unique_ptr<TdxDocumentModel> CreateSourceDocumentModel(const TdxString&) override { return FMake(); }

private:
  std::function<std::unique_ptr<TdxDocumentModel>()> FMake;
};

// Adds a new image to the model's own cache, so the reference belongs with that model.
// ASuppressStore marks the pictures that later take their size from the list beside the RTF.
TdxOfficeImageReference Picture(TdxDocumentModel& AModel, int32_t ACrc32, bool ASuppressStore) {
  auto image = std::make_unique<TdxOfficeImage>();
  image->SetSuppressStore(ASuppressStore);
  return TdxOfficeImageReference(&AModel.ImageCache(), AModel.ImageCache().AddImage(std::move(image), ACrc32));
}

// Returns the inline pictures in story order. The pointers are not owned and hold good while the
// story keeps those runs.
std::vector<TdxInlinePictureRun*> PicturesOf(const TdxPieceTable& AStory) {
  std::vector<TdxInlinePictureRun*> result;
  for (int32_t i = 0; i < AStory.GetRuns()->GetCount(); ++i)
    if (auto* picture = dynamic_cast<TdxInlinePictureRun*>(AStory.GetRuns()->GetItem(i))) result.push_back(picture);
  return result;
}

class Paste : public ::testing::Test {
protected:
  void SetUp() override {
    // Gives "ab\rcd\r": the second paragraph starts at 3, and 4 lies between "c" and "d".
    Story().InsertPlainText(0, u"ab\rcd");
    TdxImportFileFormats::RegisterFileFormat(std::make_unique<TTestRtfFormat>(Reader));
  }
  // The registered format refers to Reader, which dies with the fixture. Since the first
  // registration of a format wins, one left behind would also take the pastes of the next test.
  void TearDown() override { TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Rtf); }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // AItems maps a clipboard format name to its bytes. Without AStory the paste goes to the main
  // story.
  void PasteRtf(std::map<TdxString, std::string> AItems, TdxPieceTable* AStory = nullptr) {
    TdxPieceTablePasteRtfTextCommand command(AStory ? AStory : &Story());
    command.SetPasteSource(std::make_shared<TTestPasteSource>(std::move(AItems)));
    command.Execute();
  }

  TReaderRecord Reader;
  TdxDocumentModel Model;
};

// A floating picture anchored in an otherwise empty model, at offset (100, 200).
std::unique_ptr<TdxDocumentModel> FloatingPicture() {
  auto model = std::make_unique<TdxDocumentModel>();
  TdxFloatingObjectAnchorRun& anchor = *model->GetPieceTable()->InsertFloatingObjectAnchor(0);
  TdxOfficeImageReference picture = Picture(*model, 1, false);
  anchor.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(anchor, picture));
  anchor.GetFloatingObjectProperties().SetOffset(TdxPoint{100, 200});
  anchor.GetFloatingObjectProperties().SetZOrder(5);
  return model;
}

TEST_F(Paste, AFloatingPicturePastedTwiceAtAParagraphStartMovesClearOfTheFirst) {
  Model.GetSelection()->SetInterval(4, 4);  // inside "cd"
  for (int i = 0; i < 2; ++i) {
    TModelPasteCommand command(&Story(), FloatingPicture);
    // Sends the anchor to the start of the paragraph, position 3, instead of the selection at 4.
    command.FForceInsertFloatingObjectAtParagraphStart = true;
    command.Execute();
  }
  // The literal is split before "cd" because a hex escape takes all the hex digits that follow,
  // and c and d are hex digits.
  EXPECT_EQ(StoryText(Story()), u"ab\r\x0008\x0008" u"cd\r");
  // Both pictures went in at position 3, so the later one stands before the earlier: runs 2 and 3
  // after "ab" and its mark.
  const auto& second = dynamic_cast<TdxFloatingObjectAnchorRun&>(*Story().GetRuns()->GetItem(2));
  const auto& first = dynamic_cast<TdxFloatingObjectAnchorRun&>(*Story().GetRuns()->GetItem(3));
  EXPECT_EQ(first.GetFloatingObjectProperties().GetOffset(), (TdxPoint{100, 200}));
  // 50 documents are 240 twips.
  EXPECT_EQ(second.GetFloatingObjectProperties().GetOffset(), (TdxPoint{340, 440}));
  // The source asks for 5 both times; the second picture is raised by one above the first it would
  // otherwise tie with.
  EXPECT_EQ(second.GetFloatingObjectProperties().GetZOrder(), first.GetFloatingObjectProperties().GetZOrder() + 1);
}

TEST_F(Paste, WithoutTheFlagAFloatingPictureGoesToTheSelection) {
  Model.GetSelection()->SetInterval(4, 4);
  TModelPasteCommand(&Story(), FloatingPicture).Execute();
  // Position 4 is between "c" and "d", so the anchor splits the word.
  EXPECT_EQ(StoryText(Story()), u"ab\rc\x0008" u"d\r");
}

// Pasted text keeps the kind of its fonts: the source's font table entries the target
// lacks join the target's table, whose own entries stay.
TEST_F(Paste, TheSourcesFontTableEntriesJoinTheTargets) {
  const TdxDocumentFont own{u"Shared", {}, TdxFontFamilyKind::Roman};
  FindDocumentFontTable(Model)->Add(own);
  TModelPasteCommand(&Story(), [] {
    auto model = std::make_unique<TdxDocumentModel>();
    model->GetPieceTable()->InsertPlainText(0, u"Seats");
    FindDocumentFontTable(*model)->Add({u"TradeGothic", {}, TdxFontFamilyKind::Swiss});
    FindDocumentFontTable(*model)->Add({u"Shared", {}, TdxFontFamilyKind::Swiss});
    return model;
  }).Execute();
  const TdxDocumentFontTable& fonts = *FindDocumentFontTable(Model);
  ASSERT_EQ(fonts.Fonts().size(), 2u);
  // Both documents know this name, with different families. The target's entry wins, so the size
  // is 2 and not 3.
  EXPECT_EQ(*fonts.Find(u"Shared"), own);
  EXPECT_EQ(fonts.Find(u"TradeGothic")->Family, TdxFontFamilyKind::Swiss);
}

TEST_F(Paste, PictureSizesBesideTheRtfGoToTheUnstoredPicturesInOrder) {
  Reader.Build = [](TdxDocumentModel& AModel) {
    TdxPieceTable& story = *AModel.GetPieceTable();
    // Each picture goes in at position 0, before the earlier ones, so the story ends up in the
    // order 1, 2, 3: unstored, stored, unstored.
    for (const auto& [crc, suppressed] : {std::pair{3, true}, std::pair{2, false}, std::pair{1, true}}) {
      TdxOfficeImageReference picture = Picture(AModel, crc, suppressed);
      story.InsertInlinePicture(0, picture, 100, 100);
    }
  };
  PasteRtf({{u"Rich Text Format", "{\\rtf1}"}, {u"SuppressStoreImageSize", " 50 , 60; x7"}});
  const std::vector<TdxInlinePictureRun*> pictures = PicturesOf(Story());
  ASSERT_EQ(pictures.size(), 3u);
  // The list is read in pairs split at commas and semicolons. The first unstored picture gets 50
  // and 60; the stored one is passed over without using up a pair; the last gets 1 because "x7" is
  // no integer, and 1 because no value is left.
  const std::vector<std::pair<float, float>> expected = {{50, 60}, {100, 100}, {1, 1}};
  for (size_t i = 0; i < pictures.size(); ++i)
    EXPECT_EQ((std::pair{pictures[i]->GetScaleX(), pictures[i]->GetScaleY()}), expected[i]) << i;
}

TEST(PasteSizes, EachValueIsAnIntegerOrOne) {
  const struct {
    const char16_t* Sizes;
    float X, Y;
  } cases[] = {
      {u"", 100, 100},     {u"50,60", 50, 60},   {u" 7 ; 8 ", 7, 8}, {u"1.5,abc", 1, 1},
      {u"40", 40, 1},      {u",9", 1, 9},        {u"+3;-2", 3, -2},  {u"99999999999,5", 1, 5},
  };
  for (const auto& c : cases) {
    TdxDocumentModel target;
    TdxDocumentModel source;
    TdxOfficeImageReference picture = Picture(source, 1, true);
    TdxInlinePictureRun& run = *source.GetPieceTable()->InsertInlinePicture(0, picture, 100, 100);
    // Called directly without executing a paste, so the scales are read from the source picture
    // itself.
    TModelPasteCommand(target.GetPieceTable()).SetSuppressStoreImageSize(source, c.Sizes);
    EXPECT_EQ((std::pair{run.GetScaleX(), run.GetScaleY()}), (std::pair{c.X, c.Y})) << TdxString(c.Sizes).size();
  }
}

TEST(PasteSections, OnlyContentEndingInAnEmptyParagraphBringsItsSectionSettings) {
  const struct {
    const char16_t* Text;
    bool Maintain;
    bool Suppress;
  } cases[] = {
      {u"x", false, true}, {u"x\r", false, false}, {u"", false, false}, {u"x\r", true, true},
  };
  for (const auto& c : cases) {
    TdxDocumentModel target;
    target.CopyPasteOptions().SetMaintainDocumentSectionSettings(c.Maintain);
    TdxDocumentModel source;
    if (*c.Text) source.GetPieceTable()->InsertPlainText(0, c.Text);
    EXPECT_EQ(TModelPasteCommand(target.GetPieceTable()).SuppressCopySectionProperties(source), c.Suppress)
        << TdxString(c.Text).size();
  }
}

TEST_F(Paste, ALastParagraphHoldingTextBringsNoSectionSettings) {
  // Read before the paste as the value to compare with; the source gets a margin 500 larger, so a
  // copied setting would show.
  const int32_t left = Model.GetSections()->First()->Margins().GetLeft();
  Reader.Build = [&](TdxDocumentModel& AModel) {
    AModel.GetPieceTable()->InsertPlainText(0, u"x");
    AModel.BeginUpdate();
    AModel.GetSections()->First()->Margins().SetLeft(left + 500);
    AModel.EndUpdate();
  };
  PasteRtf({{u"Rich Text Format", "{\\rtf1 x}"}});
  EXPECT_EQ(StoryText(Story()), u"ab\rcdx\r");
  EXPECT_EQ(Model.GetSections()->First()->Margins().GetLeft(), left);
}

TEST_F(Paste, EmptyClipboardContentPastesNothing) {
  const int32_t steps = Model.History()->GetCount();
  for (const auto& items : {std::map<TdxString, std::string>{}, {{u"Rich Text Format", ""}}}) {
    PasteRtf(items);
    EXPECT_EQ(StoryText(Story()), u"ab\rcd\r");
  }
  // This command never gets a paste source, so it has no data and Execute returns without calling
  // the reader.
  TdxPieceTablePasteRtfTextCommand unset(&Story());
  EXPECT_FALSE(unset.IsDataAvailable());
  unset.Execute();
  EXPECT_EQ(Reader.Calls, 0);
  // Equal counts show that a paste without content leaves no empty undo step behind.
  EXPECT_EQ(Model.History()->GetCount(), steps);
}

TEST_F(Paste, TheIntermediateModelOfAHeaderHasNoSectionsAndNoHeaders) {
  TdxPieceTable& header = static_cast<TdxPieceTable&>(*Model.GetHeaders().Add(Model, H::Odd)->PieceTable());
  // The first section must refer to the header, and the header must be the active story, before
  // anything is pasted into it.
  Model.GetSections()->First()->Headers().SetObjectIndex(H::Odd, 0);
  Model.SetActivePieceTable(&header, Model.GetSections()->First());
  PasteRtf({{u"Rich Text Format", "{\\rtf1 x}"}}, &header);
  EXPECT_TRUE(Reader.IntermediateModel);
  EXPECT_FALSE(Reader.SectionsAllowed);
  EXPECT_FALSE(Reader.HeadersFootersAllowed);
  EXPECT_EQ(StoryText(header), u"x\r");

  // Back in the main story the same paste allows both. The record holds the values of the latest
  // call, so these checks do not see the header's.
  Model.SetActivePieceTable(&Story());
  PasteRtf({{u"Rich Text Format", "{\\rtf1 x}"}});
  EXPECT_TRUE(Reader.SectionsAllowed);
  EXPECT_TRUE(Reader.HeadersFootersAllowed);
}

TEST_F(Paste, TheReaderGetsThePasteOptionsOfTheTarget) {
  Model.FieldOptions().SetUpdateFieldsOnPaste(false);
  Model.BehaviorOptions().SetPasteSingleCellAsText(true);
  Model.BehaviorOptions().SetPasteLineBreakSubstitution(TdxLineBreakSubstitute::Space);
  TdxPieceTablePasteRtfTextCommand command(&Story());
  EXPECT_EQ(command.GetFormat(), TzaDiveDizuDocumentFormat::Rtf);
  // The PasteFromIE flag follows from the msSourceUrl entry being there beside the RTF.
  command.SetPasteSource(std::make_shared<TTestPasteSource>(
      std::map<TdxString, std::string>{{u"Rich Text Format", "{\\rtf1 x}"}, {u"msSourceUrl", "https://a.example/"}}));
  EXPECT_TRUE(command.IsDataAvailable());
  command.Execute();
  EXPECT_EQ(Reader.Bytes, "{\\rtf1 x}");
  EXPECT_FALSE(Reader.UpdateFields);
  // Fails if the options were missing or of another type, before they are dereferenced below.
  ASSERT_TRUE(Reader.Options);
  EXPECT_TRUE(Reader.Options->SuppressLastParagraphDelete());
  EXPECT_TRUE(Reader.Options->CopySingleCellAsText());
  EXPECT_EQ(Reader.Options->LineBreakSubstitute(), TdxLineBreakSubstitute::Space);
  EXPECT_TRUE(Reader.Options->PasteFromIE());
  EXPECT_TRUE(command.PasteFromIE());

  PasteRtf({{u"Rich Text Format", "{\\rtf1 x}"}});
  // Reader.Options now holds the options of the second paste, which had no msSourceUrl entry.
  EXPECT_FALSE(Reader.Options->PasteFromIE());
}

TEST_F(Paste, WithoutAnRtfReaderThePasteFailsAndChangesNothing) {
  // TearDown unregisters the format once more; a call with nothing left to remove is allowed.
  TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Rtf);
  EXPECT_FALSE(TdxImportFileFormats::IsFormatSupported(TzaDiveDizuDocumentFormat::Rtf));
  EXPECT_EQ(MessageOf([&] { PasteRtf({{u"Rich Text Format", "{\\rtf1 x}"}}); }), u"File format is not supported");
  EXPECT_EQ(StoryText(Story()), u"ab\rcd\r");
  // The exception must not leave the model inside an open update, which would hold back the later
  // ones.
  EXPECT_FALSE(Model.GetIsUpdateLocked());
}

TEST(ImportFileFormats, TheFirstRegistrationOfAFormatWins) {
  // The registry ends up with references to these two locals, so the test has to unregister before
  // it returns. It uses no fixture because Paste registers a format of its own, which would win
  // over both.
  TReaderRecord first;
  TReaderRecord second;
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TTestRtfFormat>(first));
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TTestRtfFormat>(second));
  TdxDocumentModel model;
  TdxPieceTablePasteRtfTextCommand command(model.GetPieceTable());
  command.SetPasteSource(
      std::make_shared<TTestPasteSource>(std::map<TdxString, std::string>{{u"Rich Text Format", "{\\rtf1}"}}));
  command.Execute();
  EXPECT_EQ(first.Calls, 1);
  EXPECT_EQ(second.Calls, 0);
  TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Rtf);
  TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Rtf);
  // After both calls no importer is found, so neither registration outlives the test.
  EXPECT_EQ(TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::Rtf, &model, nullptr), nullptr);
}

// The lists a full document tells of paragraphs joining or leaving them, logged.
class TListLoggingModel : public TdxDocumentModel {
public:
  void NotifyNumberingListParagraphAdded(int32_t AIndex) override {
    // A negative index names no list and is not logged, but it is still passed on to the base
    // class.
    if (AIndex >= 0) Log.push_back("added " + std::to_string(AIndex));
    TdxDocumentModel::NotifyNumberingListParagraphAdded(AIndex);
  }
  void NotifyNumberingListParagraphRemoved(int32_t AIndex) override {
    if (AIndex >= 0) Log.push_back("removed " + std::to_string(AIndex));
    TdxDocumentModel::NotifyNumberingListParagraphRemoved(AIndex);
  }
  std::vector<std::string> Log;
};

class ListMembership : public ::testing::Test {
protected:
  void SetUp() override {
    // The lists must exist before the tests refer to list 1 by index.
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
    Story().InsertPlainText(0, u"a");
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxSimpleParagraph& Paragraph() { return *Story().GetParagraphs()->First(); }
  // Notifications of AAction alone.
  std::vector<std::string> LogOf(const std::function<void()>& AAction) {
    // Cleared first, so that notices from the set-up or from earlier steps do not count.
    Model.Log.clear();
    AAction();
    return Model.Log;
  }

  TListLoggingModel Model;
};

TEST_F(ListMembership, RemovingAStyleNumberedParagraphOverridesTheStyleSilently) {
  // The number comes from the style here; the paragraph's own index stays at -1, which means it
  // inherits.
  Model.GetParagraphStyles()->DefaultItem()->SetNumberingListIndex(1);
  EXPECT_EQ(LogOf([&] { Story().RemoveParagraphFromList(0); }), std::vector<std::string>{});
  // An own index of -2 overrides the style with no list. With -1 the paragraph would take list 1
  // from its style again. The list is not told, since the paragraph never joined it by itself.
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), -2);
  EXPECT_EQ(LogOf([&] { Model.Undo(); }), std::vector<std::string>{});
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(Paragraph().GetNumberingListIndex(), 1);
}

TEST_F(ListMembership, RemovingAParagraphOfItsOwnListTellsTheList) {
  // Puts paragraph 0 in list 1 at level 2.
  EXPECT_EQ(LogOf([&] { Story().AddParagraphToList(0, 1, 2); }), std::vector<std::string>{"added 1"});
  EXPECT_EQ(LogOf([&] { Story().RemoveParagraphFromList(0); }), std::vector<std::string>{"removed 1"});
  // No style gives a number here, so plain -1 is enough and the override -2 is not needed.
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), -1);
  // Undoing the removal counts as joining again, so the list is told, and both the index 1 and the
  // level 2 come back.
  EXPECT_EQ(LogOf([&] { Model.Undo(); }), std::vector<std::string>{"added 1"});
  EXPECT_EQ(Paragraph().GetOwnNumberingListIndex(), 1);
  EXPECT_EQ(Paragraph().GetOwnListLevelIndex(), 2);
}

}  // namespace
