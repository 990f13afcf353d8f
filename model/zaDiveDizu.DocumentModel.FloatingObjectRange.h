#pragma once

// Floating objects: a picture, shape or text box placed on the page and tied to the
// text by an anchor run, one U+0008 character that moves, is copied and is deleted
// with the text. A text box's text is a story of its own whose content type points
// back to the anchor run.

#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Core.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Core.h"

#include <cstdint>
#include <memory>
#include <string>

class TdxFloatingObjectAnchorRun;

// No content: the object is its shape alone.
class TdxEmptyFloatingObjectContent : public TdxCustomObjectContent {
public:
  using TdxCustomObjectContent::TdxCustomObjectContent;
  TdxSize GetOriginalSize() const override { return {}; }
  void SetOriginalSize(const TdxSize&) override {}
  std::unique_ptr<TdxCustomObjectContent> Clone(TdxTextRunBase& ARun, TdxCustomDocumentModelCopyManager&) override {
    return std::make_unique<TdxEmptyFloatingObjectContent>(&ARun);
  }
};

// A text box: its story (which the document model's content types own) and its
// properties. Its original size is always 1000 x 1000 model units.
class TdxTextBoxFloatingObjectContent : public TdxCustomObjectContent,
                                        public IdxTextBoxPropertiesContainer,
                                        public IdxObtainAffectedRangeListener {
public:
  TdxTextBoxFloatingObjectContent(TdxFloatingObjectAnchorRun& AAnchorRun, TdxTextBoxContentType& ATextBox);

  TdxSize GetOriginalSize() const override { return {1000, 1000}; }
  void SetOriginalSize(const TdxSize&) override {}
  // A new story in ARun's document holding a copy of this one's text.
  std::unique_ptr<TdxCustomObjectContent> Clone(TdxTextRunBase& ARun,
                                                TdxCustomDocumentModelCopyManager& ACopyManager) override;

  TdxTextBoxContentType& TextBox() const { return *FTextBox; }
  TdxTextBoxProperties& TextBoxProperties() const { return *FTextBoxProperties; }
  void SetAnchorRun(TdxFloatingObjectAnchorRun* AAnchorRun);

  TdxCustomPieceTable* GetPieceTable() const override { return GetRunPieceTable(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateTextBoxChangedHistoryItem() override;
  void OnTextBoxChanged() override {}
  void NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override;

private:
  TdxTextBoxContentType* FTextBox;
  std::unique_ptr<TdxTextBoxProperties> FTextBoxProperties;
};

// What an anchor run carries: the position, wrapping and stacking, the shape and the
// content.
class TdxFloatingObject : public IdxFloatingObjectPropertiesContainer,
                          public IdxShapeContainer,
                          public IdxObtainAffectedRangeListener {
public:
  explicit TdxFloatingObject(TdxFloatingObjectAnchorRun& AAnchorRun);
  TdxFloatingObject(const TdxFloatingObject&) = delete;
  TdxFloatingObject& operator=(const TdxFloatingObject&) = delete;
  virtual ~TdxFloatingObject();

  virtual void BeforeRunRemoved();
  virtual void AfterRunInserted();
  // The other object's properties, shape and a clone of its content.
  virtual void CopyFrom(TdxFloatingObject& AFloatingObject, TdxCustomDocumentModelCopyManager& ACopyManager);

  TdxFloatingObjectAnchorRun& AnchorRun() const { return *FAnchorRun; }
  TdxFloatingObjectProperties& Properties() const { return *FProperties; }
  TdxShape& Shape() const { return *FShape; }
  TdxCustomObjectContent& Content() const { return *FContent; }
  // A text box content ties its story to this object's anchor, and the anchor's story
  // lists it.
  void SetContent(std::unique_ptr<TdxCustomObjectContent> AContent);
  TdxPieceTable* GetPieceTableProperty() const;
  TdxDocumentModel* GetDocumentModel() const;
  bool IsTextBoxActive(const TdxTextBoxFloatingObjectContent& ATextBox) const;
  // Editing returns to the anchor's story, the caret to the anchor.
  void DeactivateTextBox();
  void SetSelectionByAnchorPosition();

  TdxCustomPieceTable* GetPieceTable() const override;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateFloatingObjectPropertiesChangedHistoryItem() override;
  void OnFloatingObjectChanged() override {}
  void OnShapeChanged() override {}
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateShapeChangedHistoryItem() override;
  // The anchor run itself.
  void NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override;

private:
  TdxTextBoxFloatingObjectContent* TextBoxContent() const;

  TdxFloatingObjectAnchorRun* FAnchorRun;
  std::unique_ptr<TdxFloatingObjectProperties> FProperties;
  std::unique_ptr<TdxShape> FShape;
  std::unique_ptr<TdxCustomObjectContent> FContent;
};

// The one-character run that ties a floating object to the text. It takes no room
// in its line and never joins a neighbour.
class TdxFloatingObjectAnchorRun : public TdxTextRunBase, public IdxPictureContainerRun {
public:
  TdxFloatingObjectAnchorRun(TdxParagraphBase* AParagraph, int32_t AStartIndex);
  ~TdxFloatingObjectAnchorRun() override;

  bool CanSetLength(int32_t ALength) const override { return ALength == 1; }
  bool CanJoinWith(const TdxTextRunBase*) const override { return false; }
  bool CanPlaceCaretBefore() const override { return true; }
  bool TryAdjustEndPositionToFit() const { return false; }
  // The box the anchor takes in its line.
  TdxSize Measure() const { return {}; }
  // Without floating objects in the target, a space takes the anchor's place.
  TdxTextRunBase* Copy(TdxCustomDocumentModelCopyManager& ACopyManager) override;
  void AfterRunInserted() override { FFloatingObject->AfterRunInserted(); }
  void BeforeRunRemoved() override { FFloatingObject->BeforeRunRemoved(); }
  // Exactly the anchor character, as one selection update.
  void Select();

  TdxFloatingObject& FloatingObject() const { return *FFloatingObject; }
  TdxCustomObjectContent& GetContent() const { return FFloatingObject->Content(); }
  void SetContent(std::unique_ptr<TdxCustomObjectContent> AContent) { FFloatingObject->SetContent(std::move(AContent)); }
  TdxPictureFloatingObjectContent* GetPictureContent() const override;
  TdxFloatingObjectProperties& GetFloatingObjectProperties() const { return FFloatingObject->Properties(); }
  TdxShape& GetShape() const { return FFloatingObject->Shape(); }
  const std::u16string& Name() const { return FName; }
  void SetName(const std::u16string& AValue) { FName = AValue; }
  bool ExcludeFromLayout() const { return FExcludeFromLayout; }
  void SetExcludeFromLayout(bool AValue) { FExcludeFromLayout = AValue; }

  // Sizes through the floating object properties.
  TdxSize GetActualSize() const override { return GetFloatingObjectProperties().GetActualSize(); }
  TdxSizeF GetActualSizeF() const override;
  void SetActualSize(const TdxSize& AValue) override { GetFloatingObjectProperties().SetActualSize(AValue); }
  void SetActualSizeInternal(const TdxSize& AValue) override { SetActualSize(AValue); }
  TdxSize GetOriginalSize() const { return GetContent().GetOriginalSize(); }
  bool GetLockAspectRatio() const override { return GetFloatingObjectProperties().GetLockAspectRatio(); }
  void SetLockAspectRatio(bool AValue) override { GetFloatingObjectProperties().SetLockAspectRatio(AValue); }
  // 100 without a picture whose size is known; otherwise actual over original size.
  float GetScaleX() const override;
  float GetScaleY() const override;
  // The side becomes the original side times |AValue| / 100 (at least one unit of
  // original side); nothing when that is the current side.
  void SetScaleX(float AValue);
  void SetScaleY(float AValue);
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override;

  TdxTextRunBase* GetRun() override { return this; }
  TdxCustomDocumentModel* GetDocumentModel() const override { return GetPieceTable()->DocumentModel(); }

private:
  std::unique_ptr<TdxFloatingObject> FFloatingObject;
  std::u16string FName;
  bool FExcludeFromLayout = false;
};

// Where the layout found a floating object to stand, when that differs from its
// properties (the bounds of a rotated object).
class TdxExplicitFloatingObjectLocation : public IdxFloatingObjectLocation {
public:
  int32_t GetOffsetX() const override { return FOffsetX; }
  int32_t GetOffsetY() const override { return FOffsetY; }
  int32_t GetPercentOffsetX() const override { return FPercentOffsetX; }
  int32_t GetPercentOffsetY() const override { return FPercentOffsetY; }
  TzaDiveDizuShapeHorizontalAlignment GetHorizontalPositionAlignment() const override {
    return FHorizontalPositionAlignment;
  }
  TzaDiveDizuShapeVerticalAlignment GetVerticalPositionAlignment() const override { return FVerticalPositionAlignment; }
  TzaDiveDizuShapeRelativeHorizontalPosition GetHorizontalPositionType() const override {
    return FHorizontalPositionType;
  }
  TzaDiveDizuShapeRelativeVerticalPosition GetVerticalPositionType() const override { return FVerticalPositionType; }
  TdxFloatingObjectTextWrapType GetTextWrapType() const override { return FTextWrapType; }
  int32_t GetActualWidth() const override { return FActualWidth; }
  int32_t GetActualHeight() const override { return FActualHeight; }
  bool GetUseRelativeWidth() const override { return FUseRelativeWidth; }
  bool GetUseRelativeHeight() const override { return FUseRelativeHeight; }
  bool GetLayoutInTableCell() const override { return FLayoutInTableCell; }
  TdxFloatingObjectRelativeWidth GetRelativeWidth() const override { return FRelativeWidth; }
  TdxFloatingObjectRelativeHeight GetRelativeHeight() const override { return FRelativeHeight; }

  int32_t FActualHeight = 0;
  int32_t FActualWidth = 0;
  TzaDiveDizuShapeHorizontalAlignment FHorizontalPositionAlignment{};
  TzaDiveDizuShapeRelativeHorizontalPosition FHorizontalPositionType{};
  int32_t FOffsetX = 0;
  int32_t FOffsetY = 0;
  int32_t FPercentOffsetX = 0;
  int32_t FPercentOffsetY = 0;
  TdxFloatingObjectRelativeHeight FRelativeHeight;
  TdxFloatingObjectRelativeWidth FRelativeWidth;
  TdxFloatingObjectTextWrapType FTextWrapType{};
  bool FUseRelativeHeight = false;
  bool FUseRelativeWidth = false;
  bool FLayoutInTableCell = false;
  TzaDiveDizuShapeVerticalAlignment FVerticalPositionAlignment{};
  TzaDiveDizuShapeRelativeVerticalPosition FVerticalPositionType{};
};

class TdxFloatingObjectAnchorInserter : public TdxObjectInserter {
public:
  explicit TdxFloatingObjectAnchorInserter(TdxSimplePieceTable* APieceTable) : TdxObjectInserter(APieceTable) {
    FTextLength = 1;
  }
  void PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                     bool AForceVisible) override;
};

class TdxPieceTableInsertFloatingObjectAnchorAtLogPositionCommand
    : public TdxPieceTableInsertObjectAtLogPositionCommand {
public:
  using TdxPieceTableInsertObjectAtLogPositionCommand::TdxPieceTableInsertObjectAtLogPositionCommand;

protected:
  TdxDocumentModelChangeType GetChangeType() const override {
    return TdxDocumentModelChangeType::InsertFloatingObjectAnchor;
  }
  void ExecuteCore() override;
};
