#pragma once

// Pictures and text boxes written as VML inside a run (w:pict, w:object): the v:shape
// with its CSS-like style, the picture it points to, its wrapping and locks, and the text
// boxes of rectangles, ovals and groups. The run receives an inline picture or a floating
// object anchored at the input position.

#include "formats/core/zaDiveDizu.Import.CSSParser.h"
#include "formats/core/zaDiveDizu.Import.FloatingObject.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "platform/Platform.Geometry.h"

#include <memory>
#include <span>
#include <string>

class TdxDocumentModel;
class TdxOfficeImageReference;

// The style attribute of a v:shape. Lengths are in model units; a percentage of a
// size refers to the base size the parser is made with.
class TdxInlinePictureCssParser : public TdxCustomCssParser {
public:
  using TValues = std::span<const TdxString>;
  using THandler = void (TdxInlinePictureCssParser::*)(TValues AValues);
  struct TKeywordRow {
    std::u16string_view Name;
    THandler Handler;
  };

  TdxInlinePictureCssParser(TdxDocumentModel& ADocumentModel, const TdxSize& AOriginalSize);

  const TdxCssKeywordTable& GetCssKeywordTable() const override { return FCssKeywordTable; }
  // The properties this parser reads, in the order the table is built. A declaration
  // whose value does not parse (an unknown unit, a number out of range) is left out.
  static std::span<const TKeywordRow> KeywordRows();

  const TdxSize& OriginalSize() const { return FOriginalSize; }
  int32_t TopDistance() const { return FTopDistance; }
  int32_t LeftDistance() const { return FLeftDistance; }
  int32_t RightDistance() const { return FRightDistance; }
  int32_t BottomDistance() const { return FBottomDistance; }
  TzaDiveDizuShapeHorizontalAlignment HorizontalPositionAlignment() const { return FHorizontalPositionAlignment; }
  TzaDiveDizuShapeVerticalAlignment VerticalPositionAlignment() const { return FVerticalPositionAlignment; }
  TdxVerticalAlignment TextBoxVerticalAlignment() const { return FTextBoxVerticalAlignment; }
  bool WrapText() const { return FWrapText; }
  bool UseWrapText() const { return FUseWrapText; }
  const std::string& HorizontalPositionType() const { return FHorizontalPositionType; }
  const std::string& VerticalPositionType() const { return FVerticalPositionType; }
  const TdxPoint& Offset() const { return FOffset; }
  const TdxSize& Size() const { return FSize; }
  int32_t ZOrder() const { return FZOrder; }
  int32_t Rotation() const { return FRotation; }
  bool UseRotation() const { return FUseRotation; }
  int32_t WidthPercent() const { return FWidthPercent; }
  TdxFloatingObjectRelativeFromHorizontal FromWidth() const { return FFromWidth; }
  bool UseRelativeWidth() const { return FUseRelativeWidth; }
  int32_t HeightPercent() const { return FHeightPercent; }
  TdxFloatingObjectRelativeFromVertical FromHeight() const { return FFromHeight; }
  bool UseRelativeHeight() const { return FUseRelativeHeight; }

  // "40%" is 40000 thousandths of a percent, "400" (tenths of a percent) likewise;
  // anything else 100 percent.
  static int32_t ParsePercent(std::u16string_view AText);

private:
  void WidthKeyword(TValues AValues);
  void HeightKeyword(TValues AValues);
  void ZIndexKeyword(TValues AValues);
  void WrapDistanceTopKeyword(TValues AValues);
  void WrapDistanceLeftKeyword(TValues AValues);
  void WrapDistanceRightKeyword(TValues AValues);
  void WrapDistanceBottomKeyword(TValues AValues);
  void MarginLeftKeyword(TValues AValues);
  void MarginTopKeyword(TValues AValues);
  void PositionHorizontalKeyword(TValues AValues);
  void PositionVerticalKeyword(TValues AValues);
  void PositionHorizontalRelativeKeyword(TValues AValues);
  void PositionVerticalRelativeKeyword(TValues AValues);
  void TextAnchorKeyword(TValues AValues);
  void WrapStyleKeyword(TValues AValues);
  void RotationKeyword(TValues AValues);
  void WidthPercentKeyword(TValues AValues);
  void HeightPercentKeyword(TValues AValues);
  void WidthRelativeKeyword(TValues AValues);
  void HeightRelativeKeyword(TValues AValues);

  // A CSS length in model units; a percentage of ABase.
  int32_t Length(std::u16string_view AText, int32_t ABase) const;
  // A plain integer is EMU, anything else a CSS length.
  int32_t Distance(std::u16string_view AText) const;

  TdxCssKeywordTable FCssKeywordTable;
  TdxDocumentModel* FDocumentModel;
  TdxSize FOriginalSize;
  int32_t FTopDistance = 0;
  int32_t FLeftDistance;
  int32_t FRightDistance;
  int32_t FBottomDistance = 0;
  TzaDiveDizuShapeHorizontalAlignment FHorizontalPositionAlignment = TzaDiveDizuShapeHorizontalAlignment::None;
  TzaDiveDizuShapeVerticalAlignment FVerticalPositionAlignment = TzaDiveDizuShapeVerticalAlignment::None;
  TdxVerticalAlignment FTextBoxVerticalAlignment = TdxVerticalAlignment::Top;
  bool FWrapText = false;
  bool FUseWrapText = false;
  std::string FHorizontalPositionType;
  std::string FVerticalPositionType;
  TdxPoint FOffset{};
  TdxSize FSize;
  int32_t FZOrder = 0;
  int32_t FRotation = 0;
  bool FUseRotation = false;
  int32_t FWidthPercent = 0;
  TdxFloatingObjectRelativeFromHorizontal FFromWidth = TdxFloatingObjectRelativeFromHorizontal::Page;
  bool FUseRelativeWidth = false;
  int32_t FHeightPercent = 0;
  TdxFloatingObjectRelativeFromVertical FFromHeight = TdxFloatingObjectRelativeFromVertical::Page;
  bool FUseRelativeHeight = false;
};

// w:object and w:pict: collects the shape, then inserts a picture or a floating object
// when the element ends.
class TdxInlineObjectDestination : public TdxElementDestination {
public:
  explicit TdxInlineObjectDestination(TdxWordProcessingMLBaseImporter& AImporter);
  ~TdxInlineObjectDestination() override;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

  // VML position types ("page", "margin", "text", ...): the writer's VML uses the same tables.
  static const TdxMLDictionary<TzaDiveDizuShapeRelativeHorizontalPosition>& HorizontalPositionTypeAttributeTable();
  static const TdxMLDictionary<TzaDiveDizuShapeRelativeVerticalPosition>& VerticalPositionTypeAttributeTable();

  virtual const TdxMLDictionary<TzaDiveDizuShapeRelativeHorizontalPosition>& GetHorizontalPositionTypeAttributeTable()
      const;
  virtual const TdxMLDictionary<TzaDiveDizuShapeRelativeVerticalPosition>& GetVerticalPositionTypeAttributeTable()
      const;
  virtual void AppendImage(TdxOfficeImageReference& AImage, int32_t AScaleX, int32_t AScaleY);
  // Unknown texts give Column and Paragraph.
  virtual TzaDiveDizuShapeRelativeHorizontalPosition ConvertToHorizontalPositionType(std::string_view AValue) const;
  virtual TzaDiveDizuShapeRelativeVerticalPosition ConvertToVerticalPositionType(std::string_view AValue) const;

  TdxOfficeImageReference* GetImage() const { return FFloatingObjectImportInfo->FImage; }
  void SetImage(TdxOfficeImageReference* AValue) { FFloatingObjectImportInfo->FImage = AValue; }
  TdxFloatingObjectProperties& GetFloatingObject() const {
    return FFloatingObjectImportInfo->FloatingObjectProperties();
  }
  TdxFloatingObjectImportInfo& FloatingObjectImportInfo() const { return *FFloatingObjectImportInfo; }
  // The collected object, for a group to insert; this destination holds nothing after.
  std::unique_ptr<TdxFloatingObjectImportInfo> ReleaseFloatingObjectImportInfo() {
    return std::move(FFloatingObjectImportInfo);
  }
  const std::u16string& Style() const { return FStyle; }
  void SetStyle(std::u16string AValue) { FStyle = std::move(AValue); }

  std::unique_ptr<TdxInlinePictureCssParser> GetCssParser(const TdxSize& ASize) const;
  void ImportFloatingObject(const TdxInlinePictureCssParser& AParser);
  // Only "position:absolute" as written, without a space, makes the object float.
  bool IsFloatingObject() const;
  // 100 x the parsed size / the natural size, at least 1; 100 without a style.
  TdxSize CalculateScale(const TdxInlinePictureCssParser& AParser, const TdxSize& ANaturalSize) const;

  // The destination on top of the importer's stack.
  static TdxInlineObjectDestination* GetThis(TdxWordProcessingMLBaseImporter& AImporter);

private:
  bool ShouldInsertPicture() const { return GetImage() != nullptr; }
  void InsertTextBox();
  void InsertGroup();
  void InsertPicture();
  void InsertFloatingObject(const TdxInlinePictureCssParser& AParser);

  std::unique_ptr<TdxFloatingObjectImportInfo> FFloatingObjectImportInfo;
  std::u16string FStyle;
};

// w:pict reads as w:object does.
class TdxInlinePictureDestination : public TdxInlineObjectDestination {
public:
  using TdxInlineObjectDestination::TdxInlineObjectDestination;
};

// v:shape: the outline, the fill and the flags of the shape; its children say what it shows.
class TdxVMLShapeDestination : public TdxElementDestination {
public:
  TdxVMLShapeDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxInlineObjectDestination& AOwner)
      : TdxElementDestination(AImporter), FInlineObjectDestination(&AOwner) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

  TdxInlineObjectDestination& InlineObjectDestination() const { return *FInlineObjectDestination; }
  static TdxVMLShapeDestination* GetThis(TdxWordProcessingMLBaseImporter& AImporter);

private:
  void ReadFloatingObjectFlags(TdxXmlReader& AReader);
  void ReadShapeAttributes(TdxXmlReader& AReader);
  void ApplyTextBoxShape(TdxShape& AShape) const;
  void ApplyPictureShape(TdxShape& AShape) const;

  TdxInlineObjectDestination* FInlineObjectDestination;
  bool FIsStroked = true;
  bool FIsFilled = true;
  TdxAlphaColor FOutlineColor = TdxAlphaColors::Empty;
  TdxAlphaColor FFillColor = TdxAlphaColors::White;
  // Points; NullSingleValue when absent.
  float FOutlineWidth = TdxDestinationAndXmlBasedImporter::NullSingleValue;
};

// v:rect, v:roundrect and v:oval: read as v:shape for their text box; a picture that
// fills one is not read.
class TdxVMLPresetShapeDestination : public TdxVMLShapeDestination {
public:
  using TdxVMLShapeDestination::TdxVMLShapeDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// v:group. Each shape of the group, of nested groups too, is read on its own and becomes
// a floating object of its own where the groups' coordinate spaces put it; the outermost
// group's style places them all.
class TdxVMLGroupDestination : public TdxElementDestination {
public:
  TdxVMLGroupDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxInlineObjectDestination& AOwner,
                         TdxVMLGroupDestination* AParent = nullptr)
      : TdxElementDestination(AImporter), FInlineObjectDestination(&AOwner), FParent(AParent) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

  TdxInlineObjectDestination& InlineObjectDestination() const { return *FInlineObjectDestination; }
  static TdxVMLGroupDestination* GetThis(TdxWordProcessingMLBaseImporter& AImporter);
  // A member whose style gives AFrame in this group's coordinates; dropped when it has
  // nothing to draw.
  void AddMember(std::unique_ptr<TdxFloatingObjectImportInfo> AMember, const TdxDrawingTransform& AFrame);

  // "left", "top", "width" and "height" of a style, as the plain numbers of a group's
  // coordinate space.
  static TdxDrawingTransform StyleFrame(std::u16string_view AStyle);

private:
  TdxInlineObjectDestination* FInlineObjectDestination;
  TdxVMLGroupDestination* FParent;
  // In the parent's coordinates, or in model units from the origin for the outermost group.
  TdxDrawingTransform FTransform;
};

// Holds the object a shape of a group is read into, made before the shape destination.
class TdxVMLGroupMemberObject {
protected:
  explicit TdxVMLGroupMemberObject(TdxWordProcessingMLBaseImporter& AImporter)
      : FMemberObject(std::make_unique<TdxInlineObjectDestination>(AImporter)) {}
  std::unique_ptr<TdxInlineObjectDestination> FMemberObject;
};

// A shape inside a v:group, read as a shape alone and handed to the group when it closes.
template <class TBase>
class TdxVMLGroupShapeDestination : private TdxVMLGroupMemberObject, public TBase {
public:
  TdxVMLGroupShapeDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxVMLGroupDestination& AGroup)
      : TdxVMLGroupMemberObject(AImporter), TBase(AImporter, *FMemberObject), FGroup(&AGroup) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

private:
  TdxVMLGroupDestination* FGroup;
  bool FIsLine = false;
  bool FIsPictureFrame = false;
};

// v:imagedata: the picture of the relationship it names.
class TdxVMLImageDataDestination : public TdxLeafElementDestination {
public:
  TdxVMLImageDataDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxFloatingObjectImportInfo& AInfo,
                             std::u16string AStyle)
      : TdxLeafElementDestination(AImporter), FFloatingObjectImportInfo(&AInfo), FStyle(std::move(AStyle)) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  // A Windows metafile takes its size from the style; without a style it is not read.
  TdxOfficeImageReference* LookupMetafile(std::string_view AId, std::string_view ARootFolder);

  TdxFloatingObjectImportInfo* FFloatingObjectImportInfo;
  std::u16string FStyle;
};

// w10:wrap
class TdxWrapDestination : public TdxLeafElementDestination {
public:
  TdxWrapDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxFloatingObjectProperties& AFloatingObject)
      : TdxLeafElementDestination(AImporter), FFloatingObject(&AFloatingObject) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxFloatingObjectProperties* FFloatingObject;
};

// o:lock
class TdxShapeLockDestination : public TdxLeafElementDestination {
public:
  TdxShapeLockDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxFloatingObjectProperties& AProperties)
      : TdxLeafElementDestination(AImporter), FFloatingObjectProperties(&AProperties) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxFloatingObjectProperties* FFloatingObjectProperties;
};

// w10:anchorlock
class TdxAnchorLockDestination : public TdxLeafElementDestination {
public:
  TdxAnchorLockDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxFloatingObjectProperties& AProperties)
      : TdxLeafElementDestination(AImporter), FFloatingObjectProperties(&AProperties) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxFloatingObjectProperties* FFloatingObjectProperties;
};
