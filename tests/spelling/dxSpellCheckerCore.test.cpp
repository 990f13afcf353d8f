/*
 * Exercises the small building blocks of the spell checker: text positions, word extraction,
 * replacement lists, the conversion of auto-correct data, the current spell checker instance and
 * the registry of edit adapters. The position, controller and list tests work on local objects and
 * need no set-up. The instance and adapter tests change static state that outlives them, so both
 * take back what they registered and check that the count has returned to zero. Stub classes
 * answer with fixed values, which leaves the class under test as the source of the results.
 */
#include "spelling/dxSpellCheckerCore.h"

#include <gtest/gtest.h>

namespace {

using TPositions = TdxSpellCheckerPositions;

IdxSpellCheckerPositionPtr At(int32_t AValue) { return TdxSpellCheckerIntegerPosition::Create(AValue); }

// Arithmetic gives a new position and leaves its operand alone: after 5 + 2 = 7, 5 - 7 = -2 and a
// step each way, five must still read 5. Code that keeps a shared pointer to a position relies on
// this.
TEST(SpellCheckerPositions, IntegerPositionsAreImmutableValues) {
  const auto five = At(5);
  EXPECT_EQ(five->Add(At(2))->ToInteger(), 7);
  EXPECT_EQ(five->Subtract(At(7))->ToInteger(), -2);
  EXPECT_EQ(five->MoveForward()->ToInteger(), 6);
  EXPECT_EQ(five->MoveBackward()->ToInteger(), 4);
  EXPECT_EQ(five->ToInteger(), 5);
  EXPECT_LT(five->Compare(At(6)), 0);
  EXPECT_TRUE(five->Equals(At(5).get()));
  EXPECT_FALSE(five->Equals(At(4).get()));
  // The downcast holds because At creates integer positions; on another position class it would be
  // undefined behaviour.
  const auto& typed = static_cast<const TdxSpellCheckerIntegerPosition&>(*five);
  EXPECT_TRUE(typed.GetZero()->ToInteger() == 0);
  EXPECT_TRUE(typed.IsPositive());
  // The temporary from At(-1) lives until the end of the full expression, so the reference is
  // still valid when IsNegative runs.
  EXPECT_TRUE(static_cast<const TdxSpellCheckerIntegerPosition&>(*At(-1)).IsNegative());
  EXPECT_EQ(typed.GetHashCode(), 5);
}

// The static comparisons accept null on either side. Two nulls are equal, and a null sorts before
// position 3, so callers can compare a position that has not been set yet.
TEST(SpellCheckerPositions, NullPositionsCompare) {
  EXPECT_EQ(TPositions::Compare(nullptr, nullptr), 0);
  EXPECT_TRUE(TPositions::IsLessOrEqual(nullptr, nullptr));
  EXPECT_FALSE(TPositions::IsLess(nullptr, nullptr));
  EXPECT_TRUE(TPositions::IsGreater(At(3), nullptr));
  EXPECT_TRUE(TPositions::IsLess(nullptr, At(3)));
  EXPECT_TRUE(TPositions::IsGreaterOrEqual(At(3), At(3)));
}

// Supplies the overrides a controller needs while adding no word logic: boundary queries return
// the position they were given and GetNextWord reports no further word. GetWord and
// IsRangeEditable are left to the base class, which is what the tests call.
class TTestController : public TdxSpellCheckCustomSimpleTextController {
public:
  using TdxSpellCheckCustomSimpleTextController::TdxSpellCheckCustomSimpleTextController;
  bool GetNextWord(IdxSpellCheckerPositionPtr&, IdxSpellCheckerPositionPtr&) override { return false; }
  IdxSpellCheckerPositionPtr GetSentenceFinishPosition(const IdxSpellCheckerPositionPtr& P) override { return P; }
  IdxSpellCheckerPositionPtr GetSentenceStartPosition(const IdxSpellCheckerPositionPtr& P) override { return P; }
  IdxSpellCheckerPositionPtr GetWordFinishPosition(const IdxSpellCheckerPositionPtr& P) override { return P; }
  IdxSpellCheckerPositionPtr GetWordStartPosition(const IdxSpellCheckerPositionPtr& P) override { return P; }
};

TEST(SpellCheckerController, GetWordReadsBetweenDecodablePositions) {
  TTestController controller(u"žluťoučký kůň");
  // The finish is exclusive. The text has 13 UTF-16 units with the space at index 9, so 10 to 13
  // covers the last three letters.
  EXPECT_EQ(controller.GetWord(At(10), At(13)), u"kůň");
  // A null start reads from the beginning of the text, here units 0 to 3.
  EXPECT_EQ(controller.GetWord(nullptr, At(4)), u"žluť");
  // A negative start yields an empty word; it is not clamped to 0, which would have returned three
  // letters.
  EXPECT_EQ(controller.GetWord(At(-2), At(3)), u"");
  EXPECT_EQ(controller.GetWord(At(5), At(3)), u"");
  EXPECT_TRUE(controller.IsRangeEditable(At(0), At(1)));
}

// The constructor argument decides whether duplicates are kept. With false, the text is a
// case-insensitive key and a later Add replaces the earlier entry: "Teh" overwrites "teh", so
// three calls leave two items.
TEST(SpellCheckerReplacements, WithoutDuplicatesTheListIsAnOrderedDictionary) {
  TdxSpellCheckerReplacementList list(false);
  list.Add(u"teh", u"the");
  list.Add(u"Teh", u"THE");
  list.Add(u"adn", u"and");
  ASSERT_EQ(list.Count(), 2);
  // "adn" was added last but comes first, since the list is kept in text order and not in the
  // order of the calls.
  EXPECT_EQ(list.Items(0)->Text(), u"adn");
  ASSERT_NE(list.FindReplacement(u"TEH"), nullptr);
  EXPECT_EQ(list.FindReplacement(u"TEH")->Replacement(), u"THE");
  EXPECT_EQ(list.FindReplacement(u"xyz"), nullptr);

  // With true, equal entries stay side by side, as a log of repeated replacements needs.
  TdxSpellCheckerReplacementList log(true);
  log.Add(u"teh", u"the");
  log.Add(u"teh", u"the");
  EXPECT_EQ(log.Count(), 2);
}

// Converting a range to word info and back must give an equal range. Word receives the replacement
// "the" and not the "teh" held by the controller. As the word starts at 0, its finish position and
// its length are both 3.
TEST(SpellCheckerAutoCorrect, WordInfoAndRangeConvertBothWays) {
  TTestController controller(u"teh cat");
  const TdxSpellCheckerAutoCorrectWordRange range{u"the", 0, 3, 4};
  TdxSpellCheckerAutoCorrectWordInfo info = TdxSpellCheckerAutoCorrectWordInfo::Create(range, controller);
  EXPECT_EQ(info.Word, u"the");
  EXPECT_EQ(info.WordPositionFinish->ToInteger(), 3);
  EXPECT_EQ(info.ToWordRange(), range);
  info.Reset();
  EXPECT_EQ(info.WordPositionStart, nullptr);
  EXPECT_EQ(info.CursorLogPosition, 0);
}

// Records most calls as words in one string, so a single comparison checks both which calls
// arrived and in what order. QueryPopup answers true to make a forwarded popup distinguishable
// from the false given when nothing is registered.
class TFakeSpellChecker : public IdxUnknown, public IdxSpellChecker {
public:
  void CheckFinish() override { Calls += "finish "; }
  void CheckStart(IdxUnknown*) override { Calls += "start "; }
  void DrawMisspellings(IdxUnknown*, IdxUnknown*) override { Calls += "draw "; }
  bool IsSpellCheckerDialogControl(uintptr_t) override { return false; }
  void KeyPress(char16_t) override {}
  void LayoutChanged(IdxUnknown*) override { Calls += "layout "; }
  bool QueryPopup(IdxUnknown*, const TdxSpellCheckerPoint&) override { return true; }
  void SelectionChanged(IdxUnknown*) override { Calls += "selection "; }
  void TextChanged(IdxUnknown*) override { Calls += "text "; }
  void Undo() override { Calls += "undo "; }
  std::string Calls;
};

TEST(SpellCheckerInstance, ForwardsOnlyToARegisteredSpellChecker) {
  // Without an instance the static calls must do nothing, even with null arguments, and the popup
  // hook reports false.
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker(), nullptr);
  TdxSpellCheckerInstance::CheckStart(nullptr);
  TdxSpellCheckerInstance::TextChanged(nullptr);
  EXPECT_FALSE(dxSpellCheckerContextPopupHook(nullptr, nullptr, {}));

  TFakeSpellChecker spellChecker;
  std::vector<void*> heard;
  // The lambda holds a reference to the local vector, so it has to be unregistered before the test
  // returns.
  const auto listener = TdxSpellCheckerInstance::RegisterListener([&](void* ASender) { heard.push_back(ASender); });
  TdxSpellCheckerInstance::SetInstance(&spellChecker);
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker(), &spellChecker);
  // The fake implements IdxSpellChecker alone, so asking for the later interface gives null even
  // though an instance is set.
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker3(), nullptr);
  TdxSpellCheckerInstance::CheckStart(nullptr);
  TdxSpellCheckerInstance::TextChanged(nullptr);
  TdxSpellCheckerInstance::Undo();
  EXPECT_TRUE(dxSpellCheckerContextPopupHook(nullptr, nullptr, {}));
  EXPECT_EQ(spellChecker.Calls, "start text undo ");

  // Clearing the instance matters because spellChecker is a local object and the static pointer
  // would otherwise outlive it. Listeners hear this change too, with a null sender as the second
  // entry.
  TdxSpellCheckerInstance::SetInstance(nullptr);
  EXPECT_EQ(TdxSpellCheckerInstance::ISpellChecker(), nullptr);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1], nullptr);
  TdxSpellCheckerInstance::UnregisterListener(listener);
  EXPECT_EQ(TdxSpellCheckerInstance::ListenerCount(), 0);
}

class TEdit : public IdxUnknown {};
class TMemo : public TEdit {};
class TRichMemo : public TMemo {};
// Derives from a registered class but has no window handle, which must be enough to make it
// unsupported.
class THiddenEdit : public TEdit, public IdxSpellCheckerWindowedControl {
public:
  bool HandleAllocated() const override { return false; }
  IdxUnknown* GetInnerEditorContainer() override { return nullptr; }
};
// The control itself can decline: SupportsSpelling returning false outweighs the adapter
// registered for TEdit.
class TNoSpellingEdit : public TEdit, public IdxSpellCheckerControl {
public:
  bool SupportsSpelling() override { return false; }
  void SetIsBarControl(bool) override {}
  void SetSelText(const std::u16string&) override {}
  void SetValue(const TdxVariant&) override {}
};

// Carries the name of the registration that made it, so a test can tell which creator was chosen.
// The other members are inert.
class TAdapterStub : public IdxSpellCheckerAdapter {
public:
  explicit TAdapterStub(std::string AKind) : Kind(std::move(AKind)) {}
  std::shared_ptr<IdxSpellCheckTextController> CreateController() override { return nullptr; }
  IdxUnknown* GetEdit() override { return nullptr; }
  uintptr_t GetEditorHandle() override { return 0; }
  bool GetHideSelection() override { return false; }
  bool GetReadOnly() override { return false; }
  void GetSelection(IdxSpellCheckerPositionPtr&, IdxSpellCheckerPositionPtr&) override {}
  void GetSpellingBounds(IdxSpellCheckerPositionPtr&, IdxSpellCheckerPositionPtr&) override {}
  void Post(bool) override {}
  void Replace(IdxSpellCheckerPositionPtr&, IdxSpellCheckerPositionPtr&, const std::u16string&,
               IdxSpellCheckerPositionPtr&, IdxSpellCheckerPositionPtr&) override {}
  void SetHideSelection(bool) override {}
  void SetSelection(const IdxSpellCheckerPositionPtr&, const IdxSpellCheckerPositionPtr&) override {}
  void UpdateController(IdxSpellCheckTextController&) override {}
  std::string Kind;
};

TdxSpellCheckerCreateAdapterProc Creator(std::string AKind) {
  return [AKind](IdxUnknown*) { return std::make_shared<TAdapterStub>(AKind); };
}

// Returns the Kind of the adapter created for the control, or "none" if creation fails. The
// static_cast relies on the registered creators coming from Creator.
std::string KindFor(IdxUnknown* AControl) {
  std::shared_ptr<IdxSpellCheckerAdapter> adapter;
  if (!TdxSpellCheckerAdapters::CreateAdapter(AControl, adapter)) return "none";
  return static_cast<TAdapterStub&>(*adapter).Kind;
}

TEST(SpellCheckerAdapters, TheNearestRegisteredAncestorCreatesTheAdapter) {
  // Registered out of order on purpose: the registry orders by derivation.
  TdxSpellCheckerAdapters::Register<TMemo>(Creator("memo"));
  TdxSpellCheckerAdapters::Register<TEdit>(Creator("edit"));
  TRichMemo rich;
  TMemo memo;
  TEdit edit;
  IdxUnknown other;
  // TRichMemo has no registration of its own. TMemo is one step up and TEdit two, so the nearer
  // "memo" wins.
  EXPECT_EQ(KindFor(&rich), "memo");
  EXPECT_EQ(KindFor(&memo), "memo");
  EXPECT_EQ(KindFor(&edit), "edit");
  EXPECT_EQ(KindFor(&other), "none");
  EXPECT_EQ(KindFor(nullptr), "none");

  THiddenEdit hidden;
  TNoSpellingEdit noSpelling;
  EXPECT_TRUE(TdxSpellCheckerAdapters::IsSupported(&rich));
  EXPECT_FALSE(TdxSpellCheckerAdapters::IsSupported(&hidden));
  EXPECT_FALSE(TdxSpellCheckerAdapters::IsSupported(&noSpelling));
  EXPECT_FALSE(TdxSpellCheckerAdapters::IsSupported(&other));

  TdxSpellCheckerAdapters::Unregister<TMemo>();
  // With the TMemo entry gone the same object falls back to its next registered ancestor.
  EXPECT_EQ(KindFor(&rich), "edit");
  TdxSpellCheckerAdapters::Unregister<TEdit>();
  EXPECT_EQ(TdxSpellCheckerAdapters::Count(), 0);
}

}  // namespace
