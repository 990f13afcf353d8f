#pragma once

// The simple story: text runs and their kinds, simple paragraphs, the input position,
// the last-inserted-run records and the simple piece table that inserts, splits and
// joins runs over an append-only text buffer; and the simple document model over it.

#include "foundation/zaDiveDizu.Options.Core.h"
#include "foundation/zaDiveDizu.Utils.ChunkedStringBuilder.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.IndexedTree.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Intervals.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.MulticastEvent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TdxSimplePieceTable;
class TdxSimpleParagraph;
class TdxTableCell;
class TdxTextRunBase;
class TdxObjectInserter;
class TdxTextRunInsertedHistoryItem;
class TdxSimpleTextRunsDeletedHistoryItem;
class TdxVisibleTextFilterBase;
class TdxCustomDeleteContentOperation;
class TdxField;
class TdxCustomTableCell;
class TdxUnsafeDocumentModelEditor;
class TdxFieldCollectionBase;
class TdxHyperlinkInfo;
class TdxHyperlinkInfoCollection;
class TdxRunPropertyModifierBase;

// The layout's per-row work list; a run sets only the first five flags.
using TdxRowProcessingFlags = TdxEnumSet<TdxRowProcessingFlag, 10>;

// Every non-text run stands in the text buffer as exactly one character.
enum class TdxRunKind : uint8_t {
  ParagraphMark, SectionMark, InlineObject, FieldCodeStart, FieldCodeEnd, FieldResultEnd, Separator,
  FloatingObjectAnchor, LayoutDependentText
};
struct TdxRunKindCharacter {
  TdxRunKind Kind;
  char16_t Character;
};
inline constexpr std::array<TdxRunKindCharacter, 9> RunKindCharacters{{
    {TdxRunKind::ParagraphMark, u'\x000D'},
    {TdxRunKind::SectionMark, u'\x001D'},
    {TdxRunKind::InlineObject, u'\xFFFC'},
    {TdxRunKind::FieldCodeStart, u'{'},
    {TdxRunKind::FieldCodeEnd, u'}'},
    {TdxRunKind::FieldResultEnd, u'\x203A'},
    {TdxRunKind::Separator, u'|'},
    {TdxRunKind::FloatingObjectAnchor, u'\x0008'},
    {TdxRunKind::LayoutDependentText, u'#'},
}};
constexpr char16_t RunKindCharacter(TdxRunKind AKind) {
  for (const auto& entry : RunKindCharacters)
    if (entry.Kind == AKind) return entry.Character;
  return 0;
}

// The copy context of run and paragraph copying (the copy manager module).
class TdxCustomDocumentModelCopyManager;

class TdxParagraphRun;
// Writes paragraph and section marks; the document exporter implements it.
class IdxSimpleDocumentModelExporter {
public:
  virtual ~IdxSimpleDocumentModelExporter() = default;
  virtual void Export(TdxParagraphRun& ARun) = 0;
};

// A run with character formatting: its own properties, its style and the cached
// index of its effective formatting.
class TdxTextRunBase : public TdxRunBase,
                       public IdxCharacterPropertiesContainer,
                       public IdxObtainAffectedRangeListener {
public:
  TdxTextRunBase(TdxParagraphBase* AParagraph, int32_t AStartIndex, int32_t ALength);

  int32_t CalculateFontIndexCore() override;
  void ResetCachedIndicesCore() override;
  TdxCharacterProperties* GetCharacterProperties() override { return FCharacterProperties.get(); }
  const TdxCharacterProperties& CharacterProperties() const { return *FCharacterProperties; }

  virtual TdxRowProcessingFlags GetRowProcessingFlags() const { return FRowProcessingFlags; }
  virtual void SetRowProcessingFlags(const TdxRowProcessingFlags& AValue) { FRowProcessingFlags = AValue; }
  TdxRowProcessingFlags CalculateRowProcessingFlags() const;
  void InheritRowProcessingFlags(const TdxTextRunBase& ARun);
  virtual std::u16string GetRawTextFast(const TdxChunkedStringBuilder& ABuffer) const { return GetTextFast(ABuffer); }
  virtual std::u16string GetText() const;
  virtual void AfterRunInserted() {}
  virtual void BeforeRunRemoved() {}
  virtual bool CanJoinWith(const TdxTextRunBase* ANextRun) const = 0;
  virtual bool CanPlaceCaretBefore() const = 0;
  virtual TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager& ACopyManager) = 0;
  // This run's own properties and its style (matched by name) onto a copy in the
  // target, as far as the target's capabilities allow.
  void CopyFormattingTo(TdxTextRunBase& ATarget, TdxCustomDocumentModelCopyManager& ACopyManager) const;
  virtual void Export(IdxSimpleDocumentModelExporter& AExporter) { (void)AExporter; }
  virtual std::u16string GetPlainText(const TdxChunkedStringBuilder& ABuffer) const { return GetTextFast(ABuffer); }
  // From offset AFrom to offset ATo inclusive.
  virtual std::u16string GetText(const TdxChunkedStringBuilder& ABuffer, int32_t AFrom, int32_t ATo) const;
  virtual void InheritStyleAndFormattingFromCore(TdxTextRunBase& ARun, bool AForceVisible);
  virtual bool MatchFormatting(const TdxCharacterFormattingInfo& AFormatting,
                               const TdxCharacterFormattingOptions& AOptions, int32_t AStyleIndex) const;
  virtual std::u16string GetPlainText(const TdxChunkedStringBuilder& ABuffer, int32_t AFrom, int32_t ATo) const {
    return GetText(ABuffer, AFrom, ATo);
  }
  virtual std::u16string GetTextFast(const TdxChunkedStringBuilder& ABuffer) const { return GetNonEmptyText(ABuffer); }
  std::u16string GetNonEmptyText(const TdxChunkedStringBuilder& ABuffer) const;
  // Character AOffset of GetNonEmptyText read in place, 0 outside it: walks that ask a
  // character at a time never build the text of a run, which may be a whole book.
  char16_t GetNonEmptyChar(const TdxChunkedStringBuilder& ABuffer, int32_t AOffset) const;
  // GetTextFast's characters from AFrom, at most ACount, without building the rest: the
  // word at a position of a long run.
  virtual std::u16string GetTextFastPart(const TdxChunkedStringBuilder& ABuffer, int32_t AFrom, int32_t ACount) const;

  // The effective formatting, shared in the document's merged cache.
  // Filled lazily on the first read.
  const TdxCharacterFormattingInfo& GetMergedCharacterFormatting() const;
  // Own settings, then the character style, then what the paragraph gives; the
  // caller owns the results.
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties() const;
  virtual std::unique_ptr<TdxMergedCharacterProperties> GetParentMergedCharacterProperties() const;
  // Reuses the result of the previous run when paragraph style, character style and
  // properties index are the same; the result stays the cached result's.
  const TdxMergedCharacterProperties& GetMergedCharacterProperties(TdxRunMergedCharacterPropertiesCachedResult& ACachedResult) const;
  void EnsureMergedCharacterFormattingCacheIndexCalculated(TdxRunMergedCharacterPropertiesCachedResult& ACachedResult) const;
  bool GetAllCaps() const { return GetMergedCharacterFormatting().GetAllCaps(); }
  TdxAlphaColor GetBackColor() const { return GetMergedCharacterFormatting().GetBackColor(); }
  int32_t GetDoubleFontSize() { return GetMergedCharacterFormatting().GetDoubleFontSize(); }
  bool GetFontBold() const { return GetMergedCharacterFormatting().GetFontBold(); }
  bool GetFontItalic() const { return GetMergedCharacterFormatting().GetFontItalic(); }
  const TdxString& GetFontName() const { return GetMergedCharacterFormatting().GetFontName(); }
  TzaDiveDizuStrikeoutType GetFontStrikeoutType() const { return GetMergedCharacterFormatting().GetFontStrikeoutType(); }
  TzaDiveDizuUnderlineType GetFontUnderlineType() const { return GetMergedCharacterFormatting().GetFontUnderlineType(); }
  TdxAlphaColor GetForeColor() const { return GetMergedCharacterFormatting().GetForeColor(); }
  bool GetHidden() const { return GetMergedCharacterFormatting().GetHidden(); }
  bool GetNoProof() const { return GetMergedCharacterFormatting().GetNoProof(); }
  TdxCharacterFormattingScript GetScript() const { return GetMergedCharacterFormatting().GetScript(); }
  int32_t GetSpacing() const { return GetMergedCharacterFormatting().GetSpacing(); }
  bool GetStrikeoutWordsOnly() const { return GetMergedCharacterFormatting().GetStrikeoutWordsOnly(); }
  TdxAlphaColor GetUnderlineColor() const { return GetMergedCharacterFormatting().GetUnderlineColor(); }
  bool GetUnderlineWordsOnly() const { return GetMergedCharacterFormatting().GetUnderlineWordsOnly(); }
  // The run's own value, not the effective one.
  TdxAlphaColor GetStrikeoutColor() const { return FCharacterProperties->GetStrikeoutColor(); }

  TdxSimpleParagraph* GetParagraph() const;
  TdxSimplePieceTable* GetSimplePieceTable() const;
  int32_t CharacterStyleIndex() const { return FCharacterStyleIndex; }
  TdxCharacterStyle* GetCharacterStyle() const;
  // One undo item inside a document update; nothing for the current style.
  void SetCharacterStyleIndex(int32_t AValue);
  // Reports the character-style change actions for this run.
  void SetCharacterStyleIndexCore(int32_t AValue);
  int32_t MergedCharacterFormattingCacheIndex() const { return FMergedCharacterFormattingCacheIndex; }

  // The properties container.
  TdxCustomPieceTable* GetPieceTable() const override { return TdxRunBase::GetPieceTable(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override;
  void OnCharacterPropertiesChanged() override { ResetCachedIndicesCore(); }
  void NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override;

private:
  std::unique_ptr<TdxCharacterProperties> FCharacterProperties;
  mutable int32_t FMergedCharacterFormattingCacheIndex = -1;
  int32_t FCharacterStyleIndex = 0;
  mutable TdxRowProcessingFlags FRowProcessingFlags;
};

class TdxTextRun : public TdxTextRunBase {
public:
  using TdxTextRunBase::TdxTextRunBase;

  std::u16string GetText() const override;
  bool CanJoinWith(const TdxTextRunBase* ANextRun) const override;
  bool CanPlaceCaretBefore() const override { return true; }
  TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager& ACopyManager) override;
  bool MatchFormatting(const TdxCharacterFormattingInfo& AFormatting, const TdxCharacterFormattingOptions& AOptions,
                       int32_t AStyleIndex) const override;
  virtual bool IsFieldRun() const { return false; }
  virtual void CopyContentCore(TdxCustomDocumentModelCopyManager& ACopyManager);
  virtual TdxTextRunBase* CopyCore(TdxCustomDocumentModelCopyManager& ACopyManager);
  virtual std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph, int32_t AStartIndex,
                                                    int32_t ALength) const;
  virtual bool IsFieldSymbolRun() const { return false; }
  // Its shown text is computed by layout; typed text never merges into it.
  virtual bool IsLayoutDependent() const { return false; }
};

class TdxSpecialTextRun : public TdxTextRun {
public:
  using TdxTextRun::TdxTextRun;
  TdxRowProcessingFlags GetRowProcessingFlags() const override {
    return TdxTextRun::GetRowProcessingFlags() | TdxRowProcessingFlags{TdxRowProcessingFlag::ProcessSpecialTextBoxes};
  }
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph, int32_t AStartIndex,
                                            int32_t ALength) const override;
};

class TdxSeparatorTextRun : public TdxTextRun {
public:
  static constexpr char16_t SeparatorText = RunKindCharacter(TdxRunKind::Separator);

  explicit TdxSeparatorTextRun(TdxParagraphBase* AParagraph) : TdxTextRun(AParagraph, 0, 1) {}

  std::u16string GetRawTextFast(const TdxChunkedStringBuilder&) const override { return {SeparatorText}; }
  std::u16string GetText() const override { return {}; }
  std::u16string GetTextFast(const TdxChunkedStringBuilder&) const override { return {}; }
  std::u16string GetTextFastPart(const TdxChunkedStringBuilder&, int32_t, int32_t) const override { return {}; }
  std::u16string GetPlainText(const TdxChunkedStringBuilder& ABuffer, int32_t, int32_t) const override {
    return GetPlainText(ABuffer);
  }
  using TdxTextRun::GetPlainText;
  bool CanJoinWith(const TdxTextRunBase*) const override { return false; }
  // The copy is a new separator at the target position, complete when it returns.
  TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager& ACopyManager) override;
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph, int32_t AStartIndex,
                                            int32_t ALength) const override;
};

class TdxParagraphRun : public TdxTextRunBase {
public:
  using TdxTextRunBase::TdxTextRunBase;
  explicit TdxParagraphRun(TdxParagraphBase* AParagraph) : TdxTextRunBase(AParagraph, 0, 1) {}

  bool CanSetLength(int32_t ALength) const override { return ALength == 1; }
  std::u16string GetText() const override { return {}; }
  std::u16string GetTextFast(const TdxChunkedStringBuilder&) const override { return {}; }
  std::u16string GetTextFastPart(const TdxChunkedStringBuilder&, int32_t, int32_t) const override { return {}; }
  std::u16string GetRawTextFast(const TdxChunkedStringBuilder&) const override { return {u'\r'}; }
  std::u16string GetPlainText(const TdxChunkedStringBuilder&) const override { return u"\r\n"; }
  std::u16string GetPlainText(const TdxChunkedStringBuilder& ABuffer, int32_t, int32_t) const override {
    return GetPlainText(ABuffer);
  }
  bool CanJoinWith(const TdxTextRunBase*) const override { return false; }
  bool CanPlaceCaretBefore() const override { return true; }
  // The copy manager copies paragraph marks itself.
  TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager&) override;
  void Export(IdxSimpleDocumentModelExporter& AExporter) override { AExporter.Export(*this); }
};

class TdxSectionRun : public TdxParagraphRun {
public:
  using TdxParagraphRun::TdxParagraphRun;
  std::unique_ptr<TdxParagraphRun> CreateParagraphRun();
};

class TdxLineNumberCommonRun : public TdxTextRunBase {
public:
  using TdxTextRunBase::TdxTextRunBase;
  bool CanJoinWith(const TdxTextRunBase*) const override { return false; }
  bool CanPlaceCaretBefore() const override { return false; }
  TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager&) override;
};

// An inline picture: one object character whose size is its picture's original size
// (model units) times its scales (percent). The picture content holds the image.
class TdxInlinePictureRun : public TdxTextRunBase,
                            public IdxInlinePicturePropertiesContainer,
                            public IdxPictureContainerRun {
public:
  TdxInlinePictureRun(TdxParagraphBase* AParagraph, int32_t AStartIndex, const TdxOfficeImageReference& AImage);
  ~TdxInlinePictureRun() override;

  bool CanSetLength(int32_t ALength) const override { return ALength == 1; }
  bool CanJoinWith(const TdxTextRunBase*) const override { return false; }
  bool CanPlaceCaretBefore() const override { return true; }
  // An inline object adds nothing to plain text.
  std::u16string GetPlainText(const TdxChunkedStringBuilder&) const override { return {}; }
  std::u16string GetPlainText(const TdxChunkedStringBuilder&, int32_t, int32_t) const override { return {}; }
  // Without inline pictures in the target, a space takes the picture's place.
  TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager& ACopyManager) override;
  void AfterRunInserted() override;
  void BeforeRunRemoved() override;

  TdxOfficeImageReference& GetImage() const { return FImageContent->Image(); }
  TdxPictureFloatingObjectContent* GetPictureContent() const override { return FImageContent.get(); }
  TdxInlinePictureProperties& GetProperties() const { return *FProperties; }
  TdxInlinePictureProperties& GetPictureProperties() const { return *FProperties; }
  TdxSize GetOriginalSize() const { return FImageContent->GetOriginalSize(); }
  void SetOriginalSize(const TdxSize& AValue) { FImageContent->SetOriginalSize(AValue); }
  // Rounded and not rounded.
  TdxSize GetActualSize() const override;
  TdxSizeF GetActualSizeF() const override;
  // The scales that give AValue; a picture still loading also keeps AValue to apply
  // when it has arrived.
  void SetActualSize(const TdxSize& AValue) override;
  void SetActualSizeInternal(const TdxSize& AValue) override;
  float GetScaleX() const override { return FProperties->GetScaleX(); }
  float GetScaleY() const override { return FProperties->GetScaleY(); }
  // A new scale is one undoable change; it wins over a size kept for after loading.
  void SetScaleX(float AValue);
  void SetScaleY(float AValue);
  TdxAlphaColor GetFillColor() const { return FProperties->GetFillColor(); }
  void SetFillColor(TdxAlphaColor AValue);
  bool GetLockAspectRatio() const override { return FProperties->GetLockAspectRatio(); }
  void SetLockAspectRatio(bool AValue) override;
  TdxImageSizeMode GetSizing() const { return FProperties->GetSizing(); }
  void SetSizing(TdxImageSizeMode AValue);
  TdxResizingShadowDisplayMode GetResizingShadowDisplayMode() const { return FProperties->GetResizingShadowDisplayMode(); }
  void SetResizingShadowDisplayMode(TdxResizingShadowDisplayMode AValue);
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override {
    return FProperties->GetBatchUpdateChangeActions();
  }
  // Scales and fill of a new run, without history or notification.
  void InitializeProperties(float AScaleX, float AScaleY, TdxAlphaColor AFillColor);

  // The containers.
  TdxTextRunBase* GetRun() override { return this; }
  TdxCustomDocumentModel* GetDocumentModel() const override { return GetPieceTable()->DocumentModel(); }
  TdxCustomPieceTable* GetPieceTable() const override { return TdxTextRunBase::GetPieceTable(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateInlinePicturePropertiesChangedHistoryItem() override;
  void OnInlineCharacterPropertiesChanged() override {}

private:
  std::unique_ptr<TdxInlinePictureProperties> FProperties;
  std::unique_ptr<TdxPictureFloatingObjectContent> FImageContent;
};

// An object of the host shown like one character: its own size (model units, asked
// of the object once) times its scales (percent).
class TdxInlineCustomObjectRun : public TdxTextRunBase {
public:
  TdxInlineCustomObjectRun(TdxParagraphBase* AParagraph, int32_t AStartIndex,
                           std::shared_ptr<IdxInlineCustomObject> ACustomObject);
  ~TdxInlineCustomObjectRun() override;

  bool CanSetLength(int32_t ALength) const override { return ALength == 1; }
  bool CanJoinWith(const TdxTextRunBase*) const override { return false; }
  bool CanPlaceCaretBefore() const override { return true; }
  // An inline object adds nothing to plain text.
  std::u16string GetPlainText(const TdxChunkedStringBuilder&) const override { return {}; }
  std::u16string GetPlainText(const TdxChunkedStringBuilder&, int32_t, int32_t) const override { return {}; }
  // A clone of the object in the target, with these properties and this size.
  TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager& ACopyManager) override;

  IdxInlineCustomObject& CustomObject() const { return *FCustomObject; }
  TdxInlineCustomObjectProperties& GetProperties() const { return *FProperties; }
  TdxSize GetOriginalSize() const { return FOriginalSize; }
  void SetOriginalSize(const TdxSize& AValue) { FOriginalSize = AValue; }
  TdxSize GetActualSize() const { return RoundedSize(GetActualSizeF()); }
  TdxSizeF GetActualSizeF() const { return ScaledSize(FOriginalSize, GetScaleX(), GetScaleY()); }
  // The scales that give AValue, in one model update.
  void SetActualSize(const TdxSize& AValue);
  float GetScaleX() const { return FProperties->GetScaleX(); }
  float GetScaleY() const { return FProperties->GetScaleY(); }
  // A new scale is one undoable change.
  void SetScaleX(float AValue);
  void SetScaleY(float AValue);
  // Scales of a new run, without history or notification.
  void InitializeProperties(float AScaleX, float AScaleY);

private:
  std::shared_ptr<IdxInlineCustomObject> FCustomObject;
  TdxSize FOriginalSize;
  std::unique_ptr<TdxInlineCustomObjectProperties> FProperties;
};

// The runs of a simple story.
class TdxTextRunCollection : public TdxRunCollection {
public:
  TdxTextRunBase* GetItem(int32_t AIndex) const { return static_cast<TdxTextRunBase*>(TdxRunCollection::GetItem(AIndex)); }
  TdxTextRunBase* First() const { return static_cast<TdxTextRunBase*>(TdxRunCollection::First()); }
  TdxTextRunBase* Last() const { return static_cast<TdxTextRunBase*>(TdxRunCollection::Last()); }
};

// The layout's boxes of one paragraph, kept between layouts; the formatter rebuilds
// invalid ones. The layout keeps the boxes in a derived collection that it installs
// on first use (SetBoxCollection); this base holds the validity: the paragraph's
// first run index, -1 when not valid.
class TdxSimpleParagraphBoxCollection {
public:
  virtual ~TdxSimpleParagraphBoxCollection() = default;
  virtual bool GetIsValid() const { return FParagraphStartRunIndex >= 0; }
  virtual void Clear() { FParagraphStartRunIndex = -1; }
  virtual bool ContainsFloatingObjectAnchorBox() const { return false; }
  // Not valid any more; the boxes stay.
  virtual void InvalidateBoxes() { FParagraphStartRunIndex = -1; }
  // The paragraph's content changed in the update that ends; a cache that followed
  // every edit of it keeps its boxes.
  virtual void InvalidateChangedBoxes() { InvalidateBoxes(); }
  virtual void OffsetRunIndices(int32_t) {}
  int32_t ParagraphStartRunIndex() const { return FParagraphStartRunIndex; }
  // A cache whose paragraph moved in the run list shifts its boxes' run indices.
  void SetParagraphStartRunIndex(int32_t AValue) {
    if (AValue != FParagraphStartRunIndex && FParagraphStartRunIndex >= 0) OffsetRunIndices(AValue - FParagraphStartRunIndex);
    FParagraphStartRunIndex = AValue;
  }

  // Text edits of the paragraph as they happen, with run indices counted from the
  // paragraph's first run: a cache may follow them and cut again only around them.
  virtual void RunSplit(int32_t /*ARun*/, int32_t /*ASplitOffset*/) {}
  virtual void RunInserted(int32_t /*ARun*/) {}
  virtual void RunRemoved(int32_t /*ARun*/) {}
  virtual void RunJoined(int32_t /*ARun*/, int32_t /*ASplitOffset*/) {}
  virtual void RunMerged(int32_t /*ARun*/, int32_t /*AOldLength*/) {}
  virtual void RunUnmerged(int32_t /*ARun*/, int32_t /*ANewLength*/) {}
  // The run's formatting changed (or it is new in the paragraph).
  virtual void RunFormattingChanged(const TdxRunBase* /*ARun*/) {}

private:
  int32_t FParagraphStartRunIndex = -1;
};

class TdxSimpleParagraph : public TdxCustomParagraph, public IdxObtainAffectedRangeListener {
public:
  explicit TdxSimpleParagraph(TdxCustomPieceTable* APieceTable);

  virtual std::unique_ptr<TdxSimpleParagraphBoxCollection> CreateBoxCollection() {
    return std::make_unique<TdxSimpleParagraphBoxCollection>();
  }
  TdxSimplePieceTable* GetSimplePieceTable() const;
  // As the container of its paragraph properties.
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateParagraphPropertiesChangedHistoryItem() override;
  void OnParagraphPropertiesChanged() override { ResetOwnCachedIndices(); }
  TdxSimpleParagraphBoxCollection& BoxCollection() const { return *FBoxCollection; }
  void SetBoxCollection(std::unique_ptr<TdxSimpleParagraphBoxCollection> AValue) { FBoxCollection = std::move(AValue); }
  int32_t ParagraphStyleIndex() const { return FParagraphStyleIndex; }
  TdxParagraphStyle* GetParagraphStyle() const;
  // One undo item inside a document update; nothing for the current style.
  void SetParagraphStyleIndex(int32_t AValue);
  // Resets the cached formatting and, for a paragraph in the story, reports the
  // paragraph-style change actions for its runs.
  void SetParagraphStyleIndexCore(int32_t ANewStyleIndex);
  // The own list when it names one (0 or more) or none (-2); else the style's.
  int32_t GetNumberingListIndex() const;
  // The own level with an own list, else the style's.
  int32_t GetListLevelIndex() const override;
  int32_t GetOwnNumberingListIndex() const { return FNumberingListIndex; }
  int32_t GetOwnListLevelIndex() const { return FListLevelIndex; }
  // Store the own list or level, reset the cached formatting and report a numbering
  // change from the paragraph's first run to the story's end.
  void SetNumberingListIndex(int32_t AIndex);
  void SetListLevelIndex(int32_t AIndex);
  void ResetNumberingListIndex(int32_t AIndex) { SetNumberingListIndex(AIndex); }
  void ResetListLevelIndex() { SetListLevelIndex(-1); }
  // Nothing for the current index; otherwise, in one update, the piece table adds the
  // paragraph to that list at its current level.
  void SetOwnNumberingListIndex(int32_t AValue);
  // Lists come with the full document; a simple paragraph has no list text.
  virtual int32_t GetAbstractNumberingListIndex() const { return -1; }
  virtual TdxString GetNumberingListText() const { return {}; }
  bool IsInNonStyleList() const { return GetOwnNumberingListIndex() >= 0; }
  // False (and remembers this paragraph's style) when the result was made for another style.
  virtual bool TryUseMergedCharacterCachedResult(
      TdxParagraphMergedCharacterPropertiesCachedResult& ACachedResult) const;
  // The full story's paragraphs may lie in table cells.
  virtual bool IsInCell() const { return false; }
  virtual TdxTableCell* GetCellCore() const { return nullptr; }
  // True when every run is hidden, and for a paragraph without runs.
  bool IsHidden() const;
  void ResetCachedIndices(TdxResetFormattingCacheType AType);
  void ResetOwnCachedIndices() { FMergedParagraphFormattingCacheIndex = -1; }
  // Clears the run settings the paragraph style also makes (no-proof stays), each undoable.
  void ResetRunsCharacterFormatting();
  // Style, properties and tabs of AParagraph: undoable, or (Core) without history for
  // a paragraph that its own undo item is building.
  void InheritStyleAndFormattingFrom(const TdxSimpleParagraph* AParagraph);
  void InheritStyleAndFormattingFromCore(const TdxSimpleParagraph* AParagraph);
  // Inserts a paragraph mark at the copy manager's target position and gives the new
  // target paragraph this one's formatting, tabs, style and frame as the target allows.
  virtual TdxSimpleParagraph* Copy(TdxCustomDocumentModelCopyManager& ACopyManager);
  // What the result's model allows of this paragraph's formatting, tabs, style,
  // numbering and frame.
  void CopyFrom(TdxCustomDocumentModel& ATargetModel, TdxSimpleParagraph& AResultParagraph) const;
  // This paragraph's own list (or its explicit no-list) onto ATarget; lists come with
  // the full document.
  virtual void CopyNumberingListProperties(TdxSimpleParagraph& ATarget) const { (void)ATarget; }
  void NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override;

  // The own properties over the document's defaults; the caller owns the results.
  std::unique_ptr<TdxMergedParagraphProperties> GetMergedParagraphProperties() const;
  virtual std::unique_ptr<TdxMergedParagraphProperties> GetParentMergedParagraphProperties() const;
  // What the paragraph gives its runs' merge: here the document's default character properties.
  virtual std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties() const;
  // Merged once, then shared through the document's merged paragraph formatting cache.
  int32_t GetMergedParagraphFormattingCacheIndex() const;
  const TdxParagraphFormattingInfo& GetMergedParagraphFormatting() const;
  // Effective values read through the merged info; writers change the own properties.
  bool GetAfterAutoSpacing() const { return GetMergedParagraphFormatting().GetAfterAutoSpacing(); }
  TzaDiveDizuParagraphAlignment GetAlignment() const { return GetMergedParagraphFormatting().GetAlignment(); }
  bool GetAutoSpaceAsianDigits() const { return GetMergedParagraphFormatting().GetAutoSpaceAsianDigits(); }
  bool GetAutoSpaceAsianLatin() const { return GetMergedParagraphFormatting().GetAutoSpaceAsianLatin(); }
  TdxAlphaColor GetBackColor() const { return GetMergedParagraphFormatting().GetBackColor(); }
  bool GetBeforeAutoSpacing() const { return GetMergedParagraphFormatting().GetBeforeAutoSpacing(); }
  bool GetContextualSpacing() const { return GetMergedParagraphFormatting().GetContextualSpacing(); }
  int32_t GetFirstLineIndent() const { return GetMergedParagraphFormatting().GetFirstLineIndent(); }
  TzaDiveDizuParagraphFirstLineIndent GetFirstLineIndentType() const { return GetMergedParagraphFormatting().GetFirstLineIndentType(); }
  bool GetKeepLinesTogether() const { return GetMergedParagraphFormatting().GetKeepLinesTogether(); }
  bool GetKeepWithNext() const { return GetMergedParagraphFormatting().GetKeepWithNext(); }
  int32_t GetLeftIndent() const { return GetMergedParagraphFormatting().GetLeftIndent(); }
  float GetLineSpacing() const { return GetMergedParagraphFormatting().GetLineSpacing(); }
  TzaDiveDizuParagraphLineSpacing GetLineSpacingType() const { return GetMergedParagraphFormatting().GetLineSpacingType(); }
  int32_t GetOutlineLevel() const { return GetMergedParagraphFormatting().GetOutlineLevel(); }
  bool GetPageBreakBefore() const { return GetMergedParagraphFormatting().GetPageBreakBefore(); }
  int32_t GetRightIndent() const { return GetMergedParagraphFormatting().GetRightIndent(); }
  int32_t GetSpacingAfter() const { return GetMergedParagraphFormatting().GetSpacingAfter(); }
  int32_t GetSpacingBefore() const { return GetMergedParagraphFormatting().GetSpacingBefore(); }
  bool GetSuppressHyphenation() const { return GetMergedParagraphFormatting().GetSuppressHyphenation(); }
  bool GetSuppressLineNumbers() const { return GetMergedParagraphFormatting().GetSuppressLineNumbers(); }
  bool GetWidowOrphanControl() const { return GetMergedParagraphFormatting().GetWidowOrphanControl(); }
  const TdxBorderInfo& GetTopBorder() const { return GetMergedParagraphFormatting().GetTopBorder(); }
  const TdxBorderInfo& GetBottomBorder() const { return GetMergedParagraphFormatting().GetBottomBorder(); }
  const TdxBorderInfo& GetLeftBorder() const { return GetMergedParagraphFormatting().GetLeftBorder(); }
  const TdxBorderInfo& GetRightBorder() const { return GetMergedParagraphFormatting().GetRightBorder(); }
  void SetAfterAutoSpacing(bool AValue) { GetParagraphProperties()->SetAfterAutoSpacing(AValue); }
  void SetAlignment(TzaDiveDizuParagraphAlignment AValue) { GetParagraphProperties()->SetAlignment(AValue); }
  void SetAutoSpaceAsianDigits(bool AValue) { GetParagraphProperties()->SetAutoSpaceAsianDigits(AValue); }
  void SetAutoSpaceAsianLatin(bool AValue) { GetParagraphProperties()->SetAutoSpaceAsianLatin(AValue); }
  void SetBackColor(TdxAlphaColor AValue) { GetParagraphProperties()->SetBackColor(AValue); }
  void SetBeforeAutoSpacing(bool AValue) { GetParagraphProperties()->SetBeforeAutoSpacing(AValue); }
  void SetContextualSpacing(bool AValue) { GetParagraphProperties()->SetContextualSpacing(AValue); }
  void SetFirstLineIndent(int32_t AValue) { GetParagraphProperties()->SetFirstLineIndent(AValue); }
  void SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent AValue) { GetParagraphProperties()->SetFirstLineIndentType(AValue); }
  void SetKeepLinesTogether(bool AValue) { GetParagraphProperties()->SetKeepLinesTogether(AValue); }
  void SetKeepWithNext(bool AValue) { GetParagraphProperties()->SetKeepWithNext(AValue); }
  void SetLeftIndent(int32_t AValue) { GetParagraphProperties()->SetLeftIndent(AValue); }
  void SetLineSpacing(float AValue) { GetParagraphProperties()->SetLineSpacing(AValue); }
  void SetLineSpacingType(TzaDiveDizuParagraphLineSpacing AValue) { GetParagraphProperties()->SetLineSpacingType(AValue); }
  void SetOutlineLevel(int32_t AValue) { GetParagraphProperties()->SetOutlineLevel(AValue); }
  void SetPageBreakBefore(bool AValue) { GetParagraphProperties()->SetPageBreakBefore(AValue); }
  void SetRightIndent(int32_t AValue) { GetParagraphProperties()->SetRightIndent(AValue); }
  void SetSpacingAfter(int32_t AValue) { GetParagraphProperties()->SetSpacingAfter(AValue); }
  void SetSpacingBefore(int32_t AValue) { GetParagraphProperties()->SetSpacingBefore(AValue); }
  void SetSuppressHyphenation(bool AValue) { GetParagraphProperties()->SetSuppressHyphenation(AValue); }
  void SetSuppressLineNumbers(bool AValue) { GetParagraphProperties()->SetSuppressLineNumbers(AValue); }
  void SetWidowOrphanControl(bool AValue) { GetParagraphProperties()->SetWidowOrphanControl(AValue); }
  void SetTopBorder(const TdxBorderInfo& AValue) { GetParagraphProperties()->SetTopBorder(AValue); }
  void SetBottomBorder(const TdxBorderInfo& AValue) { GetParagraphProperties()->SetBottomBorder(AValue); }
  void SetLeftBorder(const TdxBorderInfo& AValue) { GetParagraphProperties()->SetLeftBorder(AValue); }
  void SetRightBorder(const TdxBorderInfo& AValue) { GetParagraphProperties()->SetRightBorder(AValue); }

  // Tab stops: the own list (a copy the caller owns) and its undoable replacement.
  std::unique_ptr<TdxTabFormattingInfo> GetOwnTabs() const { return FTabs->GetTabs(); }
  void SetOwnTabs(const TdxTabFormattingInfo& ATabs) { FTabs->SetTabs(ATabs); }
  // The own stops over the paragraph style's; the caller owns the result.
  virtual std::unique_ptr<TdxTabFormattingInfo> GetTabs() const;

  // Own frame properties; absent when the paragraph has no frame of its own.
  TdxFrameProperties* GetFrameProperties() const { return FFrameProperties.get(); }
  bool HasFrameProperties() const { return FFrameProperties != nullptr; }
  void CreateFrameProperties() { FFrameProperties = std::make_unique<TdxFrameProperties>(*this); }
  void SetDefaultFrameProperties();
  // None drops the own frame; otherwise an undoable copy of AValue.
  void SetFrameProperties(const TdxFrameProperties* AValue);
  // Own frame values at the default item count as no frame; the caller owns the result.
  virtual std::unique_ptr<TdxMergedFrameProperties> GetMergedFrameProperties() const;
  bool HasMergedFrameProperties() const { return GetMergedFrameProperties() != nullptr; }
  // None in a text box's story; otherwise the merged frame. The caller owns the result.
  virtual std::unique_ptr<TdxMergedFrameProperties> GetActualFrameProperties(bool AIgnoreTableFloatingPosition) const;
  bool HasParagraphFrame() const;

protected:
  // The numbering part of CopyFrom; lists come with the full document.
  virtual void CopyNumberingTo(TdxSimpleParagraph& AResultParagraph) const { (void)AResultParagraph; }

private:
  std::unique_ptr<TdxSimpleParagraphBoxCollection> FBoxCollection;
  int32_t FParagraphStyleIndex = 0;
  int32_t FListLevelIndex = 0;
  mutable int32_t FMergedParagraphFormattingCacheIndex = -1;
  int32_t FNumberingListIndex = -1;
  std::unique_ptr<TdxTabProperties> FTabs;
  std::unique_ptr<TdxFrameProperties> FFrameProperties;
};

class TdxSimpleParagraphCollection : public TdxCustomParagraphCollection {
public:
  TdxSimpleParagraphCollection() : TdxCustomParagraphCollection(16) {}
  TdxSimpleParagraph* GetItem(int32_t AIndex) const {
    return static_cast<TdxSimpleParagraph*>(TdxCustomParagraphCollection::GetItem(AIndex));
  }
  TdxSimpleParagraph* First() const { return static_cast<TdxSimpleParagraph*>(TdxCustomParagraphCollection::First()); }
  TdxSimpleParagraph* Last() const { return static_cast<TdxSimpleParagraph*>(TdxCustomParagraphCollection::Last()); }
};

// Where the next typed text goes and how it looks.
class TdxInputPosition {
public:
  explicit TdxInputPosition(TdxSimplePieceTable* APieceTable);

  std::unique_ptr<TdxInputPosition> Clone() const;
  void CopyFrom(const TdxInputPosition& AValue);
  void CopyFormattingFrom(const TdxInputPosition& AValue);
  void CopyCharacterFormattingFrom(const TdxInputPosition& AValue);
  bool IsHidden() const;
  // An invalid value raises "Bad LogPosition" / "Bad ParagraphIndex" and changes nothing.
  void SetLogPosition(int32_t AValue);
  void SetParagraphIndex(int32_t AValue);
  bool IsValidLogPosition(int32_t AValue) const;
  bool IsValidParagraphIndex(int32_t AValue) const;

  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }
  int32_t LogPosition() const { return FLogPosition; }
  int32_t ParagraphIndex() const { return FParagraphIndex; }
  TdxCharacterFormattingBase& CharacterFormatting() const { return *FCharacterFormatting; }
  TdxCharacterFormattingInfo& MergedCharacterFormatting() const { return *FMergedCharacterFormatting; }
  int32_t CharacterStyleIndex() const { return FCharacterStyleIndex; }
  void SetCharacterStyleIndex(int32_t AValue) { FCharacterStyleIndex = AValue; }

private:
  TdxSimplePieceTable* FPieceTable;
  int32_t FLogPosition = 0;
  int32_t FParagraphIndex = 0;
  std::unique_ptr<TdxCharacterFormattingBase> FCharacterFormatting;
  std::unique_ptr<TdxCharacterFormattingInfo> FMergedCharacterFormatting;
  int32_t FCharacterStyleIndex = 0;
};

class TdxLastInsertedRunInfoBase {
public:
  TdxLastInsertedRunInfoBase() { Reset(nullptr); }
  virtual ~TdxLastInsertedRunInfoBase() = default;
  virtual void Reset(TdxSimplePieceTable* APieceTable);

  TdxHistoryItem* HistoryItem() const { return FHistoryItem; }
  void SetHistoryItem(TdxHistoryItem* AValue) { FHistoryItem = AValue; }
  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }
  TdxTextRunBase* Run() const { return FRun; }
  void SetRun(TdxTextRunBase* AValue) { FRun = AValue; }
  int32_t RunIndex() const { return FRunIndex; }
  void SetRunIndex(int32_t AValue) { FRunIndex = AValue; }

private:
  TdxHistoryItem* FHistoryItem = nullptr;
  TdxSimplePieceTable* FPieceTable = nullptr;
  TdxTextRunBase* FRun = nullptr;
  int32_t FRunIndex = -1;
};

class TdxLastInsertedRunInfo : public TdxLastInsertedRunInfoBase {
public:
  TdxLastInsertedRunInfo() { Reset(nullptr); }
  void Reset(TdxSimplePieceTable* APieceTable) override {
    TdxLastInsertedRunInfoBase::Reset(APieceTable);
    FLogPosition = -1;
  }
  int32_t LogPosition() const { return FLogPosition; }
  void SetLogPosition(int32_t AValue) { FLogPosition = AValue; }

private:
  int32_t FLogPosition = -1;
};

class TdxLastInsertedInlinePictureRunInfo : public TdxLastInsertedRunInfoBase {};
class TdxLastInsertedSeparatorRunInfo : public TdxLastInsertedRunInfoBase {};

// The runs of one story queued for the charset split during an update: ascending, no
// index twice. It follows the story's structural changes so that every queued index
// keeps naming its run; only run insertions, removals, splits and joins move indexes.
class TdxSortedRunIndexCollection : public IdxDocumentModelStructureChangedListener {
public:
  explicit TdxSortedRunIndexCollection(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}

  void Add(int32_t AItem);
  int32_t GetCount() const { return static_cast<int32_t>(FIndices.size()); }
  int32_t GetItem(int32_t AIndex) const { return FIndices.at(AIndex); }
  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }

  void OnParagraphInserted(TdxCustomPieceTable*, int32_t, int32_t, int32_t, void*, bool, int32_t, int32_t) override {}
  void OnParagraphRemoved(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnParagraphMerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                  int32_t ASplitOffset) override;
  void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                   int32_t ASplitOffset, int32_t ATailRunLength) override;
  void OnRunMerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  void OnRunUnmerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  void OnFieldRemoved(TdxCustomPieceTable*, int32_t) override {}
  void OnFieldInserted(TdxCustomPieceTable*, int32_t) override {}
  void OnBeginMultipleRunSplit(TdxCustomPieceTable*) override {}
  void OnEndMultipleRunSplit(TdxCustomPieceTable*) override {}

private:
  // The list position of ARunIndex, or where it would go.
  size_t BinarySearch(int32_t ARunIndex) const;
  bool IsAt(size_t APosition, int32_t ARunIndex) const {
    return APosition < FIndices.size() && FIndices[APosition] == ARunIndex;
  }
  // Adds ADelta to every index from list position AFrom on.
  void ShiftFrom(size_t AFrom, int32_t ADelta);

  TdxSimplePieceTable* FPieceTable;
  std::vector<int32_t> FIndices;
};

// A listener that ignores every notification; listeners derive from it and keep the
// notifications they follow.
class TdxEmptyStructureChangedListener : public IdxDocumentModelStructureChangedListener {
public:
  void OnParagraphInserted(TdxCustomPieceTable*, int32_t, int32_t, int32_t, void*, bool, int32_t, int32_t) override {}
  void OnParagraphRemoved(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnParagraphMerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunInserted(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunRemoved(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunSplit(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  void OnRunJoined(TdxCustomPieceTable*, int32_t, int32_t, int32_t, int32_t) override {}
  void OnRunMerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  void OnRunUnmerged(TdxCustomPieceTable*, int32_t, int32_t, int32_t) override {}
  void OnFieldRemoved(TdxCustomPieceTable*, int32_t) override {}
  void OnFieldInserted(TdxCustomPieceTable*, int32_t) override {}
  void OnBeginMultipleRunSplit(TdxCustomPieceTable*) override {}
  void OnEndMultipleRunSplit(TdxCustomPieceTable*) override {}
};

// What a simple story needs of its document model beyond the custom one: the
// last-inserted-run records (reset to the asking story when they belong to another),
// the model's structure listener and the image cache. The simple document model
// implements it.
class IdxSimplePieceTableOwner {
public:
  virtual ~IdxSimplePieceTableOwner() = default;
  virtual TdxLastInsertedRunInfo& GetLastInsertedRunInfo(TdxSimplePieceTable* APieceTable) = 0;
  virtual TdxLastInsertedInlinePictureRunInfo& GetLastInsertedInlinePictureRunInfo(
      TdxSimplePieceTable* APieceTable) = 0;
  virtual TdxLastInsertedSeparatorRunInfo& GetLastInsertedSeparatorRunInfo(TdxSimplePieceTable* APieceTable) = 0;
  virtual IdxDocumentModelStructureChangedListener* GetStructureChangedListener() = 0;
  virtual bool ForceNotifyStructureChanged() const = 0;
  virtual TdxImageCache& ImageCache() = 0;
  // Structural changes that bypass the commands' checks, each recorded as an undo item.
  virtual TdxUnsafeDocumentModelEditor& UnsafeEditor() const = 0;
  // The charset split: whether the model substitutes fonts, the capabilities whose
  // character formatting the split lifts, and the story's queue of the open update.
  virtual bool UseFontSubstitution() const = 0;
  virtual TdxSimpleDocumentCapabilitiesOptions* GetDocumentCapabilities() const = 0;
  virtual TdxSortedRunIndexCollection& GetRunIndicesForSplit(TdxSimplePieceTable* APieceTable) = 0;
  // Hyperlink information of a field was stored or dropped.
  virtual void RaiseHyperlinkInfoInserted(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex) = 0;
  virtual void RaiseHyperlinkInfoDeleted(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex) = 0;
  // The character styles: -1 for a name that no style has (ordinal comparison).
  virtual int32_t GetCharacterStyleIndexByName(const TdxString& AStyleName) = 0;
  // Sets a run's style to AStyleIndex keeping the old style's look as direct formatting
  // (with AApplyDefaultHyperlinkStyle, what the new style sets comes from it).
  virtual std::unique_ptr<TdxRunPropertyModifierBase> CreateRunCharacterStyleKeepOldStyleProperties(
      int32_t AStyleIndex, bool AApplyDefaultHyperlinkStyle) = 0;
  // For runs in AStyleIndex: what that style sets comes from ASourceProperties, under
  // the run's own settings, and the run returns to style 0.
  virtual std::unique_ptr<TdxRunPropertyModifierBase> CreateReplaceRunCharacterStyleProperties(
      int32_t AStyleIndex, const TdxMergedCharacterProperties& ASourceProperties) = 0;
};

// Changes one run of a range.
class TdxRunPropertyModifierBase {
public:
  virtual ~TdxRunPropertyModifierBase() = default;
  virtual void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) = 0;
};

// One story over an append-only text buffer. Every insertion appends its characters
// and then makes a run over them (or lengthens the run typed last); the undo items
// report each structural change back through the listener operations.
class TdxSimplePieceTable : public TdxCustomPieceTable, public IdxDocumentModelStructureChangedListener {
public:
  TdxSimplePieceTable(TdxCustomDocumentModel* ADocumentModel, TdxContentTypeBase* AContentType);
  ~TdxSimplePieceTable() override;

  std::unique_ptr<TdxParagraphBaseCollection> CreateParagraphCollection() override {
    return std::make_unique<TdxSimpleParagraphCollection>();
  }
  std::unique_ptr<TdxRunCollection> CreateRuns() override { return std::make_unique<TdxTextRunCollection>(); }
  void Clear() override;
  virtual std::unique_ptr<TdxObjectInserter> CreateObjectInserter();
  virtual std::unique_ptr<TdxSimpleTextRunsDeletedHistoryItem> CreateTextRunsDeletedHistoryItem();
  virtual std::unique_ptr<TdxSimpleParagraph> CreateParagraph() { return std::make_unique<TdxSimpleParagraph>(this); }
  // The full story deletes through its delete-content operation; a simple one has none.
  virtual std::unique_ptr<TdxCustomDeleteContentOperation> CreateDeleteContentOperation();
  // Lists come with the full story.
  virtual void ApplyNumberingToInsertedParagraph(int32_t AParagraphIndex) { (void)AParagraphIndex; }
  virtual void AddParagraphToList(int32_t AParagraphIndex, int32_t ANumberingListIndex, int32_t AListLevelIndex) {
    (void)AParagraphIndex, (void)ANumberingListIndex, (void)AListLevelIndex;
  }

  // Hooks the full story fills, each with the notification's arguments; nothing
  // here. A notification runs the Core hook (not in set-content mode unless the model
  // forces it), then the Do hook, then tells the model.
  virtual void DoParagraphInserted(int32_t, int32_t, int32_t, void*, bool, int32_t, int32_t) {}
  virtual void ParagraphInsertedCore(int32_t, int32_t, int32_t, void*, bool, int32_t, int32_t) {}
  virtual void DoParagraphRemoved(int32_t, int32_t, int32_t, int32_t) {}
  virtual void ParagraphRemovedCore(int32_t, int32_t, int32_t, int32_t) {}
  virtual void DoParagraphMerged(int32_t, int32_t, int32_t, int32_t) {}
  virtual void ParagraphMergedCore(int32_t, int32_t, int32_t, int32_t) {}
  virtual void DoRunInserted(int32_t, int32_t, int32_t, int32_t) {}
  virtual void RunInsertedCore(int32_t, int32_t, int32_t, int32_t) {}
  virtual void DoRunRemoved(int32_t, int32_t, int32_t, int32_t) {}
  virtual void RunRemovedCore(int32_t, int32_t, int32_t, int32_t) {}
  virtual void DoRunMerged(int32_t, int32_t, int32_t) {}
  virtual void RunMergedCore(int32_t, int32_t, int32_t) {}
  virtual void DoRunUnmerged(int32_t, int32_t, int32_t) {}
  virtual void RunUnmergedCore(int32_t, int32_t, int32_t) {}
  virtual void DoRunSplit(int32_t, int32_t, int32_t) {}
  virtual void RunSplitCore(int32_t, int32_t, int32_t) {}
  virtual void DoRunJoined(int32_t, int32_t, int32_t, int32_t) {}
  virtual void RunJoinedCore(int32_t, int32_t, int32_t, int32_t) {}

  // The listener operations.
  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                          int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                         int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                  int32_t ASplitOffset) override;
  void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                   int32_t ASplitOffset, int32_t ATailRunLength) override;
  void OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                   int32_t ADeltaRunLength) override;
  void OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                     int32_t ADeltaRunLength) override;
  void OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) override;
  void OnEndMultipleRunSplit(TdxCustomPieceTable* APieceTable) override;
  void BeginMultipleRunSplit() { OnBeginMultipleRunSplit(this); }
  void EndMultipleRunSplit() { OnEndMultipleRunSplit(this); }

  // Fields (the piece table's field code lives in its own source).
  virtual std::unique_ptr<TdxFieldCollectionBase> CreateFieldCollection();
  // The base constructor cannot reach an override: a story with a collection of its
  // own kind makes it anew from its constructor, while it holds no fields.
  void RecreateFieldCollection();
  virtual void DoFieldInserted(int32_t) {}
  virtual void DoFieldRemoved(int32_t) {}
  TdxFieldCollectionBase& Fields() const { return *FFields; }
  int32_t InsertFieldCodeStartRunCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible);
  int32_t InsertFieldCodeEndRunCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible);
  int32_t InsertFieldResultEndRunCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible);
  int32_t InsertFieldCodeStartRunCore(TdxInputPosition& APos);
  int32_t InsertFieldCodeEndRunCore(TdxInputPosition& APos);
  int32_t InsertFieldResultEndRunCore(TdxInputPosition& APos);
  void RecalcFieldsPositions(int32_t ARunIndex, int32_t ADeltaRunIndex);
  void RecalcFieldPosition(TdxField& AField, int32_t ARunIndex, int32_t ADeltaRunIndex);
  void RecalcFieldsIndices(int32_t AFrom, int32_t ADeltaIndex);
  // Non-negative: the field whose result end is the run; negative: the complement of
  // the next field's index, kept only while that index is inside the collection.
  int32_t FindFieldIndexByRunIndexCore(int32_t ARunIndex) const;
  int32_t FindFieldIndexByRunIndex(int32_t ARunIndex) const;
  // The innermost field around the run that APredicate accepts.
  int32_t FindFieldIndexByRunIndex(int32_t ARunIndex, const std::function<bool(const TdxField&)>& APredicate) const;
  TdxField* FindFieldByRunIndex(int32_t ARunIndex) const;
  int32_t GetInsertIndex(const TdxField& AField) const;
  std::vector<int32_t> GetChildFieldIndexes(const TdxField& AField) const;
  std::unique_ptr<TdxRunInfo> GetFieldRunInfo(const TdxField& AField);
  std::unique_ptr<TdxRunInfo> GetFieldResultRunInfo(const TdxField& AField);
  // The field object only; its runs stay.
  void RemoveField(TdxField& AField);
  // Removes the field object, its code with both code marks and its result end mark.
  void DeleteFieldWithoutResult(TdxField& AField);
  // Each through its piece-table command: the text at the position becomes a field's
  // code with an empty result, or the code from AStartCode to AEndCode gets the
  // AResultLength characters after it as its result.
  TdxField* CreateField(int32_t ALogPosition, int32_t ALength, bool AForceVisible = false);
  TdxField* CreateField(int32_t AStartCode, int32_t AEndCode, int32_t AResultLength, bool AForceVisible = false);
  void ToggleFieldCodes(TdxField& AField);
  void ToggleAllFieldCodes(bool AShowCodes);
  void ToggleFieldLocked(TdxField& AField);
  // Replace the code's or the result's text, whatever the field and the fields around
  // it show; their code-view flags are the same afterwards, also on failure.
  void ChangeFieldCode(TdxField& AField, const std::u16string& AText);
  void ChangeFieldResult(TdxField& AField, const std::u16string& AText);

  // Hyperlinks: information keyed by field index.
  TdxHyperlinkInfoCollection& HyperlinkInfos() const { return *FHyperlinkInfos; }
  bool IsHyperlinkField(const TdxField& AField) const;
  // The shared empty information for a field that is no hyperlink.
  const TdxHyperlinkInfo& GetHyperlinkInfo(const TdxField& AField) const;
  TdxField* GetHyperlinkField(int32_t ARunIndex) const;
  std::vector<TdxField*> GetHyperlinkFields(int32_t AStart, int32_t AEnd) const;
  const TdxHyperlinkInfo& InsertHyperlinkInfo(int32_t AFieldIndex, const TdxHyperlinkInfo& AInfo);
  void RemoveHyperlinkInfo(int32_t AFieldIndex);
  void ReplaceHyperlinkInfo(int32_t AFieldIndex, const TdxHyperlinkInfo& ANewInfo);
  // The text at APosition becomes the result of a new HYPERLINK field for AInfo, in
  // the hyperlink style and with the result shown; one update.
  void CreateHyperlink(int32_t APosition, int32_t ALength, const TdxHyperlinkInfo& AInfo, bool AForceVisible = false);
  // The field only: the instruction goes in before AStart and the record is stored.
  TdxField* CreateHyperlinkField(int32_t AStart, int32_t ALength, const TdxHyperlinkInfo& AInfo,
                                 bool AForceVisible = false);
  // New record and the code built from it, as one step.
  void ModifyHyperlinkCode(TdxField& AField, const TdxHyperlinkInfo& AInfo);
  // New result text in the hyperlink style, as one step.
  void ModifyHyperlinkResult(TdxField& AField, const std::u16string& AResult);
  // The code built again from the stored record.
  void UpdateHyperlinkFieldCode(TdxField& AField);
  void ApplyHyperlinkStyle(const TdxField& AHyperlink, bool AApplyDefaultHyperlinkStyle);
  // A missing or reversed range raises the argument error naming "runInfo".
  void ApplyHyperlinkStyle(const TdxRunInfo* ARunInfo, bool AApplyDefaultHyperlinkStyle);
  void ApplyEmptyStyle(const TdxMergedCharacterProperties& ASource, const TdxRunInfo& ARunInfo);
  // Plain text again, in the look of the text before the field; a field that is no
  // hyperlink raises the argument error naming "AField".
  void DeleteHyperlink(TdxField& AField);

  // Reading text.
  std::u16string GetRunText(int32_t ARunIndex) const;
  std::u16string GetRunPlainText(int32_t ARunIndex) const;
  std::u16string GetRunNonEmptyText(int32_t ARunIndex) const;
  // A part of GetRunText, built alone: from AFrom, at most ACount characters; and its
  // character AOffset, 0 outside it. What a key or a caret move reads of a run.
  std::u16string GetRunTextPart(int32_t ARunIndex, int32_t AFrom, int32_t ACount) const;
  char16_t GetRunCharacter(int32_t ARunIndex, int32_t AOffset) const;
  // Both positions lie in one run; the end is inclusive.
  std::u16string GetTextFromSingleRun(const TdxFormatterPosition& AStartPos, const TdxFormatterPosition& AEndPos) const;

  // Insertion through one piece-table command each: one update, one undo step.
  void InsertText(int32_t ALogPosition, const std::u16string& AText, bool AForceVisible = false);
  void InsertText(TdxInputPosition& APosition, const std::u16string& AText, bool AForceVisible = false);
  void InsertPlainText(int32_t ALogPosition, const std::u16string& AText, bool AForceVisible = false);
  void InsertPlainText(TdxInputPosition& APosition, const std::u16string& AText);
  TdxSimpleParagraph* InsertParagraph(int32_t ALogPosition, bool AForceVisible = false);
  TdxSimpleParagraph* InsertParagraph(TdxInputPosition& AInputPosition, int32_t ALogPosition,
                                      bool AForceVisible = false);
  TdxInlinePictureRun* InsertInlinePicture(int32_t ALogPosition, TdxOfficeImageReference& AImage, int32_t AScaleX,
                                           int32_t AScaleY, bool AForceVisible = false);
  TdxInlineCustomObjectRun* InsertInlineCustomObject(int32_t ALogPosition,
                                                      const std::shared_ptr<IdxInlineCustomObject>& ACustomObject,
                                                      int32_t AScaleX, int32_t AScaleY, bool AForceVisible = false);

  // Low-level insertion; the caller holds the update and the transaction.
  int32_t InsertObjectCore(TdxObjectInserter& AInserter, int32_t AParagraphIndex, int32_t ALogPosition,
                           bool AForceVisible);
  void InsertTextCore(TdxInputPosition& APos, const std::u16string& AText, bool AForceVisible);
  void InsertTextCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible, const std::u16string& AText);
  void InsertTextCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible, char16_t AChar);
  void InsertTextCoreWithoutSplit(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible,
                                  const std::u16string& AText);
  // The position then stands at the start of the new paragraph.
  virtual int32_t InsertParagraphCore(TdxInputPosition& APos);
  int32_t InsertParagraphCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible);
  TdxInlinePictureRun* InsertInlineImageCore(int32_t AParagraphIndex, int32_t ALogPosition,
                                             const TdxOfficeImageReference& AImage, float AScaleX, float AScaleY,
                                             TdxAlphaColor AFillColor, bool AUseScreenDpi, bool AForceVisible);
  // No object raises the argument error naming "customObject" before any change.
  TdxInlineCustomObjectRun* InsertInlineCustomObjectCore(int32_t AParagraphIndex, int32_t ALogPosition,
                                                         const std::shared_ptr<IdxInlineCustomObject>& ACustomObject,
                                                         float AScaleX, float AScaleY, bool AForceVisible);
  int32_t InsertSeparatorTextRunCore(TdxInputPosition& APos);
  int32_t InsertSeparatorTextRunCore(int32_t AParagraphIndex, int32_t ALogPosition);
  // A symbol field's character as a run of its own, which the last inserted run then is.
  virtual void InsertFieldSymbolResult(int32_t ALogPosition, char16_t ASymbol);
  int32_t InsertInsertFieldSymbolResultCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible,
                                            char16_t ASymbol);

  // Run structure.
  void SplitTextRun(int32_t AParagraphIndex, int32_t ARunIndex, int32_t AOffset);
  void JoinTextRuns(int32_t AParagraphIndex, int32_t AFirstRunIndex);
  // A negative start raises the argument error naming "logPosition"; the caller owns
  // the result, which starts and ends on run boundaries.
  std::unique_ptr<TdxRunInfo> ObtainAffectedRunInfo(int32_t ALogPositionStart, int32_t ALength);
  void ChangeCharacterStyle(const TdxRunInfo& ARunInfo, TdxRunPropertyModifierBase& AModifier);
  void TryToJoinRuns(const TdxRunInfo& ARunInfo);
  // AText goes in after the ALength characters at APosition, which then go, in one
  // update and one undo step. Before any change, a negative position raises "position
  // %d", and a position (or, with text, the range's end) past the story's end the
  // argument error naming "logPosition".
  void ReplaceText(int32_t APosition, int32_t ALength, const std::u16string& AText);
  // The input position's character formatting and style, as one undoable change.
  void ApplyFormatting(TdxTextRunBase& ARun, const TdxInputPosition& APos, bool AForceVisible);
  // Removes ACount runs from ARunIndex of one paragraph through their undo item.
  void DeleteRuns(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ACount);
  // Splits the run that holds ALogPosition there unless a run starts there already;
  // answers the index of the run that starts at ALogPosition.
  int32_t SplitRunAtLogPosition(int32_t AParagraphIndex, int32_t ALogPosition);
  // Runs AAction inside one history transaction that ends even on failure.
  template <class F>
  void InTransaction(F&& AAction) {
    TdxHistoryTransaction transaction(DocumentModel()->History());
    AAction();
  }

  // Charset split: pieces of a run that its font cannot show get a substitute font.
  // Only when the model substitutes fonts. The characters before AFrom are known to be
  // in the run's font (typing checks only what it appended to a run, however long).
  void SplitTextRunByCharset(int32_t ARunIndex, int32_t AFrom = 0);
  void SplitTextRunByCharsetCore(int32_t ARunIndex, int32_t AFrom = 0);
  // The same for the run that the last insertion of AText made or extended.
  void SplitLastInsertedTextByCharset(const std::u16string& AText);
  // The first character the set lacks, -1 when it has them all.
  static int32_t GetFirstSplitChar(const TdxFontCharacterSet& ACharacterSet, const std::u16string& AText);
  // After text was inserted at a log position: split at once when no update is open,
  // else queue the run for the end of the update; nothing while content is being set.
  void SplitOrQueueTextRunByCharset(int32_t ARunIndex);

  void ResetFormattingCaches(TdxResetFormattingCacheType AType);
  // A new filter: none hides anything while hidden text is shown.
  virtual void SetShowHiddenText(bool AValue);
  // Absent until hidden text is first shown or hidden.
  TdxVisibleTextFilterBase* VisibleTextFilter() const { return FVisibleTextFilter.get(); }
  // The spell checker's bookkeeping lives in the full story.
  virtual void InitializeUncheckedInterval() {}
  IdxSimplePieceTableOwner& Owner() const;
  TdxLastInsertedRunInfo& GetLastInsertedRunInfo() { return Owner().GetLastInsertedRunInfo(this); }
  TdxLastInsertedInlinePictureRunInfo& GetLastInsertedInlinePictureRunInfo() {
    return Owner().GetLastInsertedInlinePictureRunInfo(this);
  }
  TdxLastInsertedSeparatorRunInfo& GetLastInsertedSeparatorRunInfo() {
    return Owner().GetLastInsertedSeparatorRunInfo(this);
  }
  bool IsSetContentMode() const;
  TdxSimpleParagraphCollection* GetParagraphs() const { return static_cast<TdxSimpleParagraphCollection*>(Paragraphs()); }
  TdxTextRunCollection* GetRuns() const { return static_cast<TdxTextRunCollection*>(Runs()); }
  TdxChunkedStringBuilder& TextBuffer() const { return *FTextBuffer; }
  TdxObjectInserter& TextInserter() const { return *FTextInserter; }
  int32_t MultipleRunSplitCount() const { return FMultipleRunSplitCount; }

protected:
  void RecalcParagraphsPositions(int32_t AParagraphIndex, int32_t ADeltaLength, int32_t ADeltaRunIndex);
  void ShiftParagraphs(int32_t AFrom, int32_t ATo, int32_t ADeltaLength, int32_t ADeltaRunIndex);
  bool RunsCoreHooks() const;
  IdxDocumentModelStructureChangedListener* ModelListener() const;

private:
  int32_t FLastDeltaLength = 0;
  int32_t FLastDeltaRunIndex = 0;
  int32_t FLastShiftedParagraphIndex = -1;
  int32_t FMultipleRunSplitCount = 0;
  // The owner is a sibling base of the model; the cross-cast is costly and asked on every insert.
  mutable IdxSimplePieceTableOwner* FOwner = nullptr;
  int32_t InsertFieldMarkRunCore(TdxRunKind AKind, int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible);
  int32_t InsertFieldMarkRunCore(TdxRunKind AKind, TdxInputPosition& APos);

  std::unique_ptr<TdxChunkedStringBuilder> FTextBuffer;
  std::unique_ptr<TdxFieldCollectionBase> FFields;
  std::unique_ptr<TdxObjectInserter> FTextInserter;
  std::unique_ptr<TdxHyperlinkInfoCollection> FHyperlinkInfos;
  std::unique_ptr<TdxObjectInserter> FParagraphInserter;
  std::unique_ptr<TdxVisibleTextFilterBase> FVisibleTextFilter;
};

// What the layout, the caret moves, the word iterators and the spell checker ask of a
// story's filter. The two-argument forward moves answer the position itself, not the
// start of the next visible run.
class IdxVisibleTextFilter {
public:
  virtual ~IdxVisibleTextFilter() = default;
  virtual std::unique_ptr<TdxVisibleTextFilterBase> Clone(TdxSimplePieceTable* APieceTable) const = 0;
  virtual bool IsRunVisible(int32_t ARunIndex) const = 0;
  virtual int32_t GetPrevVisibleRunIndex(int32_t ARunIndex) const = 0;
  virtual bool GetRunVisibilityInField(int32_t ARunIndex) const = 0;
  virtual int32_t GetNextVisibleRunIndex(int32_t ARunIndex) const = 0;
  virtual int32_t FindVisibleRunForward(int32_t ARunIndex) const = 0;
  virtual int32_t FindVisibleParagraphRunForward(int32_t ARunIndex) const = 0;
  int32_t GetNextVisibleLogPosition(const TdxDocumentModelPosition& APos, bool ASkipFieldBoundaryRanges) const {
    return GetNextVisibleLogPosition(APos, ASkipFieldBoundaryRanges, false);
  }
  virtual int32_t GetNextVisibleLogPosition(const TdxDocumentModelPosition& APos, bool ASkipFieldBoundaryRanges,
                                            bool AInsureNextLogPositionVisible) const = 0;
  virtual int32_t GetPrevVisibleLogPosition(const TdxDocumentModelPosition& APos,
                                            bool ASkipFieldBoundaryRanges) const = 0;
  virtual int32_t GetVisibleLogPosition(const TdxDocumentModelPosition& APos) const = 0;
  int32_t GetNextVisibleLogPosition(int32_t ALogPosition, bool ASkipFieldResultEnd) const {
    return GetNextVisibleLogPosition(ALogPosition, ASkipFieldResultEnd, false);
  }
  virtual int32_t GetNextVisibleLogPosition(int32_t ALogPosition, bool ASkipFieldResultEnd,
                                            bool AInsureNextLogPositionVisible) const = 0;
  virtual int32_t GetPrevVisibleLogPosition(int32_t ALogPosition, bool ASkipFieldBoundaryRanges) const = 0;
  virtual int32_t GetVisibleLogPosition(const TdxDocumentModelPosition& APos, bool ASkipFieldBoundaryRanges) const = 0;
};

// Which runs of a story count as visible text, and the moves of positions over the
// text a user sees.
class TdxVisibleTextFilterBase : public IdxVisibleTextFilter {
public:
  explicit TdxVisibleTextFilterBase(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}
  bool IsRunVisible(int32_t ARunIndex) const override { return IsRunVisibleCore(ARunIndex) != TdxRunVisibility::Hidden; }
  virtual TdxRunVisibility IsRunVisibleCore(int32_t ARunIndex) const;
  // Visible unless an enclosing field hides the part the run lies in.
  bool GetRunVisibilityInField(int32_t ARunIndex) const override;
  bool IsFieldRunVisible(int32_t ARunIndex, const TdxField& AField) const;

  // The searches answer the last run (backward: run 0) when nothing visible is found.
  int32_t FindVisibleRunForward(int32_t ARunIndex) const override;
  int32_t FindVisibleParagraphRunForward(int32_t ARunIndex) const override;
  int32_t GetNextVisibleRunIndex(int32_t ARunIndex) const override;
  int32_t GetPrevVisibleRunIndex(int32_t ARunIndex) const override;

  // The next or previous visible character; at the story's end the forward move answers the end.
  using IdxVisibleTextFilter::GetNextVisibleLogPosition;
  int32_t GetNextVisibleLogPosition(const TdxDocumentModelPosition& APos, bool ASkipFieldBoundaryRanges,
                                    bool AInsureNextLogPositionVisible) const override;
  int32_t GetNextVisibleLogPosition(int32_t ALogPosition, bool ASkipFieldResultEnd,
                                    bool AInsureNextLogPositionVisible) const override;
  int32_t GetPrevVisibleLogPosition(const TdxDocumentModelPosition& APos, bool ASkipFieldBoundaryRanges) const override;
  int32_t GetPrevVisibleLogPosition(int32_t ALogPosition, bool ASkipFieldBoundaryRanges) const override;
  // The position itself in a visible run, else the start of the next visible run.
  int32_t GetVisibleLogPosition(const TdxDocumentModelPosition& APos) const override;
  // Pulled back out of field boundary spots and vertically merged cell marks.
  int32_t GetVisibleLogPosition(const TdxDocumentModelPosition& APos, bool ASkipFieldBoundaryRanges) const override;
  TdxDocumentModelPosition GetModelPosition(int32_t ALogPosition) const;

  bool IsPositionBeforeFieldResultEndRun(const TdxDocumentModelPosition& APos) const;
  bool IsPositionAfterFieldCodeEndRun(const TdxDocumentModelPosition& APos) const;
  // Both test for a field code start run whose field lies in a part its parent hides.
  bool IsPositionBeforeInvisibleFieldCodeStartRun(const TdxDocumentModelPosition& APos) const;
  bool IsPositionBeforeInvisibleFieldCodeEndRun(const TdxDocumentModelPosition& APos) const;
  // Whether the field of a code start run lies in the part its parent shows.
  bool IsPositionVisible(int32_t AFieldCodeStartRunIndex) const;
  bool IsPositionOnInvisibleCellParagraph(const TdxDocumentModelPosition& APos) const;

protected:
  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }

private:
  bool IsFieldRunVisibleCore(int32_t ARunIndex, const TdxField& AField) const;
  bool HasVisibleRunInParagraph(int32_t ALastParagraphRun) const;
  bool IsInContinuedMergeCell(int32_t AParagraphIndex) const;
  TdxCustomTableCell* ParagraphCell(int32_t AParagraphIndex) const;
  int32_t LastRunIndex() const;
  // One step; true when a visible character was passed.
  bool NextVisiblePositionCore(TdxDocumentModelPosition& APos, bool ABreakAfterFieldResultEndRun) const;
  bool PrevVisiblePositionCore(TdxDocumentModelPosition& APos, bool ABreakOnFieldCodeStart) const;
  // The run of kind TRun that starts at the position, or -1.
  template <class TRun> int32_t RunStartingAt(const TdxDocumentModelPosition& APos) const;

  TdxSimplePieceTable* FPieceTable;
};

class TdxSimpleVisibleTextFilter : public TdxVisibleTextFilterBase {
public:
  using TdxVisibleTextFilterBase::TdxVisibleTextFilterBase;
};

// Shows hidden text.
class TdxEmptyTextFilter : public TdxSimpleVisibleTextFilter {
public:
  using TdxSimpleVisibleTextFilter::TdxSimpleVisibleTextFilter;
  std::unique_ptr<TdxVisibleTextFilterBase> Clone(TdxSimplePieceTable* APieceTable) const override;
};

// Hides the runs formatted as hidden text; the story's final mark stays visible.
class TdxVisibleTextFilter : public TdxSimpleVisibleTextFilter {
public:
  using TdxSimpleVisibleTextFilter::TdxSimpleVisibleTextFilter;
  std::unique_ptr<TdxVisibleTextFilterBase> Clone(TdxSimplePieceTable* APieceTable) const override;
  bool IsRunVisible(int32_t ARunIndex) const override;
  TdxRunVisibility IsRunVisibleCore(int32_t ARunIndex) const override;
};

// Hides hidden text whatever the options say, the final mark included.
class TdxVisibleOnlyTextFilter : public TdxSimpleVisibleTextFilter {
public:
  using TdxSimpleVisibleTextFilter::TdxSimpleVisibleTextFilter;
  std::unique_ptr<TdxVisibleTextFilterBase> Clone(TdxSimplePieceTable* APieceTable) const override;
  TdxRunVisibility IsRunVisibleCore(int32_t ARunIndex) const override;
};

class TdxSelectionPersistentInfo {
public:
  explicit TdxSelectionPersistentInfo(TdxCustomPieceTable* APieceTable) : FPieceTable(APieceTable) {}

  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  int32_t Start() const { return FStart; }
  void SetStart(int32_t AValue) { FStart = AValue; }
  int32_t End() const { return FEnd; }
  void SetEnd(int32_t AValue) { FEnd = AValue; }

private:
  TdxCustomPieceTable* FPieceTable;
  int32_t FStart = 0;
  int32_t FEnd = 0;
};

// A selection of one story. Inside its batch update a change is reported once, at
// the outermost EndUpdate, after the derived selection had its last word.
class TdxCustomSelection {
public:
  explicit TdxCustomSelection(TdxCustomPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxCustomSelection(const TdxCustomSelection&) = delete;
  TdxCustomSelection& operator=(const TdxCustomSelection&) = delete;
  virtual ~TdxCustomSelection() = default;

  virtual void BeginUpdate();
  virtual void EndUpdate() { CloseUpdate(&TdxCustomSelection::OnLastEndUpdate); }
  virtual void CancelUpdate() { CloseUpdate(&TdxCustomSelection::OnLastCancelUpdate); }
  bool IsUpdateLocked() const { return FUpdateCount > 0; }
  bool GetIsUpdateLocked() const { return IsUpdateLocked(); }
  virtual bool GetIsSelectionChanged() const { return false; }
  virtual void SetIsSelectionChanged(bool) {}
  TdxNotifyEvent& Changed() { return FChangedEvent; }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  TdxCustomPieceTable* GetPieceTable() const { return FPieceTable; }

protected:
  void RaiseChanged();
  // Run while the outermost level closes, before the deferred change is raised.
  virtual void OnLastEndUpdate() {}
  virtual void OnLastCancelUpdate() { OnLastEndUpdate(); }
  // An item was added or removed, or the active one replaced, in the current update.
  bool ActiveSelectionChanged() const { return FActiveSelectionChanged; }
  void SetActiveSelectionChanged(bool AValue) { FActiveSelectionChanged = AValue; }

private:
  void CloseUpdate(void (TdxCustomSelection::*ALastNotification)());

  TdxNotifyEvent FChangedEvent;
  TdxCustomPieceTable* FPieceTable;
  int32_t FUpdateCount = 0;
  bool FChangedInUpdate = false;
  bool FActiveSelectionChanged = false;
};

// The selection of a model without a real one: always empty at the start.
class TdxSimpleSelection : public TdxCustomSelection {
public:
  using TdxCustomSelection::TdxCustomSelection;

  virtual int32_t GetNormalizedStart() const { return 0; }
  virtual int32_t GetNormalizedEnd() const { return 0; }
  virtual int32_t GetEnd() const { return 0; }
  virtual int32_t GetLength() const { return 0; }
  virtual int32_t GetStart() const { return 0; }
  virtual void SetEnd(int32_t) {}
  virtual void SetStart(int32_t) {}
  virtual void ClearMultiSelection(int32_t) {}

  std::unique_ptr<TdxSelectionPersistentInfo> GetSelectionPersistentInfo() const;
  void RestoreSelection(const TdxSelectionPersistentInfo& AInfo);
};

class TdxSimpleSection : public TdxCustomSection {
public:
  using TdxCustomSection::TdxCustomSection;
  void SubscribeInnerObjectsEvents() override {}
  void UnsubscribeInnerObjectsEvents() override {}
  void SubscribeHeadersFootersEvents() override {}
  void UnsubscribeHeadersFootersEvents() override {}
};

class TdxSimpleSectionCollection : public TdxCustomSectionCollection {};

class TdxSimpleMainContentType : public TdxContentTypeBase {
public:
  TdxSimpleMainContentType() = default;
  void FixLastParagraphOfLastSection(int32_t) override {}
};

class TdxSimpleDocumentModel;
class TdxSimpleDocumentModelDeferredChanges;
class TdxSectionRun;
class TdxTableCell;

// The length of the model's selection; the simple document model answers it.
class IdxSelectionLengthSource {
public:
  virtual ~IdxSelectionLengthSource() = default;
  virtual int32_t GetSelectionLength() const = 0;
};

// Structural changes that bypass the commands' checks, each recorded as an undo
// item in the model's history. The callers are trusted with the arguments.
class TdxUnsafeDocumentModelEditor {
public:
  explicit TdxUnsafeDocumentModelEditor(TdxSimpleDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}

  TdxSimpleDocumentModel* DocumentModel() const { return FDocumentModel; }
  void DeleteRuns(TdxSimplePieceTable& APieceTable, int32_t AStartRunIndex, int32_t ACount);
  void DeleteAllRunsInParagraph(TdxSimplePieceTable& APieceTable, int32_t AIndex);
  void DeleteParagraphs(TdxSimplePieceTable& APieceTable, int32_t AStartParagraphIndex, int32_t ACount,
                        TdxTableCell* ACell);
  void DeleteSections(int32_t AStartSectionIndex, int32_t ACount);
  void MergeParagraphs(TdxSimplePieceTable& APieceTable, TdxSimpleParagraph& AFirstParagraph,
                       TdxSimpleParagraph& ASecondParagraph, bool AUseFirstParagraphStyle, TdxTableCell* ACell);
  // A story or document built from nothing; no history.
  void InsertFirstParagraph(TdxSimplePieceTable& APieceTable);
  void InsertFirstSection();
  // Only a paragraph mark is replaced; any other run stays.
  void ReplaceParagraphRunWithSectionRun(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxSectionRun> ASectionRun,
                                         int32_t ARunIndex);
  // ASectionRun must be the run at ARunIndex; it is handed back, so that undo can put
  // the same object back.
  std::unique_ptr<TdxSectionRun> ReplaceSectionRunWithParagraphRun(TdxSimplePieceTable& APieceTable,
                                                                   TdxSectionRun& ASectionRun, int32_t ARunIndex);

private:
  TdxSimpleDocumentModel* FDocumentModel;
};

// What every document needs for text and formatting: the main story, the styles,
// the default properties, the caches, pictures, a selection, the formatting-mark
// options and the unsafe editor. Structure notifications, sections, numbering and
// protection belong to the full model: the listener operations here refuse them.
class TdxSimpleDocumentModel : public TdxCustomDocumentModel,
                               public IdxSimplePieceTableOwner,
                               public IdxDocumentModelStructureChangedListener,
                               public IdxStylesContainer,
                               public IdxCharacterPropertiesContainer,
                               public IdxParagraphPropertiesContainer,
                               public IdxSelectionLengthSource {
public:
  TdxSimpleDocumentModel();
  TdxSimpleDocumentModel(float ADpiX, float ADpiY);
  ~TdxSimpleDocumentModel() override;

  TdxSimplePieceTable* GetMainPieceTable() const;
  TdxSimpleDocumentCache& GetCache() const { return TdxSimpleDocumentCache::Of(*this); }
  TdxSimpleSectionCollection* GetSections() const { return static_cast<TdxSimpleSectionCollection*>(Sections()); }
  TdxSimpleDocumentModelDeferredChanges* GetDeferredChanges() const;
  TdxSimpleDocumentCapabilitiesOptions* GetDocumentCapabilities() const override {
    return static_cast<TdxSimpleDocumentCapabilitiesOptions*>(DocumentCapabilities());
  }
  void SetDocumentCapabilities(const TdxSimpleDocumentCapabilitiesOptions& AValue) {
    TdxCustomDocumentModel::SetDocumentCapabilities(AValue);
  }
  // The main story adds the stories it reaches.
  std::vector<TdxCustomPieceTable*> GetPieceTables(bool AIncludeUnreferenced) const override;
  bool ValidateActivePieceTable() const;
  TdxUnsafeDocumentModelEditor& UnsafeEditor() const override { return *FUnsafeEditor; }
  TdxSimpleSelection* Selection() const { return FSelection.get(); }
  TdxSimpleFormattingMarkVisibilityOptions& FormattingMarkVisibilityOptions() const {
    return *FFormattingMarkVisibilityOptions;
  }
  bool ModelForExport() const { return FModelForExport; }
  void SetModelForExport(bool AValue) { FModelForExport = AValue; }
  void SetForceNotifyStructureChanged(bool AValue) { FForceNotifyStructureChanged = AValue; }
  TdxNotifyEvent& OnInnerSelectionChanged() { return FOnInnerSelectionChanged; }
  TdxNotifyEvent& OnSelectionChanged() { return FOnSelectionChanged; }

  // IdxSimplePieceTableOwner: a record of another story is first reset to the asking one.
  TdxLastInsertedRunInfo& GetLastInsertedRunInfo(TdxSimplePieceTable* APieceTable) override;
  TdxLastInsertedInlinePictureRunInfo& GetLastInsertedInlinePictureRunInfo(TdxSimplePieceTable* APieceTable) override;
  TdxLastInsertedSeparatorRunInfo& GetLastInsertedSeparatorRunInfo(TdxSimplePieceTable* APieceTable) override;
  IdxDocumentModelStructureChangedListener* GetStructureChangedListener() override { return this; }
  bool ForceNotifyStructureChanged() const override { return FForceNotifyStructureChanged; }
  TdxImageCache& ImageCache() override { return *FImageCache; }
  bool UseFontSubstitution() const override { return false; }
  // The queue of the open update.
  TdxSortedRunIndexCollection& GetRunIndicesForSplit(TdxSimplePieceTable* APieceTable) override;
  void ResetMerging() override;
  int32_t GetSelectionLength() const override { return FSelection ? FSelection->GetLength() : 0; }
  void RaiseHyperlinkInfoInserted(TdxSimplePieceTable*, int32_t) override {}
  void RaiseHyperlinkInfoDeleted(TdxSimplePieceTable*, int32_t) override {}
  int32_t GetCharacterStyleIndexByName(const TdxString& AStyleName) override {
    return FCharacterStyles->GetStyleIndexByName(AStyleName);
  }
  std::unique_ptr<TdxRunPropertyModifierBase> CreateRunCharacterStyleKeepOldStyleProperties(
      int32_t AStyleIndex, bool AApplyDefaultHyperlinkStyle) override;
  std::unique_ptr<TdxRunPropertyModifierBase> CreateReplaceRunCharacterStyleProperties(
      int32_t AStyleIndex, const TdxMergedCharacterProperties& ASourceProperties) override;

  // IdxStylesContainer
  TdxCharacterStyleCollection* GetCharacterStyles() const override { return FCharacterStyles.get(); }
  TdxCharacterProperties* GetDefaultCharacterProperties() const override { return FDefaultCharacterProperties.get(); }
  TdxParagraphProperties* GetDefaultParagraphProperties() const override { return FDefaultParagraphProperties.get(); }
  TdxParagraphStyleCollection* GetParagraphStyles() const override { return FParagraphStyles.get(); }
  TdxStyleLinkManager* GetStyleLinkManager() const override { return FStyleLinkManager.get(); }

  // The containers of the default properties; a change resets the formatting caches.
  TdxCustomPieceTable* GetPieceTable() const override { return GetMainPart(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override;
  void OnCharacterPropertiesChanged() override;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateParagraphPropertiesChangedHistoryItem() override;
  void OnParagraphPropertiesChanged() override;

  // The fan-out of the stories' structure notifications: outside set-content mode
  // each goes to the model's structure listeners in their order; a paragraph
  // inserted into, removed from or merged in the main story then shifts the sections,
  // in set-content mode too.
  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                          int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                         int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                  int32_t ASplitOffset) override;
  void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                   int32_t ASplitOffset, int32_t ATailRunLength) override;
  void OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                   int32_t ADeltaRunLength) override;
  void OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                     int32_t ADeltaRunLength) override;
  void OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) override;
  void OnEndMultipleRunSplit(TdxCustomPieceTable* APieceTable) override;

  // Sections: the one that ends at or after the paragraph (binary search over the
  // last paragraph indexes; the section count when every section ends earlier), and
  // the shift that follows a paragraph inserted (+1) or removed (-1) in section AFrom:
  // its end moves, and both ends of every later section.
  int32_t LookupSectionIndexByParagraphIndex(int32_t AParagraphIndex) const override;
  void RecalcSectionIndices(int32_t AFrom, int32_t ADelta);

  // Formatting of the main story with the default value and nothing set.
  std::unique_ptr<TdxCharacterFormattingBase> CreateEmptyCharacterFormatting();
  std::unique_ptr<TdxParagraphFormattingBase> CreateEmptyParagraphFormatting();
  void ResetCharacterFormatting(TdxCharacterFormattingBase& ACharacterFormatting) const;
  void ResetParagraphFormatting(TdxParagraphFormattingBase& AParagraphFormatting) const;
  void ResetDocumentFormattingCaches(TdxResetFormattingCacheType AResetFormattingCacheType) override;
  std::unique_ptr<TdxCustomSection> CreateSection() override { return std::make_unique<TdxSimpleSection>(this); }

  // A reference into the image cache; an equal picture already there is shared and
  // the new one released.
  std::unique_ptr<TdxOfficeImageReference> CreateImage(std::unique_ptr<TdxOfficeImage> ANativeImage);
  std::unique_ptr<TdxOfficeImageReference> CreateImage(TdxStream& AStream);

  void ResetUncheckedSpellIntervals();
  void ResetSpellCheck(TdxCustomPieceTable* APieceTable, int32_t AStartRunIndex, int32_t AEndRunIndex, bool AFlag);
  void ResetSpellCheck(int32_t AStartRunIndex, int32_t AEndRunIndex, bool AFlag) {
    ResetSpellCheck(GetActivePieceTableCore(), AStartRunIndex, AEndRunIndex, AFlag);
  }

  virtual bool GetIsDocumentProtectionEnabled() const { return false; }
  // The target's list equal to the source list; lists are the full model's.
  virtual int32_t GetNumberingListIndex(TdxSimpleDocumentModel& /*ATarget*/, int32_t /*ASourceListIndex*/,
                                        int32_t /*AMaxNumberingListIndex*/) {
    return -1;
  }
  virtual void NotifyNumberingListParagraphAdded(int32_t /*AIndex*/) {}
  virtual void NotifyNumberingListParagraphRemoved(int32_t /*AIndex*/) {}
  // Takes the selection and listens to it.
  virtual void SwitchToSelectionCore(std::unique_ptr<TdxSimpleSelection> ANewSelection);
  virtual void OnSectionInserted(int32_t /*ASectionIndex*/) {}
  virtual void OnSectionRemoved(int32_t /*ASectionIndex*/) {}

protected:
  // What a structure notification is about: the listeners that hear it differ.
  enum class TdxStructureNotificationKind : uint8_t { Paragraph, Run, Field, MultipleRunSplit };
  // Who hears a notification of AKind outside set-content mode, in order; null
  // entries are skipped. Here only the open update's deferred changes hear paragraph
  // and run notifications.
  using TdxStructureListeners = std::array<IdxDocumentModelStructureChangedListener*, 4>;
  virtual TdxStructureListeners GetStructureListeners(TdxStructureNotificationKind AKind) const;

  std::unique_ptr<TdxCustomDocumentModelDeferredChanges> CreateDeferredChanges() override;
  std::unique_ptr<TdxCustomSectionCollection> CreateSectionCollection() override {
    return std::make_unique<TdxSimpleSectionCollection>();
  }
  std::unique_ptr<TdxCustomDocumentCapabilitiesOptions> CreateDocumentCapabilitiesOptions() override {
    return TzaDiveDizuNotificationOptions::Create<TdxSimpleDocumentCapabilitiesOptions>();
  }
  std::unique_ptr<TdxCustomDocumentCache> CreateDocumentCache() override {
    return std::make_unique<TdxSimpleDocumentCache>();
  }
  void CreateDocumentObjects() override;
  void CreateOptions() override;
  void SubscribeOptionsEvents() override;
  void BeginClearDocument() override;
  void EndClearDocument() override;
  void ClearDocumentContent() override;
  void ClearDocumentCore() override;

  virtual std::unique_ptr<TdxSimpleFormattingMarkVisibilityOptions> CreateFormattingMarkVisibilityOptions() {
    return TzaDiveDizuNotificationOptions::Create<TdxSimpleFormattingMarkVisibilityOptions>();
  }
  virtual void ClearDocumentDefaultPropertiesCore();
  virtual void ClearDocumentStyles();
  virtual void ClearDocumentProperties() {}
  virtual void InitializeDefaultProperties();
  virtual TdxContentTypeBase* CreateMainContentType() {
    return TdxContentTypeBase::Create<TdxSimpleMainContentType>(this);
  }
  virtual void OnShowHiddenTextOptionsChanged();

private:
  template <class TNotify>
  void NotifyStructureListeners(TdxStructureNotificationKind AKind, TNotify&& ANotify) const;
  void ShiftSectionsOfMainStory(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t ADelta);
  void ClearDocumentDefaultProperties();
  void OnFormattingMarkVisibilityOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs);
  void OnSelectionChangedCore();
  bool SelectionLengthChanged() const;
  void SubscribeDefaultPropertiesEvents();
  void UnsubscribeDefaultPropertiesEvents();
  void ReleaseSelection();
  template <class T>
  T& RecordOf(T& ARecord, TdxSimplePieceTable* APieceTable);

  TdxContentTypeBase* FContentType = nullptr;
  bool FForceNotifyStructureChanged = false;
  std::unique_ptr<TdxImageCache> FImageCache;
  bool FModelForExport = false;
  std::unique_ptr<TdxUnsafeDocumentModelEditor> FUnsafeEditor;
  std::unique_ptr<TdxCharacterStyleCollection> FCharacterStyles;
  std::unique_ptr<TdxParagraphStyleCollection> FParagraphStyles;
  std::unique_ptr<TdxStyleLinkManager> FStyleLinkManager;
  std::unique_ptr<TdxCharacterProperties> FDefaultCharacterProperties;
  std::unique_ptr<TdxParagraphProperties> FDefaultParagraphProperties;
  std::unique_ptr<TdxSimpleSelection> FSelection;
  TdxNotifyEvent::TToken FSelectionChangedToken = 0;
  std::unique_ptr<TdxSimpleFormattingMarkVisibilityOptions> FFormattingMarkVisibilityOptions;
  TzaDiveDizuNotificationOptionsChangedEvent::TToken FFormattingMarkVisibilityOptionsToken = 0;
  std::unique_ptr<TdxLastInsertedRunInfo> FLastInsertedRunInfo;
  std::unique_ptr<TdxLastInsertedInlinePictureRunInfo> FLastInsertedInlinePictureRunInfo;
  std::unique_ptr<TdxLastInsertedSeparatorRunInfo> FLastInsertedSeparatorRunInfo;
  TdxNotifyEvent FOnInnerSelectionChanged;
  TdxNotifyEvent FOnSelectionChanged;
};

