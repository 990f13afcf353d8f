#pragma once

// w:drawing: an inline picture (wp:inline) or a floating picture or text box
// (wp:anchor). Everything one drawing holds is collected in one import info, and the
// document changes only when w:drawing closes. The text box readers also serve VML.

#include "formats/core/zaDiveDizu.Import.FloatingObject.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TdxOpenXmlImporter;
class TdxShape;
class TdxTextBoxProperties;

// An enumeration attribute without namespace ("relativeFrom", "wrapText"): the
// default when absent, the table's key for its text, else the default.
template <typename T>
T GetDrawingEnumValue(TdxXmlReader& AReader, std::string_view AName, const TdxMLDictionary<T>& ATable, T ADefault) {
  const std::string value = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, AName);
  return value.empty() ? ADefault : ATable.GetKeyByStringDef(value, ADefault);
}

// What the children of a drawing write to: the destinations between w:drawing and its
// leaves hand it on.
class IdxFloatingObjectImportInfoOwner {
public:
  virtual TdxFloatingObjectImportInfo& GetFloatingObjectImportInfo() const = 0;

protected:
  ~IdxFloatingObjectImportInfoOwner() = default;
};

// A destination on the import info of its drawing.
template <class TBase>
class TdxDrawingPartDestination : public TBase, public IdxFloatingObjectImportInfoOwner {
public:
  TdxDrawingPartDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxFloatingObjectImportInfo& AInfo)
      : TBase(AImporter), FFloatingObjectImportInfo(&AInfo) {}
  TdxFloatingObjectImportInfo& GetFloatingObjectImportInfo() const override { return *FFloatingObjectImportInfo; }

private:
  TdxFloatingObjectImportInfo* FFloatingObjectImportInfo;
};

using TdxDrawingElementDestination = TdxDrawingPartDestination<TdxElementDestination>;
using TdxDrawingLeafDestination = TdxDrawingPartDestination<TdxLeafElementDestination>;

// The destination a child stands in, as the kind that child expects.
template <class TParent>
TParent& ParentDestination(TdxWordProcessingMLBaseImporter& AImporter) {
  return dynamic_cast<TParent&>(*AImporter.PeekDestination());
}

// A child on the import info of the destination it stands in.
template <class TDestination>
TdxDestinationPtr OnImportInfo(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TDestination>(
      AImporter, ParentDestination<IdxFloatingObjectImportInfoOwner>(AImporter).GetFloatingObjectImportInfo());
}

// w:drawing. Owns the import info, created on the importer's current piece table.
class TdxDrawingDestination : public TdxElementDestination, public IdxFloatingObjectImportInfoOwner {
public:
  explicit TdxDrawingDestination(TdxWordProcessingMLBaseImporter& AImporter);
  ~TdxDrawingDestination() override;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  TdxFloatingObjectImportInfo& GetFloatingObjectImportInfo() const override { return *FFloatingObjectImportInfo; }

private:
  void InsertFloatingObject();
  void InsertInlinePicture();
  void InsertInlineTextBox();

  std::unique_ptr<TdxFloatingObjectImportInfo> FFloatingObjectImportInfo;
};

// wp:inline
class TdxDrawingInlineDestination : public TdxDrawingElementDestination {
public:
  using TdxDrawingElementDestination::TdxDrawingElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// wp:anchor: distances, stacking and flags from its attributes, the rest from children.
class TdxDrawingAnchorDestination : public TdxDrawingElementDestination {
public:
  using TdxDrawingElementDestination::TdxDrawingElementDestination;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  // The 2010 drawing additions (relative sizes, percent offsets).
  bool IsChoiceNamespaceSupported(std::string_view ARequiresNamespaceUri) const override;

  // EMU to model units: through millimetres in single precision, halves to even.
  static int32_t ConvertEmuToDocumentUnits(const TdxDocumentModelUnitConverter& AConverter, int32_t AValue);
  int32_t ConvertEmuToDocumentUnits(int32_t AValue) const;
  bool UseSimplePosition() const { return FUseSimplePosition; }
  TdxFloatingObjectProperties& FloatingObject() const { return GetFloatingObjectImportInfo().FloatingObjectProperties(); }

private:
  bool FUseSimplePosition = false;
};

// wp:extent
class TdxDrawingInlineExtentDestination : public TdxDrawingLeafDestination {
public:
  using TdxDrawingLeafDestination::TdxDrawingLeafDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// A destination inside wp:anchor that writes to it.
template <class TBase>
class TdxDrawingAnchorPartDestination : public TBase {
public:
  TdxDrawingAnchorPartDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxDrawingAnchorDestination& AAnchor)
      : TBase(AImporter), FAnchorDestination(&AAnchor) {}
  TdxDrawingAnchorDestination& AnchorDestination() const { return *FAnchorDestination; }

private:
  TdxDrawingAnchorDestination* FAnchorDestination;
};

// wp:simplePos: used only when the anchor asks for it.
class TdxDrawingAnchorSimplePositionDestination
    : public TdxDrawingAnchorPartDestination<TdxLeafElementDestination> {
public:
  using TdxDrawingAnchorPartDestination::TdxDrawingAnchorPartDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// wp:positionH and wp:positionV: an offset in EMU, a percent offset (thousandths of a
// percent) and an alignment, written when the element closes.
class TdxDrawingAnchorPositionBaseDestination : public TdxDrawingAnchorPartDestination<TdxElementDestination> {
public:
  static constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;

  using TdxDrawingAnchorPartDestination::TdxDrawingAnchorPartDestination;
  void ProcessElementClose(TdxXmlReader& AReader) override;

  void SetOffset(int32_t AValue) { FOffset = AValue; }
  void SetPercentOffset(int32_t AValue) { FPercentOffset = AValue; }
  // The alignment of wp:align; an unknown text gives the first one.
  virtual void SetAlignmentText(std::string_view AText) = 0;

protected:
  virtual void ProcessElementCloseCore() = 0;

  int32_t FOffset = NoValue;
  int32_t FPercentOffset = NoValue;
};

class TdxDrawingAnchorHorizontalPositionDestination : public TdxDrawingAnchorPositionBaseDestination {
public:
  using TdxDrawingAnchorPositionBaseDestination::TdxDrawingAnchorPositionBaseDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void SetAlignmentText(std::string_view AText) override;

protected:
  void ProcessElementCloseCore() override;

private:
  TzaDiveDizuShapeRelativeHorizontalPosition FRelativeTo = TzaDiveDizuShapeRelativeHorizontalPosition::Page;
  TzaDiveDizuShapeHorizontalAlignment FAlignment = TzaDiveDizuShapeHorizontalAlignment::None;
};

class TdxDrawingAnchorVerticalPositionDestination : public TdxDrawingAnchorPositionBaseDestination {
public:
  using TdxDrawingAnchorPositionBaseDestination::TdxDrawingAnchorPositionBaseDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void SetAlignmentText(std::string_view AText) override;

protected:
  void ProcessElementCloseCore() override;

private:
  TzaDiveDizuShapeRelativeVerticalPosition FRelativeTo = TzaDiveDizuShapeRelativeVerticalPosition::Page;
  TzaDiveDizuShapeVerticalAlignment FAlignment = TzaDiveDizuShapeVerticalAlignment::None;
};

// The text children of a position.
class TdxDrawingAnchorPositionChildDestination : public TdxLeafElementDestination {
public:
  TdxDrawingAnchorPositionChildDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                           TdxDrawingAnchorPositionBaseDestination& APosition)
      : TdxLeafElementDestination(AImporter), FPositionDestination(&APosition) {}

protected:
  TdxDrawingAnchorPositionBaseDestination& PositionDestination() const { return *FPositionDestination; }

private:
  TdxDrawingAnchorPositionBaseDestination* FPositionDestination;
};

// wp:posOffset
class TdxDrawingAnchorPositionOffsetDestination : public TdxDrawingAnchorPositionChildDestination {
public:
  using TdxDrawingAnchorPositionChildDestination::TdxDrawingAnchorPositionChildDestination;
  bool ProcessText(TdxXmlReader& AReader) override;
};

// wp14:pctPosHOffset, wp14:pctPosVOffset
class TdxDrawingAnchorPositionPercentOffsetDestination : public TdxDrawingAnchorPositionChildDestination {
public:
  using TdxDrawingAnchorPositionChildDestination::TdxDrawingAnchorPositionChildDestination;
  bool ProcessText(TdxXmlReader& AReader) override;
};

// wp:align, horizontally and vertically: the position knows its own table.
class TdxDrawingAnchorPositionAlignmentDestination : public TdxDrawingAnchorPositionChildDestination {
public:
  using TdxDrawingAnchorPositionChildDestination::TdxDrawingAnchorPositionChildDestination;
  bool ProcessText(TdxXmlReader& AReader) override;
};

// wp14:sizeRelH and wp14:sizeRelV: a size as a share of a page area.
class TdxDrawingAnchorRelativeSizeBaseDestination : public TdxDrawingAnchorPartDestination<TdxElementDestination> {
public:
  using TdxDrawingAnchorPartDestination::TdxDrawingAnchorPartDestination;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  void SetValue(int32_t AValue) { FVal = AValue; }

protected:
  virtual void ProcessElementCloseCore() = 0;

  int32_t FVal = 100000;
};

class TdxDrawingAnchorHorizontalRelativeSizeDestination : public TdxDrawingAnchorRelativeSizeBaseDestination {
public:
  using TdxDrawingAnchorRelativeSizeBaseDestination::TdxDrawingAnchorRelativeSizeBaseDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  void ProcessElementCloseCore() override;

private:
  TdxFloatingObjectRelativeFromHorizontal FRelativeFrom = TdxFloatingObjectRelativeFromHorizontal::Page;
};

class TdxDrawingAnchorVerticalRelativeSizeDestination : public TdxDrawingAnchorRelativeSizeBaseDestination {
public:
  using TdxDrawingAnchorRelativeSizeBaseDestination::TdxDrawingAnchorRelativeSizeBaseDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  void ProcessElementCloseCore() override;

private:
  TdxFloatingObjectRelativeFromVertical FRelativeFrom = TdxFloatingObjectRelativeFromVertical::Page;
};

// wp14:pctWidth, wp14:pctHeight
class TdxDrawingAnchorRelativeSizeValueDestination : public TdxLeafElementDestination {
public:
  TdxDrawingAnchorRelativeSizeValueDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                               TdxDrawingAnchorRelativeSizeBaseDestination& ASize)
      : TdxLeafElementDestination(AImporter), FSizeDestination(&ASize) {}
  bool ProcessText(TdxXmlReader& AReader) override;

private:
  TdxDrawingAnchorRelativeSizeBaseDestination* FSizeDestination;
};

// wp:wrapNone, wp:wrapTopAndBottom and, with a side, wp:wrapSquare, wp:wrapThrough,
// wp:wrapTight: one class for the five, told its wrap type.
class TdxDrawingAnchorWrapDestination : public TdxDrawingAnchorPartDestination<TdxLeafElementDestination> {
public:
  TdxDrawingAnchorWrapDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxDrawingAnchorDestination& AAnchor,
                                  TdxFloatingObjectTextWrapType AWrapType)
      : TdxDrawingAnchorPartDestination(AImporter, AAnchor), FWrapType(AWrapType) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxFloatingObjectTextWrapType FWrapType;
};

// wp:cNvGraphicFramePr
class TdxDrawingAnchorGraphicFramePropertyDestination
    : public TdxDrawingAnchorPartDestination<TdxElementDestination> {
public:
  using TdxDrawingAnchorPartDestination::TdxDrawingAnchorPartDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// a:graphicFrameLocks
class TdxDrawingGraphicFrameLocksDestination : public TdxDrawingAnchorPartDestination<TdxLeafElementDestination> {
public:
  using TdxDrawingAnchorPartDestination::TdxDrawingAnchorPartDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// wp:docPr: the object's name.
class TdxDrawingAnchorDocumentPropertiesDestination : public TdxDrawingLeafDestination {
public:
  using TdxDrawingLeafDestination::TdxDrawingLeafDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// a:graphic
class TdxDrawingInlineGraphicDestination : public TdxDrawingElementDestination {
public:
  using TdxDrawingElementDestination::TdxDrawingElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// a:graphicData: a picture or a shape.
class TdxDrawingInlineGraphicDataDestination : public TdxDrawingElementDestination {
public:
  using TdxDrawingElementDestination::TdxDrawingElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// The part a relation of the current part names; empty when there is none.
std::string RelatedPart(TdxOpenXmlImporter& AImporter, std::string_view AId);

// dgm:relIds: a diagram is read as a text box holding the text of its shapes.
class TdxDiagramDestination : public TdxDrawingLeafDestination {
public:
  using TdxDrawingLeafDestination::TdxDrawingLeafDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

class TdxDrawingText;

// a:lockedCanvas: like a diagram, read as a text box of its size holding the text of its
// shapes' DrawingML text bodies.
class TdxLockedCanvasDestination : public TdxDrawingLeafDestination {
public:
  TdxLockedCanvasDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxFloatingObjectImportInfo& AInfo);
  TdxDestinationPtr ProcessCurrentElement(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

private:
  std::shared_ptr<TdxDrawingText> FText;
};

// pic:pic
class TdxDrawingInlineGraphicDataPictureDestination : public TdxDrawingElementDestination {
public:
  using TdxDrawingElementDestination::TdxDrawingElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// pic:blipFill
class TdxPictureBlipFillDestination : public TdxDrawingElementDestination {
public:
  using TdxDrawingElementDestination::TdxDrawingElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// a:blip: the picture of an embedded part, else of a linked one.
class TdxPictureBlipDestination : public TdxDrawingLeafDestination {
public:
  using TdxDrawingLeafDestination::TdxDrawingLeafDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// wps:wsp: a shape, read as a text box when it has one.
class TdxWordProcessingShapeDestination : public TdxDrawingElementDestination {
public:
  using TdxDrawingElementDestination::TdxDrawingElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// a:xfrm of a shape in a group or of a group, in EMU: its place and size and, for a
// group, the frame in which its children give theirs.
struct TdxDrawingTransform {
  int32_t X = 0, Y = 0, Cx = 0, Cy = 0;
  int32_t ChildX = 0, ChildY = 0, ChildCx = 0, ChildCy = 0;
  // A child's frame as this group's parent sees it.
  TdxDrawingTransform MapChild(const TdxDrawingTransform& AChild) const;
};

// A destination whose shape properties read the shape's place in its group.
class IdxDrawingTransformOwner {
public:
  virtual TdxDrawingTransform& Transform() = 0;

protected:
  ~IdxDrawingTransformOwner() = default;
};

// wpg:wgp and a group inside it (wpg:grpSp). Each shape and picture of the group, of
// nested groups too, is read on its own and becomes a floating object of its own where
// the group's transforms put it.
class TdxWordProcessingGroupDestination : public TdxDrawingElementDestination {
public:
  TdxWordProcessingGroupDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxFloatingObjectImportInfo& AInfo,
                                    TdxWordProcessingGroupDestination* AParent = nullptr)
      : TdxDrawingElementDestination(AImporter, AInfo), FParent(AParent) {}
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxDrawingTransform& Transform() { return FTransform; }
  // A member read in this group's child frame; dropped when it has nothing to draw.
  void AddMember(std::unique_ptr<TdxFloatingObjectImportInfo> AMember, const TdxDrawingTransform& AFrame);

private:
  void AddTopLevelMember(std::unique_ptr<TdxFloatingObjectImportInfo> AMember, const TdxDrawingTransform& AFrame);

  TdxWordProcessingGroupDestination* FParent;
  TdxDrawingTransform FTransform;
};

// wpg:grpSpPr: the group's transform.
class TdxGroupShapePropertiesDestination : public TdxElementDestination {
public:
  TdxGroupShapePropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxDrawingTransform& ATransform)
      : TdxElementDestination(AImporter), FTransform(&ATransform) {}
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxDrawingTransform& Transform() const { return *FTransform; }

private:
  TdxDrawingTransform* FTransform;
};

// A shape or picture of a group, read as one alone on an import info it owns, handed to
// its group when it closes.
template <class TBase>
class TdxGroupMemberDestination : public TBase, public IdxDrawingTransformOwner {
public:
  TdxGroupMemberDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxWordProcessingGroupDestination& AGroup,
                            std::unique_ptr<TdxFloatingObjectImportInfo> AMember)
      : TBase(AImporter, *AMember), FGroup(&AGroup), FMember(std::move(AMember)) {}
  void ProcessElementClose(TdxXmlReader& AReader) override {
    TBase::ProcessElementClose(AReader);
    FGroup->AddMember(std::move(FMember), FTransform);
  }
  TdxDrawingTransform& Transform() override { return FTransform; }

private:
  TdxWordProcessingGroupDestination* FGroup;
  std::unique_ptr<TdxFloatingObjectImportInfo> FMember;
  TdxDrawingTransform FTransform;
};

// Where a colour destination writes; a solid fill writes a colour, an outline also a
// width (model units).
class IdxColorAccessor {
public:
  virtual ~IdxColorAccessor() = default;
  virtual TdxAlphaColor GetColor() const = 0;
  virtual void SetColor(TdxAlphaColor AValue) = 0;
};
class IdxSolidFillAccessor : public IdxColorAccessor {};
class IdxOutlineAccessor : public IdxSolidFillAccessor {
public:
  virtual void SetWidth(int32_t AValue) = 0;
};
using TdxColorAccessorPtr = std::shared_ptr<IdxColorAccessor>;

// wps:spPr and pic:spPr: fill, outline and rotation of the shape.
class TdxWordProcessingShapePropertiesDestination : public TdxElementDestination {
public:
  TdxWordProcessingShapePropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxShape& AShape,
                                              TdxDrawingTransform* ATransform = nullptr)
      : TdxElementDestination(AImporter), FShape(&AShape), FTransform(ATransform) {}
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxShape& Shape() const { return *FShape; }
  // Where a shape of a group reads its place; none outside a group.
  TdxDrawingTransform* Transform() const { return FTransform; }

  class TdxShapeSolidFillAccessor : public IdxSolidFillAccessor {
  public:
    explicit TdxShapeSolidFillAccessor(TdxShape& AShape) : FShape(&AShape) {}
    TdxAlphaColor GetColor() const override;
    void SetColor(TdxAlphaColor AValue) override;

  private:
    TdxShape* FShape;
  };
  class TdxShapeOutlineAccessor : public IdxOutlineAccessor {
  public:
    explicit TdxShapeOutlineAccessor(TdxShape& AShape) : FShape(&AShape) {}
    TdxAlphaColor GetColor() const override;
    void SetColor(TdxAlphaColor AValue) override;
    void SetWidth(int32_t AValue) override;

  private:
    TdxShape* FShape;
  };

private:
  TdxShape* FShape;
  TdxDrawingTransform* FTransform;
};

// a:xfrm: the rotation of a shape and, within a group, the place of a shape or group. A
// floating object outside a group takes its place from its anchor instead.
class TdxGraphicFrameDestination : public TdxElementDestination {
public:
  TdxGraphicFrameDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxShape* AShape,
                             TdxDrawingTransform* ATransform)
      : TdxElementDestination(AImporter), FShape(AShape), FTransform(ATransform) {}
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  TdxDrawingTransform* Transform() const { return FTransform; }

private:
  TdxShape* FShape;
  TdxDrawingTransform* FTransform;
};

// A destination that writes one colour through an accessor.
template <class TBase>
class TdxColorAccessorDestination : public TBase {
public:
  TdxColorAccessorDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxColorAccessorPtr AAccessor)
      : TBase(AImporter), FColorAccessor(std::move(AAccessor)) {}
  const TdxColorAccessorPtr& ColorAccessor() const { return FColorAccessor; }

private:
  TdxColorAccessorPtr FColorAccessor;
};

// a:solidFill
class TdxSolidFillDestination : public TdxColorAccessorDestination<TdxElementDestination> {
public:
  using TdxColorAccessorDestination::TdxColorAccessorDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

// a:ln: the width; a fill inside sets the outline colour.
class TdxOutlineDestination : public TdxColorAccessorDestination<TdxElementDestination> {
public:
  TdxOutlineDestination(TdxWordProcessingMLBaseImporter& AImporter, std::shared_ptr<IdxOutlineAccessor> AAccessor)
      : TdxColorAccessorDestination(AImporter, AAccessor), FOutlineAccessor(std::move(AAccessor)) {}
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  std::shared_ptr<IdxOutlineAccessor> FOutlineAccessor;
};

// a:srgbClr
class TdxSRgbColorDestination : public TdxColorAccessorDestination<TdxElementDestination> {
public:
  using TdxColorAccessorDestination::TdxColorAccessorDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// a:alpha inside a:srgbClr: the colour set so far gets that opacity.
class TdxAlphaColorDestination : public TdxColorAccessorDestination<TdxLeafElementDestination> {
public:
  using TdxColorAccessorDestination::TdxColorAccessorDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// a:prstClr
class TdxPresetColorDestination : public TdxColorAccessorDestination<TdxLeafElementDestination> {
public:
  using TdxColorAccessorDestination::TdxColorAccessorDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// a:noFill
class TdxNoFillDestination : public TdxColorAccessorDestination<TdxLeafElementDestination> {
public:
  using TdxColorAccessorDestination::TdxColorAccessorDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// The colours a:schemeClr names where the document's theme gives none: the usual
// office theme.
class TdxColorScheme {
public:
  static const TdxColorScheme& Instance();
  // The empty colour for a name not in the scheme.
  TdxAlphaColor GetColorByName(std::string_view AName) const;
};

// a:schemeClr, a colour of the document's theme, with its opacity and luminance
// children, applied when it closes.
class TdxSchemeColorDestination : public TdxColorAccessorDestination<TdxElementDestination> {
public:
  using TdxColorAccessorDestination::TdxColorAccessorDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

  // Thousandths of a percent, as the file holds them.
  void SetAlphaOffset(int32_t AValue);
  void SetAlphaModulation(int32_t AValue);
  void SetAlpha(int32_t AValue);
  void SetLuminanceModulation(int32_t AValue) { FLuminanceModulation = AValue / 100000.0; }
  void SetLuminanceOffset(int32_t AValue) { FLuminanceOffset = AValue / 100000.0; }
  // The base colour with the luminance and opacity its children give; the empty colour
  // when the base is.
  TdxAlphaColor GetColor() const;

private:
  TdxAlphaColor FBaseColor = TdxAlphaColors::Empty;
  std::optional<float> FAlphaOffset;
  std::optional<float> FAlphaModulation;
  std::optional<float> FAlpha;
  double FLuminanceModulation = 1;
  double FLuminanceOffset = 0;
};

// wps:txbx and v:textbox: the text box's story, read into a piece table of its own that
// is the importer's current one while the element is open.
class TdxTextBoxDestination : public TdxDrawingElementDestination {
public:
  TdxTextBoxDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxFloatingObjectImportInfo& AInfo);

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  // The VML attributes "style" and "inset"; wps:txbx has neither.
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;

private:
  void ReadInset(std::string_view AValue);

  TdxTextBoxContentType* FContent;
};

// wps:bodyPr: margins, wrapping, alignment and fitting of the text box.
class TdxTextBoxPropertiesDestination : public TdxElementDestination {
public:
  TdxTextBoxPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTextBoxProperties& AProperties)
      : TdxElementDestination(AImporter), FTextBoxProperties(&AProperties) {}
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  TdxTextBoxProperties& TextBoxProperties() const { return *FTextBoxProperties; }

private:
  TdxTextBoxProperties* FTextBoxProperties;
};

// w:txbxContent: the blocks of a text box.
class TdxTextBoxContentDestination : public TdxBodyDestinationBase {
public:
  using TdxBodyDestinationBase::TdxBodyDestinationBase;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};
