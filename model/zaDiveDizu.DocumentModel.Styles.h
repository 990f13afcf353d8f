#pragma once

// Paragraph and character styles, their collections with the built-in styles, and
// the links that keep a paragraph style and a character style formatted alike.

#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.Styles.Core.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <memory>
#include <unordered_map>

class TdxCharacterStyle;
class TdxCharacterStyleCollection;
class TdxParagraphStyle;
class TdxParagraphStyleCollection;
class TdxStyleLinkManager;

// What styles ask of their document; the document model answers it.
class IdxStylesContainer {
public:
  virtual TdxCharacterStyleCollection* GetCharacterStyles() const = 0;
  virtual TdxCharacterProperties* GetDefaultCharacterProperties() const = 0;
  virtual TdxParagraphProperties* GetDefaultParagraphProperties() const = 0;
  virtual TdxParagraphStyleCollection* GetParagraphStyles() const = 0;
  virtual TdxStyleLinkManager* GetStyleLinkManager() const = 0;

protected:
  ~IdxStylesContainer() = default;
};

// The base of the styles with paragraph formatting (paragraph, table, table cell).
class TdxParagraphPropertiesBasedStyle : public TdxStyleBase, public IdxParagraphPropertiesContainer {
public:
  TdxParagraphPropertiesBasedStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                                   TdxParagraphPropertiesBasedStyle* AParent);

  IdxStylesContainer& Container() const { return *FContainer; }
  TdxParagraphPropertiesBasedStyle* Parent() const {
    return static_cast<TdxParagraphPropertiesBasedStyle*>(TdxStyleBase::Parent());
  }
  void SetParent(TdxParagraphPropertiesBasedStyle* AValue) { SetParentStyle(AValue); }
  TdxParagraphProperties& ParagraphProperties() const { return *FParagraphProperties; }
  TdxTabProperties& Tabs() const { return *FTabs; }
  TdxFrameProperties* FrameProperties() const { return FFrameProperties.get(); }
  // Replaces the own frame properties; none drops them.
  void SetFrameProperties(std::unique_ptr<TdxFrameProperties> AValue) { FFrameProperties = std::move(AValue); }
  // Creates the own frame properties when there are none.
  void CreateFrameProperties();

  // The own paragraph properties of the nearest style up the chain that sets the
  // property of AMask; none when no style sets it.
  virtual const TdxParagraphProperties* GetParagraphProperties(TzaDiveDizuUsedParagraphFormattingOption AMask) const;
  // New objects the caller owns: own values, then the parent chain's.
  virtual std::unique_ptr<TdxMergedParagraphProperties> GetMergedParagraphProperties() const;
  // None when the style has no frame properties of its own.
  virtual std::unique_ptr<TdxMergedFrameProperties> GetMergedFrameProperties() const;
  // Then the document's default paragraph properties.
  virtual std::unique_ptr<TdxMergedParagraphProperties> GetMergedWithDefaultParagraphProperties() const;
  // Own stops over the parent's; a copy the caller owns.
  virtual std::unique_ptr<TdxTabFormattingInfo> GetTabs() const;

  TdxDocumentModelChangeActions CalculateChangeActions() const override;
  void MergePropertiesWithParent() override;
  void CopyProperties(const TdxStyleBase& ASource) override;

  // IdxParagraphPropertiesContainer
  TdxCustomPieceTable* GetPieceTable() const override { return TdxStyleBase::GetPieceTable(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateParagraphPropertiesChangedHistoryItem() override;
  // One relayout per change.
  void OnParagraphPropertiesChanged() override;

protected:
  void CheckNotDeleted() const;

private:
  IdxStylesContainer* FContainer;
  std::unique_ptr<TdxParagraphProperties> FParagraphProperties;
  std::unique_ptr<TdxTabProperties> FTabs;
  std::unique_ptr<TdxFrameProperties> FFrameProperties;
};

class TdxParagraphStyle : public TdxParagraphPropertiesBasedStyle, public IdxCharacterPropertiesContainer {
public:
  TdxParagraphStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName = {},
                    TdxParagraphStyle* AParentStyle = nullptr);

  TdxStyleType GetType() const override { return TdxStyleType::ParagraphStyle; }
  TdxParagraphStyle* Parent() const { return static_cast<TdxParagraphStyle*>(TdxStyleBase::Parent()); }
  void SetParent(TdxParagraphStyle* AValue) { SetParentStyle(AValue); }
  TdxCharacterProperties& CharacterProperties() const { return *FCharacterProperties; }
  TdxTabProperties& OwnTabs() const { return *FTabs; }

  // New objects the caller owns.
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties() const;
  virtual std::unique_ptr<TdxMergedCharacterProperties> GetMergedWithDefaultCharacterProperties() const;
  std::unique_ptr<TdxTabFormattingInfo> GetTabs() const override;

  // -1: inherit from the parent; -2: explicitly no list.
  virtual int32_t GetNumberingListIndex() const;
  int32_t GetListLevelIndex() const;
  int32_t GetOwnNumberingListIndex() const { return FNumberingListIndex; }
  int32_t GetOwnListLevelIndex() const { return FListLevelIndex; }
  virtual void SetNumberingListIndex(int32_t ANumberingListIndex) { FNumberingListIndex = ANumberingListIndex; }
  virtual void SetNumberingListLevelIndex(int32_t AListLevelIndex) { FListLevelIndex = AListLevelIndex; }

  bool AutoUpdate() const { return FAutoUpdate; }
  // An undo item when the value differs.
  void SetAutoUpdate(bool AValue);
  void SetAutoUpdateCore(bool AValue) { FAutoUpdate = AValue; }
  TdxParagraphStyle* NextParagraphStyle() const { return FNextParagraphStyle; }
  // An undo item when the value differs.
  void SetNextParagraphStyle(TdxParagraphStyle* AValue);
  void SetNextParagraphStyleCore(TdxParagraphStyle* AValue) { FNextParagraphStyle = AValue; }
  bool HasLinkedStyle() const { return GetLinkedStyle() != nullptr; }
  TdxCharacterStyle* GetLinkedStyle() const;

  // Paragraph, frame and character formatting.
  void MergePropertiesWithParent() override;
  void CopyProperties(const TdxStyleBase& ASource) override;
  int32_t Copy(TdxCustomDocumentModel& ATargetModel) override;
  // A new unnamed, parentless style in ADocumentModel with this style copied into it.
  virtual std::unique_ptr<TdxParagraphStyle> CopyFrom(TdxCustomDocumentModel& ADocumentModel) const;
  void CopyTo(TdxParagraphStyle& AStyle) const;

  // IdxCharacterPropertiesContainer and IdxParagraphPropertiesContainer
  TdxCustomPieceTable* GetPieceTable() const override { return TdxStyleBase::GetPieceTable(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override;
  void OnCharacterPropertiesChanged() override;

protected:
  // A change of a paragraph style's formatting touches the whole story.
  virtual void SubscribeCharacterPropertiesEvents();
  virtual void SubscribeParagraphPropertiesEvents();

private:
  bool FAutoUpdate = false;
  std::unique_ptr<TdxCharacterProperties> FCharacterProperties;
  int32_t FListLevelIndex = 0;
  TdxParagraphStyle* FNextParagraphStyle = nullptr;
  int32_t FNumberingListIndex = -1;
  std::unique_ptr<TdxTabProperties> FTabs;
};

class TdxCharacterStyle : public TdxStyleBase, public IdxCharacterPropertiesContainer {
public:
  TdxCharacterStyle(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName = {},
                    TdxCharacterStyle* AParentStyle = nullptr);

  TdxStyleType GetType() const override { return TdxStyleType::CharacterStyle; }
  TdxCharacterStyle* Parent() const { return static_cast<TdxCharacterStyle*>(TdxStyleBase::Parent()); }
  void SetParent(TdxCharacterStyle* AValue) { SetParentStyle(AValue); }
  TdxCharacterProperties& CharacterProperties() const { return *FCharacterProperties; }
  IdxStylesContainer& Container() const { return *FContainer; }

  // New objects the caller owns.
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties() const;
  virtual std::unique_ptr<TdxMergedCharacterProperties> GetMergedWithDefaultCharacterProperties() const;
  bool GetHasLinkedStyle() const { return GetLinkedStyle() != nullptr; }
  TdxParagraphStyle* GetLinkedStyle() const;

  TdxDocumentModelChangeActions CalculateChangeActions() const override;
  void MergePropertiesWithParent() override;
  void CopyProperties(const TdxStyleBase& ASource) override;
  int32_t Copy(TdxCustomDocumentModel& ATargetModel) override;
  virtual std::unique_ptr<TdxCharacterStyle> CopyFrom(TdxCustomDocumentModel& ADocumentModel) const;
  void CopyTo(TdxCharacterStyle& AStyle) const;

  // IdxCharacterPropertiesContainer
  TdxCustomPieceTable* GetPieceTable() const override { return TdxStyleBase::GetPieceTable(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override;
  void OnCharacterPropertiesChanged() override;

private:
  std::unique_ptr<TdxCharacterProperties> FCharacterProperties;
  IdxStylesContainer* FContainer;
};

// Typed access over the base collection.
template <class TStyle>
class TdxStyleCollectionT : public TdxStyleCollectionBase {
public:
  using TdxStyleCollectionBase::TdxStyleCollectionBase;
  TStyle* GetItem(int32_t AIndex) const { return static_cast<TStyle*>(TdxStyleCollectionBase::GetItem(AIndex)); }
  TStyle* DefaultItem() const { return GetItem(DefaultItemIndex()); }
};

// Starts with "Normal" alone; heading and table-of-contents styles come when asked for.
class TdxParagraphStyleCollection : public TdxStyleCollectionT<TdxParagraphStyle> {
public:
  static constexpr char16_t DefaultParagraphStyleName[] = u"Normal";

  explicit TdxParagraphStyleCollection(TdxCustomDocumentModel* ADocumentModel);

  // "Heading L", made, set up and linked to "Heading L Char" when missing, and live
  // again when deleted; one undo step. Its index.
  int32_t GetHeadingParagraphStyle(int32_t ALevel);
  // "TOC L" made with the level's indent and spacing; one undo step. Its index.
  int32_t CreateTocStyle(int32_t ALevel);
  // The first style named "TOC L" whatever the case of its ASCII letters; -1 when none.
  int32_t GetTocStyle(int32_t ALevel) const;
  static TdxString GetTocStyleName(int32_t ALevel);

protected:
  std::unique_ptr<TdxStyleBase> CreateDefaultItem() override;
  std::unique_ptr<TdxParagraphStyle> CreateHeadingParagraphStyle(int32_t ALevel);
  void SetupHeadingParagraphStyle(TdxParagraphStyle& AStyle, int32_t ALevel) const;
  // Then the styles whose next style it was lose it.
  void NotifyDocumentStyleDeleting(TdxStyleBase& AStyle) override;
  void NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable, TdxStyleBase& AStyle) override;
};

// Starts with "Default Paragraph Font", "Line Number" and "Hyperlink".
class TdxCharacterStyleCollection : public TdxStyleCollectionT<TdxCharacterStyle> {
public:
  static constexpr char16_t DefaultCharacterStyleName[] = u"Default Paragraph Font";
  static constexpr char16_t LineNumberingStyleName[] = u"Line Number";
  static constexpr char16_t HyperlinkStyleName[] = u"Hyperlink";

  explicit TdxCharacterStyleCollection(TdxCustomDocumentModel* ADocumentModel);

  // "Heading L Char", made hidden when missing and live again when deleted.
  TdxCharacterStyle& GetHeadingCharacterStyleCore(int32_t ALevel);

protected:
  std::unique_ptr<TdxStyleBase> CreateDefaultItem() override;
  virtual std::unique_ptr<TdxCharacterStyle> CreateHyperlinkStyle();
  virtual std::unique_ptr<TdxCharacterStyle> CreateLineNumberingStyle();
  std::unique_ptr<TdxCharacterStyle> CreateHeadingCharacterStyle(const TdxString& AStyleName);
  void SetupHeadingCharacterStyle(TdxCharacterStyle& AStyle) const { AStyle.SetHidden(true); }
  void NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable, TdxStyleBase& AStyle) override;
};

// Each style is linked to one style of the other kind at most; both maps hold the
// same pairs.
class TdxStyleLinkManager {
public:
  explicit TdxStyleLinkManager(TdxCustomDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxStyleLinkManager(const TdxStyleLinkManager&) = delete;
  TdxStyleLinkManager& operator=(const TdxStyleLinkManager&) = delete;

  // Nothing when either is linked already; a deleted style raises. One undo step
  // that also gives the character style the paragraph style's character formatting.
  void CreateLink(TdxParagraphStyle& AParagraphStyle, TdxCharacterStyle& ACharacterStyle);
  void CreateLinkCore(TdxParagraphStyle& AParagraphStyle, TdxCharacterStyle& ACharacterStyle);
  void DeleteLinkCore(TdxParagraphStyle& AParagraphStyle, TdxCharacterStyle& ACharacterStyle);
  // An unlinked style raises the argument error naming it.
  void DeleteLink(TdxCharacterStyle& ACharacterStyle);
  void DeleteLink(TdxParagraphStyle& AParagraphStyle);
  TdxParagraphStyle* GetLinkedParagraphStyle(const TdxCharacterStyle& ACharacterStyle) const;
  TdxCharacterStyle* GetLinkedCharacterStyle(const TdxParagraphStyle& AParagraphStyle) const;
  bool HasLinkedParagraphStyle(const TdxCharacterStyle& ACharacterStyle) const {
    return FCharacterStyleToParagraphStyleLinks.contains(&ACharacterStyle);
  }
  bool HasLinkedCharacterStyle(const TdxParagraphStyle& AParagraphStyle) const {
    return FParagraphStyleToCharacterStyleLinks.contains(&AParagraphStyle);
  }

private:
  TdxCustomDocumentModel* FDocumentModel;
  std::unordered_map<const TdxParagraphStyle*, TdxCharacterStyle*> FParagraphStyleToCharacterStyleLinks;
  std::unordered_map<const TdxCharacterStyle*, TdxParagraphStyle*> FCharacterStyleToParagraphStyleLinks;
};

class TdxStyleLinkHistoryItemBase : public TdxHistoryItem {
public:
  TdxStyleLinkHistoryItemBase(TdxParagraphStyle& AParagraphStyle, TdxCharacterStyle& ACharacterStyle);

protected:
  TdxStyleLinkManager& LinkManager() const { return *FContainer->GetStyleLinkManager(); }

  TdxCharacterStyle* FCharacterStyle;
  IdxStylesContainer* FContainer;
  TdxParagraphStyle* FParagraphStyle;
};

class TdxCreateStyleLinkHistoryItem : public TdxStyleLinkHistoryItemBase {
public:
  using TdxStyleLinkHistoryItemBase::TdxStyleLinkHistoryItemBase;

protected:
  void RedoCore() override { LinkManager().CreateLinkCore(*FParagraphStyle, *FCharacterStyle); }
  void UndoCore() override { LinkManager().DeleteLinkCore(*FParagraphStyle, *FCharacterStyle); }
};
