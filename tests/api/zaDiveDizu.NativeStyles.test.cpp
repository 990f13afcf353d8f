/*
 * Checks paragraph, character and table styles as seen through the document's style collections. A
 * style starts as an unlisted object made by CreateNew, takes its settings, and joins the document
 * when it is passed to Add; later reads go through wrappers fetched from the collection. Tests
 * compare error messages, collection counts and the undo index to show that a refused change
 * leaves no trace. Others cover links between styles, parts of table styles created on demand, and
 * wrappers that outlive the content they were taken from.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeDocument.h"
#include "api/zaDiveDizu.NativeStyles.h"
#include "model/zaDiveDizu.DocumentModel.History.h"

#include <functional>

using namespace velmo::test;

namespace {

class NativeStyles : public TApiTest {
protected:
  TdxNativeDocument& Doc() {
    if (!FDoc) FDoc = TdxNativeDocument::Create(&FServer);
    return *FDoc;
  }
  // The name has to be set before Add, because the result is looked up by it. What is returned is
  // the collection's wrapper for the listed style and not the object from CreateNew.
  TdxApiRef<IzaDiveDizuParagraphStyle> AddParagraphStyle(const TdxString& AName) {
    auto styles = Doc().GetParagraphStyles();
    auto style = styles->CreateNew();
    style->SetName(AName);
    styles->Add(style.Get());
    return styles->GetItem(AName);
  }
  TdxApiRef<IzaDiveDizuCharacterStyle> AddCharacterStyle(const TdxString& AName) {
    auto styles = Doc().GetCharacterStyles();
    auto style = styles->CreateNew();
    style->SetName(AName);
    styles->Add(style.Get());
    return styles->GetItem(AName);
  }
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }
  // The message of what AAction raises; empty when it raises nothing.
  static std::u16string ErrorOf(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const EPlatformException& e) {
      return e.Message();
    }
    return {};
  }

  TdxReference<TdxNativeDocument> FDoc;
};

TEST_F(NativeStyles, TheDocumentHandsOutOneCollectionOfEachKind) {
  EXPECT_EQ(Doc().GetCharacterStyles().Get(), Doc().GetCharacterStyles().Get());
  EXPECT_EQ(Doc().GetParagraphStyles().Get(), Doc().GetParagraphStyles().Get());
  EXPECT_EQ(Doc().GetTableStyles().Get(), Doc().GetTableStyles().Get());
  // Ties the interface to the model: styles the model already lists are counted, not just those
  // added through the collection.
  EXPECT_EQ(Doc().GetParagraphStyles()->GetCount(), Model().GetParagraphStyles()->Count());
}

TEST_F(NativeStyles, ANameDifferingInCaseFindsNothing) {
  auto styles = Doc().GetParagraphStyles();
  AddParagraphStyle(u"Quote");
  ASSERT_TRUE(styles->GetItem(u"Quote"));
  EXPECT_EQ(styles->GetItem(u"Quote")->GetName(), u"Quote");
  EXPECT_FALSE(styles->GetItem(u"quote"));
  EXPECT_FALSE(styles->GetItem(u"QUOTE"));
}

TEST_F(NativeStyles, AddingAListedStyleValidatesAndChangesNothing) {
  auto styles = Doc().GetParagraphStyles();
  auto style = AddParagraphStyle(u"Listed");
  // An index the document has no list for, set behind the API's back.
  TdxNativeStyleCollections::GetInnerStyle(*style).SetNumberingListIndex(99);
  const int32_t count = styles->GetCount();
  const int32_t steps = UndoSteps();
  // The style carries a list index that Add would refuse on a new style, so the lack of an error
  // shows that a listed style is passed over before the check.
  EXPECT_EQ(ErrorOf([&] { styles->Add(style.Get()); }), u"");
  EXPECT_EQ(styles->GetCount(), count);
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(NativeStyles, ANewStyleKeepsItsSettingsWhenAddedInOneUndoStep) {
  auto styles = Doc().GetCharacterStyles();
  auto style = styles->CreateNew();
  style->SetName(u"Loud");
  style->SetBold(true);
  style->SetFontSize(14.0f);
  const int32_t count = styles->GetCount();
  // Until Add is called the style cannot be found by name, although it already has one.
  EXPECT_FALSE(styles->GetItem(u"Loud"));
  // Read after the settings were made, so the single step counted below belongs to Add alone.
  // Undoing that step takes the style out of the collection again.
  const int32_t steps = UndoSteps();
  styles->Add(style.Get());
  EXPECT_EQ(UndoSteps(), steps + 1);
  ASSERT_EQ(styles->GetCount(), count + 1);
  auto added = styles->GetItem(u"Loud");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->GetBold(), true);
  EXPECT_EQ(added->GetFontSize(), 14.0f);
  Model().History()->Undo();
  EXPECT_EQ(styles->GetCount(), count);
}

TEST_F(NativeStyles, ANewStyleNeverAddedIsFreedWithItsWrapper) {
  // LeakSanitizer reports the style if the wrapper did not own it.
  auto style = Doc().GetParagraphStyles()->CreateNew();
  style->SetName(u"Dropped");
  EXPECT_FALSE(Doc().GetParagraphStyles()->GetItem(u"Dropped"));
}

TEST_F(NativeStyles, ANewStyleIsCheckedForItsListOnlyWhenAdded) {
  auto styles = Doc().GetParagraphStyles();
  auto style = styles->CreateNew();
  style->SetName(u"Numbered");
  // Valid indexes end at one less than the count, so the count itself is the first index without a
  // list.
  const int32_t lists = Model().GetNumberingLists().Count();
  // An unlisted style accepts the index without complaint, whereas a listed one refuses it at
  // once, as RefusedChangesLeaveEverythingAsItWas shows.
  EXPECT_EQ(ErrorOf([&] { style->SetNumberingListIndex(lists); }), u"");
  const int32_t count = styles->GetCount();
  EXPECT_EQ(ErrorOf([&] { styles->Add(style.Get()); }), u"NumberingListIndex refers to a list that does not exist.");
  EXPECT_EQ(styles->GetCount(), count);
  // The refused style stays the wrapper's and can be mended and added.
  style->SetNumberingListIndex(-1);
  styles->Add(style.Get());
  EXPECT_EQ(styles->GetCount(), count + 1);
}

// Sets up one valid relation for each kind of refusal, then tries to break it. The same checks run
// after every case, so a refusal that damaged an unrelated relation is noticed as well.
TEST_F(NativeStyles, RefusedChangesLeaveEverythingAsItWas) {
  auto root = AddParagraphStyle(u"Root");
  auto child = AddParagraphStyle(u"Child");
  child->SetParent(root.Get());
  auto character = AddCharacterStyle(u"Char");
  auto linked = AddParagraphStyle(u"Linked");
  character->SetLinkedStyle(linked.Get());
  auto deleted = AddParagraphStyle(u"Gone");
  Doc().GetParagraphStyles()->Delete(deleted.Get());
  ASSERT_TRUE(deleted->GetIsDeleted());
  const int32_t lists = Model().GetNumberingLists().Count();
  // Gives the index a known value to compare with after the refused change.
  root->SetNumberingListIndex(-1);

  struct TCase {
    const char* Name;
    std::function<void()> Action;
    std::u16string Message;
  };
  const TCase cases[] = {
      {"circular parent", [&] { root->SetParent(child.Get()); },
       u"Error: invalid parent style assignment caused circular reference"},
      {"link to a deleted style", [&] { character->SetLinkedStyle(deleted.Get()); },
       u"Error: cannot link deleted style"},
      {"list index past the lists", [&] { root->SetNumberingListIndex(lists); },
       u"NumberingListIndex refers to a list that does not exist."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Read anew for each case, so that an unexpected step is reported under the case that caused
    // it.
    const int32_t steps = UndoSteps();
    EXPECT_EQ(ErrorOf(c.Action), c.Message);
    EXPECT_EQ(UndoSteps(), steps);
    EXPECT_FALSE(root->GetParent());
    EXPECT_EQ(child->GetParent()->GetName(), u"Root");
    // Stops the test here if the link is gone, because the next line dereferences it.
    ASSERT_TRUE(character->GetLinkedStyle());
    EXPECT_EQ(character->GetLinkedStyle()->GetName(), u"Linked");
    EXPECT_EQ(root->GetNumberingListIndex(), -1);
  }
}

TEST_F(NativeStyles, LinkingALinkedCharacterStyleUnlinksItFirst) {
  auto character = AddCharacterStyle(u"Char");
  auto first = AddParagraphStyle(u"First");
  auto second = AddParagraphStyle(u"Second");
  // A link works in both directions: set on the paragraph style, it can be read from the character
  // style too.
  first->SetLinkedStyle(character.Get());
  ASSERT_EQ(character->GetLinkedStyle()->GetName(), u"First");
  // The character style can have one partner only, so the old link to First has to be cleared on
  // both sides before Second is linked.
  character->SetLinkedStyle(second.Get());
  EXPECT_FALSE(first->GetLinkedStyle());
  ASSERT_TRUE(second->GetLinkedStyle());
  EXPECT_EQ(second->GetLinkedStyle()->GetName(), u"Char");
  EXPECT_EQ(character->GetLinkedStyle()->GetName(), u"Second");
  // Null removes the link, again on both sides.
  character->SetLinkedStyle(nullptr);
  EXPECT_FALSE(second->GetLinkedStyle());
}

TEST_F(NativeStyles, NextStyleAndListLevelReadBack) {
  auto style = AddParagraphStyle(u"Heading");
  auto body = AddParagraphStyle(u"Body");
  style->SetNextStyle(body.Get());
  style->SetListLevelIndex(3);
  EXPECT_EQ(style->GetNextStyle()->GetName(), u"Body");
  EXPECT_EQ(style->GetListLevelIndex(), 3);
  style->SetPrimary(true);
  EXPECT_TRUE(style->GetPrimary());
}

TEST_F(NativeStyles, AConditionalStyleIsEmptyUntilCreatedThenTheSameObject) {
  auto styles = Doc().GetTableStyles();
  auto style = styles->GetItem(0);
  ASSERT_TRUE(style);
  auto conditional = style->GetConditionalStyleProperties();
  // A wrapper hands out the same object each time, so callers can keep it or ask again.
  EXPECT_EQ(conditional.Get(), style->GetConditionalStyleProperties().Get());
  EXPECT_EQ(conditional->GetOwner(), style.Get());
  // Walks the types from 0 up to WholeTable, none of which has a conditional style until one is
  // created.
  for (int type = 0; type <= static_cast<int>(TzaDiveDizuConditionalTableStyleFormattingType::WholeTable); ++type)
    EXPECT_FALSE(conditional->GetItem(static_cast<TzaDiveDizuConditionalTableStyleFormattingType>(type))) << type;
  const auto firstRow = TzaDiveDizuConditionalTableStyleFormattingType::FirstRow;
  auto created = conditional->CreateConditionalStyle(firstRow);
  ASSERT_TRUE(created);
  EXPECT_EQ(conditional->GetItem(firstRow).Get(), created.Get());
  // Creating a type a second time returns the existing object and does not replace it, so its
  // settings are kept.
  EXPECT_EQ(conditional->CreateConditionalStyle(firstRow).Get(), created.Get());
  // Leaves a mark in the model that the second wrapper can be tested for below.
  created->GetCharacterProperties()->SetItalic(true);
  // A fresh wrapper of the same style starts empty again, over the same model part.
  auto again = styles->GetItem(0)->GetConditionalStyleProperties();
  EXPECT_FALSE(again->GetItem(firstRow));
  EXPECT_EQ(again->CreateConditionalStyle(firstRow)->GetCharacterProperties()->GetItalic(), true);
}

TEST_F(NativeStyles, WrappersKeptOverAContentReplacementRaise) {
  auto style = AddParagraphStyle(u"Old");
  // Taken from the style before the replacement, to show that objects derived from a style become
  // invalid along with it.
  auto properties = style->GetParagraphProperties();
  auto characterStyle = Doc().GetCharacterStyles()->GetItem(0);
  // Replaces the whole content, after which the wrappers taken above refer to styles that are
  // gone.
  Doc().SetRtfText(u"{\\rtf1 new}");
  const std::u16string deleted = u"Error: using deleted style";
  EXPECT_EQ(ErrorOf([&] { style->GetName(); }), deleted);
  EXPECT_EQ(ErrorOf([&] { properties->GetLeftIndent(); }), deleted);
  EXPECT_EQ(ErrorOf([&] { characterStyle->SetBold(true); }), deleted);
  // Fresh wrappers work on the new content.
  EXPECT_FALSE(Doc().GetCharacterStyles()->GetItem(0)->GetName().empty());
}

TEST_F(NativeStyles, ARangeReadsTheCommonCharacterStyleAndSetStyleDropsOwnFormatting) {
  Doc().InsertText(Doc().CreatePosition(0).Get(), u"aaabbb");
  auto style = AddCharacterStyle(u"Strong");
  style->SetBold(true);
  // Gives the first three characters formatting of their own, so that the later range from 0 to 6
  // spans two differently formatted halves.
  auto half = Doc().BeginUpdateCharacters(0, 3);
  half->SetItalic(true);
  Doc().EndUpdateCharacters(half.Get());

  auto all = Doc().BeginUpdateCharacters(0, 6);
  // The halves differ in italic but share a character style, so a common style is still reported.
  // It is the first one in the collection.
  ASSERT_TRUE(all->GetStyle());
  EXPECT_EQ(all->GetStyle()->GetName(), Doc().GetCharacterStyles()->GetItem(0)->GetName());
  // Read after the update has begun, so the one step expected below covers everything up to the
  // end of the update.
  const int32_t steps = UndoSteps();
  all->SetStyle(style.Get());
  Doc().EndUpdateCharacters(all.Get());
  // The update's one transaction holds the style as well.
  EXPECT_EQ(UndoSteps(), steps + 1);

  auto read = Doc().BeginUpdateCharacters(0, 6);
  ASSERT_TRUE(read->GetStyle());
  EXPECT_EQ(read->GetStyle()->GetName(), u"Strong");
  EXPECT_EQ(read->GetItalic(), std::nullopt);
  Doc().EndUpdateCharacters(read.Get());
}

TEST_F(NativeStyles, SetStyleRefusesAnEmptyStyleOrOneOfAnotherDocument) {
  Doc().InsertText(Doc().CreatePosition(0).Get(), u"abc");
  // The owner and the log are declared before the server because it is built on them and has to be
  // destroyed first.
  TTestInnerDocumentServerOwner otherOwner;
  std::vector<std::string> otherLog;
  TTestInnerDocumentServer otherServer(otherOwner, otherLog);
  auto other = TdxNativeDocument::Create(&otherServer);
  auto foreign = other->GetCharacterStyles()->GetItem(0);
  // Neither named nor added, which is why its refusal message below has an empty name between the
  // quotes.
  auto notAdded = Doc().GetCharacterStyles()->CreateNew();

  auto range = Doc().BeginUpdateCharacters(0, 3);
  // The three refusals happen while an update is open, and the index is compared before that
  // update ends.
  const int32_t steps = UndoSteps();
  const std::u16string foreignName = foreign->GetName();
  EXPECT_EQ(ErrorOf([&] { range->SetStyle(nullptr); }), u"'nil' is not a valid value for 'style'");
  EXPECT_EQ(ErrorOf([&] { range->SetStyle(foreign.Get()); }), u"'" + foreignName + u"' is not a valid value for 'style'");
  EXPECT_EQ(ErrorOf([&] { range->SetStyle(notAdded.Get()); }), u"'' is not a valid value for 'style'");
  EXPECT_EQ(UndoSteps(), steps);
  // The update is ended even though each change was refused, and the insert that follows shows
  // that the document accepts edits again.
  Doc().EndUpdateCharacters(range.Get());
  // The document is still editable after the refusals.
  Doc().InsertText(Doc().CreatePosition(0).Get(), u"x");
  EXPECT_EQ(Text(), u"xabc\r");
}

TEST_F(NativeStyles, ATableStyleObjectMakesNoModelPropertiesUntilAskedAndKeepsThem) {
  auto styles = Doc().GetTableStyles();
  auto style = styles->CreateNew();
  style->SetName(u"Grid");
  // Looks at the model directly, because asking the wrapper for the properties is the very thing
  // that creates them.
  const TdxTableStyle& model = TdxNativeStyleCollections::GetInnerStyle(*style);
  EXPECT_FALSE(model.HasTableProperties());
  EXPECT_FALSE(model.HasTableCellProperties());
  auto table = style->GetTableProperties();
  EXPECT_EQ(table.Get(), style->GetTableProperties().Get());
  EXPECT_TRUE(model.HasTableProperties());
  // Set before the style is added, so the last check shows that Add carries properties made on
  // demand into the listed style.
  style->GetTableCellProperties()->SetNoWrap(true);
  styles->Add(style.Get());
  EXPECT_EQ(styles->GetItem(u"Grid")->GetTableCellProperties()->GetNoWrap(), true);
}

}  // namespace
