/*
 * Holds the formatting behaviour of runs and paragraphs, the run kinds with their copying, and the
 * position where input goes. A run's own settings are merged with those of its character style and
 * paragraph, and the outcome is kept as an index into a cache of the document; a negative index
 * means it must be worked out again on the next read. Style setters add a history item inside an
 * update, while their Core counterparts write the field, drop the cached indices and report the
 * runs affected. Copying a cached index therefore has to come after any Core call that clears it.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"

#include <algorithm>
#include <array>
#include <typeinfo>

namespace {

// The cross-cast took a twentieth of a large document's layout: the last model's container is
// kept (with the model's type, since a later model may take the same address).
IdxStylesContainer& StylesOf(const TdxCustomPieceTable& APieceTable) {
  // The cache is per thread, so threads working on different models do not disturb one another.
  TdxCustomDocumentModel& model = *APieceTable.DocumentModel();
  thread_local const TdxCustomDocumentModel* lastModel = nullptr;
  thread_local const std::type_info* lastType = nullptr;
  thread_local IdxStylesContainer* container = nullptr;
  if (lastModel != &model || lastType != &typeid(model)) {
    // A model without the styles interface makes this cast throw std::bad_cast. The key is written
    // after the cast, so a failed one does not leave the new model paired with the old container.
    container = &dynamic_cast<IdxStylesContainer&>(model);
    lastModel = &model;
    lastType = &typeid(model);
  }
  return *container;
}

}  // namespace

// ---- text run base ----

TdxTextRunBase::TdxTextRunBase(TdxParagraphBase* AParagraph, int32_t AStartIndex, int32_t ALength)
    : TdxRunBase(AParagraph, AStartIndex, ALength), FCharacterProperties(std::make_unique<TdxCharacterProperties>(*this)) {}

// Reading the merged formatting also fills the run's formatting index and row flags if they were
// not yet known.
int32_t TdxTextRunBase::CalculateFontIndexCore() {
  return CalcDocumentFontIndex(*GetPieceTable()->DocumentModel(), GetMergedCharacterFormatting());
}

// The row flags are derived from the merged formatting, so both are dropped together. The cast
// yields null for a run without a paragraph or with another paragraph kind, and then there are no
// boxes to tell.
void TdxTextRunBase::ResetCachedIndicesCore() {
  TdxRunBase::ResetCachedIndicesCore();
  FMergedCharacterFormattingCacheIndex = -1;
  FRowProcessingFlags = {};
  if (auto* paragraph = dynamic_cast<TdxSimpleParagraph*>(Paragraph())) paragraph->BoxCollection().RunFormattingChanged(this);
}

// Reads the merged formatting, so an underline that comes from a style sets the flag just as the
// run's own would. Underline and strikeout share one flag.
TdxRowProcessingFlags TdxTextRunBase::CalculateRowProcessingFlags() const {
  const TdxCharacterFormattingInfo& info = GetMergedCharacterFormatting();
  TdxRowProcessingFlags result;
  if (info.GetFontUnderlineType() != TzaDiveDizuUnderlineType::None ||
      info.GetFontStrikeoutType() != TzaDiveDizuStrikeoutType::None)
    result.Include(TdxRowProcessingFlag::ProcessCharacterLines);
  if (info.GetHidden()) result.Include(TdxRowProcessingFlag::ProcessHiddenText);
  // Both 0 and 0x00FFFFFF count as having no highlight.
  if (info.GetBackColor() != 0 && info.GetBackColor() != 0x00FFFFFF)
    result.Include(TdxRowProcessingFlag::ProcessTextHighlight);
  return result;
}

// The layout-dependent flag is left out of the copy, so a run does not gain it merely by taking
// over another's formatting.
void TdxTextRunBase::InheritRowProcessingFlags(const TdxTextRunBase& ARun) {
  FRowProcessingFlags = ARun.FRowProcessingFlags;
  FRowProcessingFlags.Exclude(TdxRowProcessingFlag::ProcessLayoutDependentText);
}

std::u16string TdxTextRunBase::GetText() const { return GetTextFast(GetSimplePieceTable()->TextBuffer()); }

// Both ends are offsets in the run and ATo is included: from 2 to 4 reads three characters.
std::u16string TdxTextRunBase::GetText(const TdxChunkedStringBuilder& ABuffer, int32_t AFrom, int32_t ATo) const {
  return ABuffer.ToString(StartIndex() + AFrom, ATo - AFrom + 1);
}

std::u16string TdxTextRunBase::GetNonEmptyText(const TdxChunkedStringBuilder& ABuffer) const {
  return ABuffer.ToString(StartIndex(), GetLength());
}

// An offset outside the run, or a run reaching past the end of the buffer, gives character 0
// instead of a read out of range.
char16_t TdxTextRunBase::GetNonEmptyChar(const TdxChunkedStringBuilder& ABuffer, int32_t AOffset) const {
  const int32_t index = StartIndex() + AOffset;
  return AOffset >= 0 && AOffset < GetLength() && index < ABuffer.Length() ? ABuffer.GetChar(index) : char16_t(0);
}

std::u16string TdxTextRunBase::GetTextFastPart(const TdxChunkedStringBuilder& ABuffer, int32_t AFrom,
                                               int32_t ACount) const {
  // The count is cut to what the run and the buffer still hold: in a run of length 10, asking for
  // 5 characters from offset 7 gives 3. A start past the end makes the count zero or negative and
  // the text empty.
  const int32_t count = std::min({ACount, GetLength() - AFrom, ABuffer.Length() - StartIndex() - AFrom});
  return AFrom >= 0 && count > 0 ? ABuffer.ToString(StartIndex() + AFrom, count) : std::u16string();
}

// The cached index is copied after the style, because SetCharacterStyleIndexCore clears it when
// the style changes. Such an index has meaning only within one document's cache, so both runs must
// belong to the same document.
void TdxTextRunBase::InheritStyleAndFormattingFromCore(TdxTextRunBase& ARun, bool AForceVisible) {
  SetCharacterStyleIndexCore(ARun.FCharacterStyleIndex);
  FCharacterProperties->CopyFromCore(*ARun.FCharacterProperties);
  FMergedCharacterFormattingCacheIndex = ARun.FMergedCharacterFormattingCacheIndex;
  InheritRowProcessingFlags(ARun);
  if (!AForceVisible || !FCharacterProperties->GetUseHidden() || !FCharacterProperties->GetHidden()) return;
  // Dropping the run's own Hidden setting changes the merged result, so the index copied just
  // above no longer fits and has to be worked out anew.
  FCharacterProperties->ResetUse(TzaDiveDizuUsedCharacterFormattingOption::UseHidden);
  FMergedCharacterFormattingCacheIndex = -1;
}

// A run does not match by default; TdxTextRun supplies the real comparison.
bool TdxTextRunBase::MatchFormatting(const TdxCharacterFormattingInfo&, const TdxCharacterFormattingOptions&,
                                     int32_t) const {
  return false;
}

// Builds a new result owned by the caller, going from the nearest source to the farthest: the
// run's own settings, the character style, then what the paragraph gives. The order of the merges
// sets the precedence.
std::unique_ptr<TdxMergedCharacterProperties> TdxTextRunBase::GetMergedCharacterProperties() const {
  auto result = std::make_unique<TdxMergedCharacterProperties>(*FCharacterProperties);
  result->Merge(*GetParentMergedCharacterProperties());
  return result;
}

std::unique_ptr<TdxMergedCharacterProperties> TdxTextRunBase::GetParentMergedCharacterProperties() const {
  auto result = GetCharacterStyle()->GetMergedCharacterProperties();
  result->Merge(*GetParagraph()->GetMergedCharacterProperties());
  return result;
}

TdxCharacterStyle* TdxTextRunBase::GetCharacterStyle() const {
  return StylesOf(*GetPieceTable()).GetCharacterStyles()->GetItem(FCharacterStyleIndex);
}

// Saves merging again when consecutive runs share paragraph style, character style and own
// properties. The returned reference belongs to ACachedResult and lasts until a later call
// replaces the properties held there.
const TdxMergedCharacterProperties& TdxTextRunBase::GetMergedCharacterProperties(
    TdxRunMergedCharacterPropertiesCachedResult& ACachedResult) const {
  // Called first and unconditionally, because on a mismatch it also stores the new paragraph style
  // in the cached result. Behind a short-circuit the key could stay that of an earlier paragraph.
  const bool paragraphMatches = GetParagraph()->TryUseMergedCharacterCachedResult(ACachedResult);
  const int32_t propertiesIndex = FCharacterProperties->GetIndex();
  if (paragraphMatches && ACachedResult.MergedCharacterProperties() &&
      ACachedResult.CharacterStyleIndex() == FCharacterStyleIndex &&
      ACachedResult.CharacterPropertiesIndex() == propertiesIndex)
    return *ACachedResult.MergedCharacterProperties();
  ACachedResult.SetCharacterStyleIndex(FCharacterStyleIndex);
  ACachedResult.SetCharacterPropertiesIndex(propertiesIndex);
  ACachedResult.SetMergedCharacterProperties(GetMergedCharacterProperties());
  return *ACachedResult.MergedCharacterProperties();
}

// Does the work of GetMergedCharacterFormatting ahead of time, but with a result that can be
// passed from run to run, so that a long series of equal runs is merged once.
void TdxTextRunBase::EnsureMergedCharacterFormattingCacheIndexCalculated(
    TdxRunMergedCharacterPropertiesCachedResult& ACachedResult) const {
  if (FMergedCharacterFormattingCacheIndex >= 0) return;
  auto& cache = TdxSimpleDocumentCache::Of(*GetPieceTable()->DocumentModel()).MergedCharacterFormattingInfoCache();
  FMergedCharacterFormattingCacheIndex = cache.GetItemIndex(GetMergedCharacterProperties(ACachedResult).Info());
  FRowProcessingFlags = CalculateRowProcessingFlags();
}

// A const call that may still write: the first read after a reset fills the index and the flags.
const TdxCharacterFormattingInfo& TdxTextRunBase::GetMergedCharacterFormatting() const {
  auto& cache = TdxSimpleDocumentCache::Of(*GetPieceTable()->DocumentModel()).MergedCharacterFormattingInfoCache();
  if (FMergedCharacterFormattingCacheIndex < 0) {
    // The index must be stored before the flags are calculated, since that calculation calls this
    // method again. With the index still negative the two would call each other without end.
    FMergedCharacterFormattingCacheIndex = cache.GetItemIndex(GetMergedCharacterProperties()->Info());
    FRowProcessingFlags = CalculateRowProcessingFlags();
  }
  return cache.GetItem(FMergedCharacterFormattingCacheIndex);
}

// An unchecked cast: the run's paragraph must really be a TdxSimpleParagraph, or a class derived
// from it.
TdxSimpleParagraph* TdxTextRunBase::GetParagraph() const { return static_cast<TdxSimpleParagraph*>(Paragraph()); }

TdxSimplePieceTable* TdxTextRunBase::GetSimplePieceTable() const {
  return static_cast<TdxSimplePieceTable*>(GetPieceTable());
}

// Setting the present value adds no history item. The item names the run by its index, not by
// pointer.
void TdxTextRunBase::SetCharacterStyleIndex(int32_t AValue) {
  if (AValue == FCharacterStyleIndex) return;
  TdxCustomDocumentModel* model = GetPieceTable()->DocumentModel();
  InUpdate(*model, [&] {
    auto item = std::make_unique<TdxChangeCharacterStyleIndexHistoryItem>(GetSimplePieceTable(), AValue,
                                                                          FCharacterStyleIndex, GetRunIndex());
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  });
}

// Writes without a history item. The caches are cleared before the change is reported, so whoever
// reacts to the report reads fresh formatting.
void TdxTextRunBase::SetCharacterStyleIndexCore(int32_t AValue) {
  if (AValue == FCharacterStyleIndex) return;
  FCharacterStyleIndex = AValue;
  ResetCachedIndicesCore();
  const int32_t runIndex = GetPieceTable()->CalculateRunIndex(this, -1);
  // A run with no index in the table has no range to report; its style and caches have been
  // updated all the same.
  if (runIndex < 0) return;
  GetPieceTable()->ApplyChangesCore(
      TdxCharacterFormattingChangeActionsCalculator::CalculateChangeActions(TdxCharacterFormattingChangeType::CharacterStyle),
      runIndex, runIndex);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTextRunBase::CreateCharacterPropertiesChangedHistoryItem() {
  return std::make_unique<TdxRunCharacterPropertiesChangedHistoryItem>(GetPieceTable(), GetRunIndex());
}

// A run not in the story (a mark made to replace another one) names run 0.
void TdxTextRunBase::NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) {
  int32_t index = Paragraph() ? Paragraph()->GetRunIndex(this) : -1;
  if (index < 0) index = std::max(GetPieceTable()->Runs()->IndexOf(this), 0);
  E.SetStart(index);
  E.SetEnd(index);
}

// ---- run kinds ----

std::u16string TdxTextRun::GetText() const {
  // Capitals are made in the returned copy, and the buffer keeps the text as it was entered.
  std::u16string result = TdxTextRunBase::GetText();
  if (!GetAllCaps()) return result;
  for (char16_t& c : result)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return result;
}

// Two runs may be joined when one start and one length can describe both: a run at 20 of length 5
// joins a run at 25 and no other. Style and properties index must agree too, because the joined
// run has room for a single set of formatting. A null neighbour throws.
bool TdxTextRun::CanJoinWith(const TdxTextRunBase* ANextRun) const {
  if (!ANextRun) TzaDiveDizuExceptions::ThrowArgumentException(u"nextRun", nullptr);
  // A neighbour of another kind (a separator, a mark) would lose its kind in the join.
  const auto* next = dynamic_cast<const TdxTextRun*>(ANextRun);
  if (!next || typeid(*next) != typeid(*this) || next->IsFieldRun()) return false;
  return Paragraph() == next->Paragraph() && next->StartIndex() == StartIndex() + GetLength() &&
         CharacterStyleIndex() == next->CharacterStyleIndex() &&
         CharacterProperties().GetIndex() == next->CharacterProperties().GetIndex();
}

int32_t TdxSimpleParagraph::GetNumberingListIndex() const {
  // An own index of 0 or more wins. The value -2 is returned as it stands, so the style's list is
  // not used for it; other negative values fall back to the style.
  if (FNumberingListIndex >= 0 || FNumberingListIndex == -2) return FNumberingListIndex;
  return GetParagraphStyle()->GetNumberingListIndex();
}

int32_t TdxSimpleParagraph::GetListLevelIndex() const {
  // Here each negative own index, -2 included, takes the level from the style.
  return FNumberingListIndex < 0 ? GetParagraphStyle()->GetListLevelIndex() : FListLevelIndex;
}

namespace {

// Redraw, both layouts, the selection and the horizontal ruler.
constexpr uint32_t NumberingChangeActions = 0x40001B;

}  // namespace

// Writes at once, without a history item. The change is reported from this paragraph to the end of
// the story, because numbers further down a list depend on the paragraphs before them.
void TdxSimpleParagraph::SetNumberingListIndex(int32_t AIndex) {
  FNumberingListIndex = AIndex;
  ResetCachedIndices(TdxResetFormattingCacheType::All);
  if (!Parent()) return;
  PieceTable()->ApplyChangesCore(TdxDocumentModelChangeActions::FromBits(NumberingChangeActions), GetFirstRunIndex(),
                                 0x7FFFFFFF);
}

// The change goes through the piece table's list operation and keeps the level now in effect,
// which may come from the style.
void TdxSimpleParagraph::SetOwnNumberingListIndex(int32_t AValue) {
  if (AValue == FNumberingListIndex) return;
  InUpdate(*PieceTable()->DocumentModel(),
           [&] { GetSimplePieceTable()->AddParagraphToList(GetIndex(), AValue, GetListLevelIndex()); });
}

// The field is written in each case, but the change is reported only for a paragraph that has a
// parent, and only while an update is open.
void TdxSimpleParagraph::SetListLevelIndex(int32_t AIndex) {
  FListLevelIndex = AIndex;
  if (!Parent() || !PieceTable()->DocumentModel()->GetIsUpdateLocked()) return;
  PieceTable()->ApplyChangesCore(TdxDocumentModelChangeActions::FromBits(NumberingChangeActions), GetFirstRunIndex(),
                                 0x7FFFFFFF);
}

namespace {

using TUse = TzaDiveDizuUsedCharacterFormattingOption;
using P = TdxCharacterPropertyTable;

// The order typing compares formatting in; the font name comes last.
using TMatchOrder = TdxCharacterPropertyList<P::DoubleFontSize, P::FontBold, P::FontItalic, P::FontStrikeoutType,
                                             P::FontUnderlineType, P::AllCaps, P::Hidden, P::StrikeoutWordsOnly,
                                             P::UnderlineWordsOnly, P::ForeColor, P::BackColor, P::UnderlineColor,
                                             P::StrikeoutColor, P::Script, P::NoProof, P::Spacing, P::FontName>;

}  // namespace

// The style and the set of used options must be equal before values are compared, and then just
// the used ones count. If FontBold is the sole option in use, a different font name does not
// prevent a match.
bool TdxTextRun::MatchFormatting(const TdxCharacterFormattingInfo& AFormatting,
                                 const TdxCharacterFormattingOptions& AOptions, int32_t AStyleIndex) const {
  if (CharacterStyleIndex() != AStyleIndex) return false;
  const TdxCharacterFormattingBase& own = CharacterProperties().GetInfo();
  if (!(own.Options() == AOptions)) return false;
  bool result = true;
  TMatchOrder::ForEach([&](auto AProperty) {
    using TProperty = decltype(AProperty);
    // ForEach still visits the remaining properties after a mismatch; testing the result first
    // keeps them from being compared or turning it back to true.
    if (result && AOptions.GetValue(TProperty::Use))
      result = TProperty::Get(own.Info()) == TProperty::Get(AFormatting);
  });
  return result;
}

// The text goes in first, because CopyCore then picks up the run at the target position and gives
// it the formatting.
TdxTextRunBase* TdxTextRun::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  CopyContentCore(ACopyManager);
  return CopyCore(ACopyManager);
}

void TdxTextRun::CopyContentCore(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable* target = ACopyManager.TargetPieceTable();
  std::u16string text = GetTextFast(GetSimplePieceTable()->TextBuffer());
  // Outside the main story each form feed becomes a vertical tab. The exchange is one for one, so
  // the length of the text is unchanged.
  if (!target->GetIsMain()) std::replace(text.begin(), text.end(), u'\x000C', u'\x000B');
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  target->InsertTextCore(position.ParagraphIndex(), position.LogPosition(), false, text);
}

TdxTextRunBase* TdxTextRun::CopyCore(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxTextRunBase* result = ACopyManager.TargetPieceTable()->GetRuns()->GetItem(ACopyManager.TargetPosition().RunIndex());
  CopyFormattingTo(*result, ACopyManager);
  return result;
}

std::unique_ptr<TdxTextRunBase> TdxTextRun::CreateRun(TdxParagraphBase* AParagraph, int32_t AStartIndex,
                                                      int32_t ALength) const {
  return std::make_unique<TdxTextRun>(AParagraph, AStartIndex, ALength);
}

// Keeps the kind of the run for pieces made from it; CanJoinWith compares exact types, so a plain
// piece could not be joined with its neighbour again.
std::unique_ptr<TdxTextRunBase> TdxSpecialTextRun::CreateRun(TdxParagraphBase* AParagraph, int32_t AStartIndex,
                                                             int32_t ALength) const {
  return std::make_unique<TdxSpecialTextRun>(AParagraph, AStartIndex, ALength);
}

TdxTextRunBase* TdxSeparatorTextRun::Copy(TdxCustomDocumentModelCopyManager& ACopyManager) {
  TdxSimplePieceTable* target = ACopyManager.TargetPieceTable();
  const TdxDocumentModelPosition& position = ACopyManager.TargetPosition();
  // The insertion returns the index of the new run, and that is the one formatted, instead of the
  // one at the target position as for plain text.
  const int32_t runIndex = target->InsertSeparatorTextRunCore(position.ParagraphIndex(), position.LogPosition());
  TdxTextRunBase* result = target->GetRuns()->GetItem(runIndex);
  CopyFormattingTo(*result, ACopyManager);
  return result;
}

// The start and length are ignored, since a separator is built from its paragraph alone.
std::unique_ptr<TdxTextRunBase> TdxSeparatorTextRun::CreateRun(TdxParagraphBase* AParagraph, int32_t, int32_t) const {
  return std::make_unique<TdxSeparatorTextRun>(AParagraph);
}

// A paragraph mark does not travel as a run: asking for it this way throws.
TdxTextRunBase* TdxParagraphRun::Copy(TdxCustomDocumentModelCopyManager&) {
  TzaDiveDizuExceptions::ThrowInternalException();
}

// Makes a plain mark over the same place in the buffer with the same formatting. The caller owns
// it and has to put it into the story. A hidden setting is carried over, as visibility is not
// forced.
std::unique_ptr<TdxParagraphRun> TdxSectionRun::CreateParagraphRun() {
  auto result = std::make_unique<TdxParagraphRun>(Paragraph(), StartIndex(), GetLength());
  result->InheritStyleAndFormattingFromCore(*this, false);
  return result;
}

TdxTextRunBase* TdxLineNumberCommonRun::Copy(TdxCustomDocumentModelCopyManager&) {
  throw TdxNotImplementedException();
}

// The picture takes up one character of the story, hence the fixed length of 1.
TdxInlinePictureRun::TdxInlinePictureRun(TdxParagraphBase* AParagraph, int32_t AStartIndex,
                                         const TdxOfficeImageReference& AImage)
    : TdxTextRunBase(AParagraph, AStartIndex, 1),
      FProperties(std::make_unique<TdxInlinePictureProperties>(*this)),
      FImageContent(std::make_unique<TdxPictureFloatingObjectContent>(*this, AImage)) {}

TdxInlinePictureRun::~TdxInlinePictureRun() = default;

// Writes straight to the properties within one init block. The run's own scale setters are
// bypassed, so a size kept for after loading is not forgotten here.
void TdxInlinePictureRun::InitializeProperties(float AScaleX, float AScaleY, TdxAlphaColor AFillColor) {
  FProperties->BeginInit();
  FProperties->SetScaleX(AScaleX);
  FProperties->SetScaleY(AScaleY);
  FProperties->SetFillColor(AFillColor);
  FProperties->EndInit();
}

// The image content is told after the run itself, both here and on removal, so the two enter and
// leave the story together.
void TdxInlinePictureRun::AfterRunInserted() {
  TdxTextRunBase::AfterRunInserted();
  FImageContent->AfterRunInserted();
}

void TdxInlinePictureRun::BeforeRunRemoved() {
  TdxTextRunBase::BeforeRunRemoved();
  FImageContent->BeforeRunRemoved();
}

TdxSize TdxInlinePictureRun::GetActualSize() const { return RoundedSize(GetActualSizeF()); }

TdxSizeF TdxInlinePictureRun::GetActualSizeF() const { return ScaledSize(GetOriginalSize(), GetScaleX(), GetScaleY()); }

// For an image not yet loaded the size is also stored for later. The order matters:
// SetActualSizeInternal goes through SetScaleX and SetScaleY, which clear the flag, so it has to
// be raised afterwards.
void TdxInlinePictureRun::SetActualSize(const TdxSize& AValue) {
  SetActualSizeInternal(AValue);
  if (GetImage().GetIsLoaded()) return;
  GetImage().SetDesiredSizeAfterLoad(AValue);
  GetImage().SetShouldSetDesiredSizeAfterLoad(true);
}

void TdxInlinePictureRun::SetActualSizeInternal(const TdxSize& AValue) {
  const TdxSize original = GetOriginalSize();
  // One update encloses both axes, so the change of width and the change of height are handled
  // together.
  InUpdate(*GetDocumentModel(), [&] {
    SetScaleX(TdxImageScaleCalculator::GetScale(AValue.cx, original.cx, 100));
    SetScaleY(TdxImageScaleCalculator::GetScale(AValue.cy, original.cy, 100));
  });
}

namespace {

// An explicit scale wins over a size kept for after loading.
void ForgetDesiredSize(TdxOfficeImageReference& AImage) {
  if (!AImage.GetIsLoaded()) AImage.SetShouldSetDesiredSizeAfterLoad(false);
}

}  // namespace

// The kept size is forgotten even when the scale already has this value, because the caller has
// still asked for it explicitly.
void TdxInlinePictureRun::SetScaleX(float AValue) {
  if (AValue != GetScaleX()) FProperties->SetScaleX(AValue);
  ForgetDesiredSize(GetImage());
}

void TdxInlinePictureRun::SetScaleY(float AValue) {
  if (AValue != GetScaleY()) FProperties->SetScaleY(AValue);
  ForgetDesiredSize(GetImage());
}

// An equal value does not reach the properties, here and in the setters that follow.
void TdxInlinePictureRun::SetFillColor(TdxAlphaColor AValue) {
  if (AValue != GetFillColor()) FProperties->SetFillColor(AValue);
}

void TdxInlinePictureRun::SetLockAspectRatio(bool AValue) {
  if (AValue != GetLockAspectRatio()) FProperties->SetLockAspectRatio(AValue);
}

void TdxInlinePictureRun::SetSizing(TdxImageSizeMode AValue) {
  if (AValue != GetSizing()) FProperties->SetSizing(AValue);
}

void TdxInlinePictureRun::SetResizingShadowDisplayMode(TdxResizingShadowDisplayMode AValue) {
  if (AValue != GetResizingShadowDisplayMode()) FProperties->SetResizingShadowDisplayMode(AValue);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxInlinePictureRun::CreateInlinePicturePropertiesChangedHistoryItem() {
  return std::make_unique<TdxRunInlinePicturePropertiesChangedHistoryItem>(GetPieceTable(), GetRunIndex());
}

// The object must not be null, because its size is read during construction. That size is read
// through the member, as the parameter has been moved from by then, so FCustomObject has to be
// declared before FOriginalSize.
TdxInlineCustomObjectRun::TdxInlineCustomObjectRun(TdxParagraphBase* AParagraph, int32_t AStartIndex,
                                                   std::shared_ptr<IdxInlineCustomObject> ACustomObject)
    : TdxTextRunBase(AParagraph, AStartIndex, 1),
      FCustomObject(std::move(ACustomObject)),
      FOriginalSize(FCustomObject->GetOriginalSize(GetPieceTable()->DocumentModel()->UnitConverter())),
      FProperties(std::make_unique<TdxInlineCustomObjectProperties>(GetPieceTable())) {
  // The handler captures this, which holds because the run owns the properties that keep the
  // handler. The run must therefore stay at its address.
  FProperties->OnObtainAffectedRange().Add(
      [this](TdxIndexBasedObject*, TdxObtainAffectedRangeEventArgs& E) { NotifyObtainAffectedRange(E); });
}

TdxInlineCustomObjectRun::~TdxInlineCustomObjectRun() = default;

void TdxInlineCustomObjectRun::InitializeProperties(float AScaleX, float AScaleY) {
  FProperties->BeginInit();
  FProperties->SetScaleX(AScaleX);
  FProperties->SetScaleY(AScaleY);
  FProperties->EndInit();
}

// The scale is taken against the size stored at construction, so there is no loading state to
// consider as there is for pictures.
void TdxInlineCustomObjectRun::SetActualSize(const TdxSize& AValue) {
  InUpdate(*GetPieceTable()->DocumentModel(), [&] {
    SetScaleX(TdxImageScaleCalculator::GetScale(AValue.cx, FOriginalSize.cx, 100));
    SetScaleY(TdxImageScaleCalculator::GetScale(AValue.cy, FOriginalSize.cy, 100));
  });
}

void TdxInlineCustomObjectRun::SetScaleX(float AValue) {
  if (AValue != GetScaleX()) FProperties->SetScaleX(AValue);
}

void TdxInlineCustomObjectRun::SetScaleY(float AValue) {
  if (AValue != GetScaleY()) FProperties->SetScaleY(AValue);
}

// ---- paragraph ----

TdxSimpleParagraph::TdxSimpleParagraph(TdxCustomPieceTable* APieceTable)
    : TdxCustomParagraph(APieceTable),
      FBoxCollection(std::make_unique<TdxSimpleParagraphBoxCollection>()),
      FTabs(std::make_unique<TdxTabProperties>(*this)) {}

TdxSimplePieceTable* TdxSimpleParagraph::GetSimplePieceTable() const {
  return static_cast<TdxSimplePieceTable*>(PieceTable());
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxSimpleParagraph::CreateParagraphPropertiesChangedHistoryItem() {
  return std::make_unique<TdxParagraphParagraphPropertiesChangedHistoryItem>(PieceTable(), GetIndex());
}

// Goes by the merged Hidden formatting of the runs, the paragraph mark included, not by a text
// filter. A paragraph without a parent counts as hidden, and a single run that is not hidden makes
// the answer false.
bool TdxSimpleParagraph::IsHidden() const {
  if (!Parent()) return true;
  const TdxTextRunCollection& runs = *GetSimplePieceTable()->GetRuns();
  for (int32_t i = GetFirstRunIndex(); i <= GetLastRunIndex(); ++i)
    if (!runs.GetItem(i)->GetHidden()) return false;
  return true;
}

// Character leaves the paragraph's own indices alone, Paragraph leaves the runs alone, and All
// clears both. The boxes are invalidated in each case, as they depend on either kind of
// formatting.
void TdxSimpleParagraph::ResetCachedIndices(TdxResetFormattingCacheType AType) {
  if (AType != TdxResetFormattingCacheType::Character) ResetOwnCachedIndices();
  FBoxCollection->InvalidateBoxes();
  if (!Parent() || AType == TdxResetFormattingCacheType::Paragraph) return;
  const TdxTextRunCollection& runs = *GetSimplePieceTable()->GetRuns();
  for (int32_t i = GetFirstRunIndex(); i <= GetLastRunIndex(); ++i) runs.GetItem(i)->ResetCachedIndicesCore();
}

TdxParagraphStyle* TdxSimpleParagraph::GetParagraphStyle() const {
  return StylesOf(*PieceTable()).GetParagraphStyles()->GetItem(FParagraphStyleIndex);
}

// The history item records the new and the old style index along with the paragraph's index; an
// equal value records nothing.
void TdxSimpleParagraph::SetParagraphStyleIndex(int32_t AValue) {
  if (AValue == FParagraphStyleIndex) return;
  TdxCustomDocumentModel* model = PieceTable()->DocumentModel();
  InUpdate(*model, [&] {
    TzaDiveDizuHistoryItem::AddAndExecute(std::make_unique<TdxChangeParagraphStyleIndexHistoryItem>(
        GetSimplePieceTable(), AValue, FParagraphStyleIndex, GetIndex()));
  });
}

namespace {

// The spacing after a paragraph depends on the style of the one that follows (contextual
// spacing): a change to a paragraph's formatting reaches back to the mark of the one before.
int32_t FirstRunAffectedByFormatting(const TdxSimpleParagraph& AParagraph) {
  // The first paragraph has no mark before it: a first run of 8 gives 7, while a first run of 0
  // stays at 0.
  return std::max(0, AParagraph.GetFirstRunIndex() - 1);
}

}  // namespace

// There is no test for an equal index, so setting the same style again still clears the caches and
// reports the change.
void TdxSimpleParagraph::SetParagraphStyleIndexCore(int32_t ANewStyleIndex) {
  FParagraphStyleIndex = ANewStyleIndex;
  ResetCachedIndices(TdxResetFormattingCacheType::All);
  if (!Parent()) return;
  PieceTable()->ApplyChangesCore(
      TdxParagraphFormattingChangeActionsCalculator::CalculateChangeActions(TdxParagraphFormattingChangeType::ParagraphStyle),
      FirstRunAffectedByFormatting(*this), GetLastRunIndex());
}

namespace {

using TUse = TzaDiveDizuUsedCharacterFormattingOption;

// The run settings a paragraph style takes over; no-proof is not among them.
constexpr std::array<TUse, 16> RunSettingsResetByParagraphStyle{
    TUse::UseAllCaps,         TUse::UseHidden,          TUse::UseFontBold,           TUse::UseFontItalic,
    TUse::UseFontName,        TUse::UseDoubleFontSize,  TUse::UseFontUnderlineType,  TUse::UseForeColor,
    TUse::UseBackColor,       TUse::UseScript,          TUse::UseStrikeoutColor,     TUse::UseFontStrikeoutType,
    TUse::UseStrikeoutWordsOnly, TUse::UseUnderlineColor, TUse::UseUnderlineWordsOnly, TUse::UseSpacing};

}  // namespace

// Removes a run's own setting where the paragraph style sets the same one, so the style's value
// can take over. If the style sets bold but no colour, a run that is bold and red loses its own
// bold and keeps its red.
void TdxSimpleParagraph::ResetRunsCharacterFormatting() {
  const std::unique_ptr<TdxMergedCharacterProperties> style = GetParagraphStyle()->GetMergedCharacterProperties();
  const TdxTextRunCollection& runs = *GetSimplePieceTable()->GetRuns();
  for (int32_t i = GetFirstRunIndex(); i <= GetLastRunIndex(); ++i) {
    TdxCharacterProperties& own = *runs.GetItem(i)->GetCharacterProperties();
    for (const TUse option : RunSettingsResetByParagraphStyle)
      if (own.UseVal(option) && style->Options().GetValue(option)) own.ResetUse(option);
  }
}

// Works through the setters that record history, unlike the Core variant below. The cached index
// follows the style and the properties, since a style change clears it.
void TdxSimpleParagraph::InheritStyleAndFormattingFrom(const TdxSimpleParagraph* AParagraph) {
  if (!AParagraph) TzaDiveDizuExceptions::ThrowArgumentException(u"paragraph", nullptr);
  SetParagraphStyleIndex(AParagraph->FParagraphStyleIndex);
  GetParagraphProperties()->CopyFrom(AParagraph->ParagraphProperties());
  FMergedParagraphFormattingCacheIndex = AParagraph->FMergedParagraphFormattingCacheIndex;
  SetOwnTabs(*AParagraph->GetOwnTabs());
}

void TdxSimpleParagraph::InheritStyleAndFormattingFromCore(const TdxSimpleParagraph* AParagraph) {
  if (!AParagraph) TzaDiveDizuExceptions::ThrowArgumentException(u"paragraph", nullptr);
  SetParagraphStyleIndexCore(AParagraph->FParagraphStyleIndex);
  GetParagraphProperties()->CopyFromCore(AParagraph->ParagraphProperties());
  FTabs->CopyFromCore(*AParagraph->FTabs);
  // Has to come after the style is set, because SetParagraphStyleIndexCore resets the index
  // through ResetCachedIndices. As an index into a document's cache it ties both paragraphs to one
  // document.
  FMergedParagraphFormattingCacheIndex = AParagraph->FMergedParagraphFormattingCacheIndex;
  // A paragraph split inside a frame leaves both halves in it.
  if (!AParagraph->FFrameProperties) {
    FFrameProperties.reset();
    return;
  }
  if (!FFrameProperties) CreateFrameProperties();
  FFrameProperties->CopyFromCore(*AParagraph->FFrameProperties);
}

void TdxSimpleParagraph::SetDefaultFrameProperties() {
  if (!FFrameProperties) CreateFrameProperties();
  FFrameProperties->MakeDefault();
}

// Null takes the frame away; otherwise the frame is created on first use.
void TdxSimpleParagraph::SetFrameProperties(const TdxFrameProperties* AValue) {
  if (!AValue) {
    FFrameProperties.reset();
    return;
  }
  if (!FFrameProperties) CreateFrameProperties();
  // By value: the frame may come from another document (a print copy), whose cache
  // indices mean nothing here.
  FFrameProperties->CopyFrom(AValue->GetInfo());
}

// A frame that still has the default index counts as no frame, so null covers both that case and
// missing properties.
std::unique_ptr<TdxMergedFrameProperties> TdxSimpleParagraph::GetMergedFrameProperties() const {
  if (!FFrameProperties || FFrameProperties->GetIndex() == TdxParagraphFrameFormattingCache::DefaultFrameIndex)
    return nullptr;
  return std::make_unique<TdxMergedFrameProperties>(*FFrameProperties);
}

// A paragraph in a text box reports no frame, even if it carries frame properties.
std::unique_ptr<TdxMergedFrameProperties> TdxSimpleParagraph::GetActualFrameProperties(bool) const {
  if (PieceTable()->ContentType()->GetIsTextBox()) return nullptr;
  return GetMergedFrameProperties();
}

bool TdxSimpleParagraph::HasParagraphFrame() const {
  const auto merged = GetMergedFrameProperties();
  return merged && merged->IsParagraphFrame();
}

std::unique_ptr<TdxMergedParagraphProperties> TdxSimpleParagraph::GetMergedParagraphProperties() const {
  auto result = std::make_unique<TdxMergedParagraphProperties>(ParagraphProperties());
  result->Merge(*GetParentMergedParagraphProperties());
  return result;
}

// At this level the parent of a paragraph's settings is the document's defaults.
std::unique_ptr<TdxMergedParagraphProperties> TdxSimpleParagraph::GetParentMergedParagraphProperties() const {
  return std::make_unique<TdxMergedParagraphProperties>(*StylesOf(*PieceTable()).GetDefaultParagraphProperties());
}

// Supplies the last stage of a run's merge: here the document's default character properties,
// placed behind the run's own settings and its character style.
std::unique_ptr<TdxMergedCharacterProperties> TdxSimpleParagraph::GetMergedCharacterProperties() const {
  return std::make_unique<TdxMergedCharacterProperties>(*StylesOf(*PieceTable()).GetDefaultCharacterProperties());
}

// The paragraph's own tabs are merged with those of its style into a new set that the caller owns.
std::unique_ptr<TdxTabFormattingInfo> TdxSimpleParagraph::GetTabs() const {
  return FTabs->GetInfo().Merge(*GetParagraphStyle()->GetTabs());
}

// Worked out on the first read after a reset and kept until the next one; equal merged results
// share one cache item.
int32_t TdxSimpleParagraph::GetMergedParagraphFormattingCacheIndex() const {
  if (FMergedParagraphFormattingCacheIndex < 0) {
    auto& cache = TdxSimpleDocumentCache::Of(*PieceTable()->DocumentModel()).MergedParagraphFormattingInfoCache();
    FMergedParagraphFormattingCacheIndex = cache.GetItemIndex(GetMergedParagraphProperties()->Info());
  }
  return FMergedParagraphFormattingCacheIndex;
}

const TdxParagraphFormattingInfo& TdxSimpleParagraph::GetMergedParagraphFormatting() const {
  const int32_t index = GetMergedParagraphFormattingCacheIndex();
  return TdxSimpleDocumentCache::Of(*PieceTable()->DocumentModel()).MergedParagraphFormattingInfoCache().GetItem(index);
}

// On a mismatch the new style index is stored straight away, so the caller must refill the merged
// properties next. Otherwise the following paragraph of this style would match and be given the
// old ones.
bool TdxSimpleParagraph::TryUseMergedCharacterCachedResult(
    TdxParagraphMergedCharacterPropertiesCachedResult& ACachedResult) const {
  if (ACachedResult.ParagraphStyleIndex() == FParagraphStyleIndex) return true;
  ACachedResult.SetParagraphStyleIndex(FParagraphStyleIndex);
  return false;
}

void TdxSimpleParagraph::NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) {
  // A paragraph its undo item is still building has no runs to report yet.
  if (!Parent()) return;
  E.SetStart(FirstRunAffectedByFormatting(*this));
  E.SetEnd(GetLastRunIndex());
}

// ---- input position and records ----

TdxInputPosition::TdxInputPosition(TdxSimplePieceTable* APieceTable)
    : FPieceTable(APieceTable), FMergedCharacterFormatting(TdxCharacterFormattingInfo::CreateDefaultItem()) {
  // Formatting starts from the cache's item 0 with no option in use, so a new input position sets
  // nothing of its own.
  const auto& cache = TdxSimpleDocumentCache::Of(*APieceTable->DocumentModel());
  FCharacterFormatting = std::make_unique<TdxCharacterFormattingBase>(
      APieceTable->DocumentModel()->GetMainPart(), TdxCharacterFormattingOptions(),
      &cache.CharacterFormattingInfoCache().GetItem(0), APieceTable->DocumentModel());
}

std::unique_ptr<TdxInputPosition> TdxInputPosition::Clone() const {
  auto result = std::make_unique<TdxInputPosition>(FPieceTable);
  result->CopyFrom(*this);
  return result;
}

// The position and paragraph index are checked against this object's piece table, not the
// source's, and an index out of range there throws. They are set before the formatting, so a
// failure leaves the formatting as it was.
void TdxInputPosition::CopyFrom(const TdxInputPosition& AValue) {
  SetLogPosition(AValue.FLogPosition);
  SetParagraphIndex(AValue.FParagraphIndex);
  CopyFormattingFrom(AValue);
}

void TdxInputPosition::CopyFormattingFrom(const TdxInputPosition& AValue) {
  CopyCharacterFormattingFrom(AValue);
  FMergedCharacterFormatting->CopyFrom(*AValue.FMergedCharacterFormatting);
}

// Takes the style and the own formatting but leaves the merged formatting alone;
// CopyFormattingFrom brings that along as well.
void TdxInputPosition::CopyCharacterFormattingFrom(const TdxInputPosition& AValue) {
  FCharacterStyleIndex = AValue.FCharacterStyleIndex;
  FCharacterFormatting->CopyFrom(AValue.FCharacterFormatting->Info(), AValue.FCharacterFormatting->Options());
}

// Looks at the own formatting alone: a Hidden value counts when its option is in use, and one that
// comes from the character style does not.
bool TdxInputPosition::IsHidden() const {
  return FCharacterFormatting->Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseHidden) &&
         FCharacterFormatting->GetHidden();
}

// An unchanged value returns before the range check, so a position already held is not tested
// again, even if the story has become shorter since.
void TdxInputPosition::SetLogPosition(int32_t AValue) {
  if (AValue == FLogPosition) return;
  if (!IsValidLogPosition(AValue)) throw EPlatformException(u"Bad LogPosition");
  FLogPosition = AValue;
}

void TdxInputPosition::SetParagraphIndex(int32_t AValue) {
  if (AValue == FParagraphIndex) return;
  if (!IsValidParagraphIndex(AValue)) throw EPlatformException(u"Bad ParagraphIndex");
  FParagraphIndex = AValue;
}

// The end is excluded: with the last paragraph at 40 and of length 5, the positions 0 to 44 are
// valid. The piece table must have at least one paragraph, since the last one is read without a
// test.
bool TdxInputPosition::IsValidLogPosition(int32_t AValue) const {
  const TdxSimpleParagraph* last = FPieceTable->GetParagraphs()->Last();
  return AValue >= 0 && AValue < last->GetLogPosition() + last->Length();
}

bool TdxInputPosition::IsValidParagraphIndex(int32_t AValue) const {
  return AValue >= 0 && AValue < FPieceTable->GetParagraphCount();
}

// Binds the record to a piece table and forgets the run; a null run with index -1 stands for
// nothing inserted yet.
void TdxLastInsertedRunInfoBase::Reset(TdxSimplePieceTable* APieceTable) {
  FPieceTable = APieceTable;
  FRun = nullptr;
  FRunIndex = -1;
}
