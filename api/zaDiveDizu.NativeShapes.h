#pragma once

// Floating objects of a story as the document API sees them. A shape knows only the
// one-character range of its anchor run and finds the run through it on every call, so
// it follows the run as the text around it changes; once the run is gone (deleted, or
// undone and redone as a new run) it raises.
// The collection keeps no list: it walks the story's runs on every call.

#include "api/zaDiveDizu.NativeApi.h"

#include <functional>

class TdxDocumentModel;
class TdxFloatingObjectAnchorRun;
class TdxFloatingObjectProperties;
class TdxNativeSubDocument;
class TdxShape;
class TdxTextBoxFloatingObjectContent;
class TdxTextRunBase;

// One model update for the scope: what it changes is one undo step.
class TdxNativeModelUpdate {
public:
  explicit TdxNativeModelUpdate(TdxDocumentModel& AModel);
  ~TdxNativeModelUpdate();
  TdxNativeModelUpdate(const TdxNativeModelUpdate&) = delete;
  TdxNativeModelUpdate& operator=(const TdxNativeModelUpdate&) = delete;

private:
  TdxDocumentModel& FModel;
};

class TdxNativeShape : public IzaDiveDizuShape {
public:
  // None for a run that anchors no floating object.
  static TdxApiRef<IzaDiveDizuShape> TryCreate(TdxNativeSubDocument* ADocument, TdxTextRunBase* ARun,
                                               int32_t ARunIndex);
  static TdxApiRef<IzaDiveDizuShape> CreateUnsafe(TdxNativeSubDocument* ADocument, int32_t ARunIndex);
  ~TdxNativeShape() override;

  TdxApiRef<IzaDiveDizuShapeFill> GetFill() override;
  TzaDiveDizuShapeHorizontalAlignment GetHorizontalAlignment() override;
  TdxApiRef<IzaDiveDizuShapeLine> GetLine() override;
  bool GetLockAspectRatio() override;
  float GetMarginBottom() override;
  float GetMarginLeft() override;
  float GetMarginRight() override;
  float GetMarginTop() override;
  std::u16string GetName() override;
  TdxPointF GetOffset() override;
  TdxSizeF GetOriginalSize() override;
  TdxSmartImage* GetPicture() override;
  std::u16string GetPictureUri() override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() override { return FRange; }
  TzaDiveDizuShapeRelativeHorizontalPosition GetRelativeHorizontalPosition() override;
  TzaDiveDizuShapeRelativeVerticalPosition GetRelativeVerticalPosition() override;
  float GetRotationAngle() override;
  float GetScaleX() override;
  float GetScaleY() override;
  TdxSizeF GetSize() override;
  TdxApiRef<IzaDiveDizuTextBox> GetTextBox() override;
  TzaDiveDizuTextWrappingType GetTextWrapping() override;
  TzaDiveDizuShapeVerticalAlignment GetVerticalAlignment() override;
  int32_t GetZOrder() override;
  void SetHorizontalAlignment(TzaDiveDizuShapeHorizontalAlignment AValue) override;
  void SetLockAspectRatio(bool AValue) override;
  void SetMarginBottom(float AValue) override;
  void SetMarginLeft(float AValue) override;
  void SetMarginRight(float AValue) override;
  void SetMarginTop(float AValue) override;
  void SetName(const std::u16string& AValue) override;
  void SetOffset(const TdxPointF& AValue) override;
  void SetPictureUri(const std::u16string& AValue) override;
  void SetRelativeHorizontalPosition(TzaDiveDizuShapeRelativeHorizontalPosition AValue) override;
  void SetRelativeVerticalPosition(TzaDiveDizuShapeRelativeVerticalPosition AValue) override;
  void SetRotationAngle(float AValue) override;
  void SetScaleX(float AValue) override;
  void SetScaleY(float AValue) override;
  void SetSize(const TdxSizeF& AValue) override;
  void SetTextWrapping(TzaDiveDizuTextWrappingType AValue) override;
  void SetVerticalAlignment(TzaDiveDizuShapeVerticalAlignment AValue) override;
  void SetZOrder(int32_t AValue) override;

  // The anchor run, once checked that the range still starts at one: an invalid-operation
  // error otherwise, before anything changes.
  TdxFloatingObjectAnchorRun& GetAnchorRun() const;
  TdxShape& GetShape() const;
  TdxFloatingObjectProperties& GetProperties() const;
  TdxNativeSubDocument& Document() const;
  // The text box content; none for a picture.
  TdxTextBoxFloatingObjectContent* TextBoxContent() const;
  // AChange inside one model update: one undo step.
  void Change(const std::function<void()>& AChange);

private:
  TdxNativeShape(TdxNativeSubDocument* ADocument, int32_t ARunIndex);

  float ToUnits(int32_t AModelValue) const;
  int32_t ToModel(float AValue) const;

  TdxReference<TdxNativeSubDocument> FDocument;
  TdxApiRef<IzaDiveDizuDocumentRange> FRange;
  const TdxTextRunBase* FAnchor;  // identity only, never reached through: it may be gone
};

// Fill and outline hold their shape, so they stay safe when the caller drops it.
class TdxNativeShapeFill : public IzaDiveDizuShapeFill {
public:
  explicit TdxNativeShapeFill(TdxReference<TdxNativeShape> AShape) : FShape(std::move(AShape)) {}
  TdxAlphaColor GetColor() override;
  void SetColor(TdxAlphaColor AValue) override;

private:
  TdxReference<TdxNativeShape> FShape;
};

class TdxNativeShapeLine : public IzaDiveDizuShapeLine {
public:
  explicit TdxNativeShapeLine(TdxReference<TdxNativeShape> AShape) : FShape(std::move(AShape)) {}
  TdxAlphaColor GetColor() override;
  float GetThickness() override;
  void SetColor(TdxAlphaColor AValue) override;
  void SetThickness(float AValue) override;

private:
  TdxReference<TdxNativeShape> FShape;
};

// Reaches its content through the shape, so a removed anchor raises here too.
class TdxNativeTextBox : public IzaDiveDizuTextBox {
public:
  explicit TdxNativeTextBox(TdxReference<TdxNativeShape> AShape);
  TdxApiRef<IzaDiveDizuSubDocument> GetDocument() override { return FTextBoxContentDocument; }
  TzaDiveDizuTextBoxSizeRule GetHeightRule() override;
  float GetMarginBottom() override;
  float GetMarginLeft() override;
  float GetMarginRight() override;
  float GetMarginTop() override;
  void SetHeightRule(TzaDiveDizuTextBoxSizeRule AValue) override;
  void SetMarginBottom(float AValue) override;
  void SetMarginLeft(float AValue) override;
  void SetMarginRight(float AValue) override;
  void SetMarginTop(float AValue) override;

private:
  TdxTextBoxFloatingObjectContent& Content() const;
  float ToUnits(int32_t AModelValue) const;
  int32_t ToModel(float AValue) const;

  TdxReference<TdxNativeShape> FShape;
  TdxApiRef<IzaDiveDizuSubDocument> FTextBoxContentDocument;
};

class TdxNativeShapeCollection : public IzaDiveDizuShapeCollection {
public:
  // No filter range: every shape of the story.
  explicit TdxNativeShapeCollection(TdxNativeSubDocument* ADocument, TdxApiRef<IzaDiveDizuDocumentRange> ARange = {})
      : FDocument(ADocument), FRange(std::move(ARange)) {}

  TdxApiRef<IzaDiveDizuShape> GetItem(int32_t AIndex) const override;
  int32_t GetCount() const override;
  TdxApiRef<IzaDiveDizuReadOnlyShapeCollection> Get(const IzaDiveDizuDocumentRange* ARange) override;
  TdxApiRef<IzaDiveDizuShape> GetItem(const std::u16string& AName) const override;
  TdxApiRef<IzaDiveDizuShape> InsertTextBox(const IzaDiveDizuDocumentPosition* APos) override;
  TdxApiRef<IzaDiveDizuShape> InsertPicture(const IzaDiveDizuDocumentPosition* APos,
                                            const TdxSmartImage* AImage) override;

private:
  using TVisitor = std::function<bool(const TdxApiRef<IzaDiveDizuShape>&)>;
  // AVisitor sees each shape that passes the filter until it answers false.
  void ProcessShapes(const TVisitor& AVisitor) const;
  bool CanProcessShape(const IzaDiveDizuShape* AShape) const;

  TdxNativeSubDocument* FDocument;  // not owned: the story owns its collection
  TdxApiRef<IzaDiveDizuDocumentRange> FRange;
};
