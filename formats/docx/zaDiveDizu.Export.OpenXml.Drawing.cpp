// DrawingML: inline and floating pictures and charts, text boxes with their VML fallback.
// Inline and floating objects go down one path, read through IdxOpenXMLDrawingObject. Every
// drawing is written inside a w:r or w:drawing of WriteWpElement, which closes what is
// still open when a failure passes, so the pieces below simply open and close.
#include "formats/docx/zaDiveDizu.Export.OpenXml.DrawingML.h"
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"

#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.XmlWriter.h"

#include <algorithm>
#include <string>

namespace {

// A table's OpenXml value, or the fallback key's when the table has no entry.
template <class T>
const std::string& ValueOrFallback(const TdxMLDictionary<T>& ATable, T AKey, T AFallback) {
  // Only the key is checked for an entry, so the fallback passed in must be one the table holds.
  // The result refers to the string inside the table and is not a copy.
  return (ATable.ContainsKey(AKey) ? ATable[AKey] : ATable[AFallback]).FOpenXmlValue;
}

// An empty text for a key without an entry.
template <class T>
std::string ValueOrEmpty(const TdxMLDictionary<T>& ATable, T AKey) {
  // Returned by value, unlike ValueOrFallback, since the empty text has no table entry to refer
  // to.
  return ATable.ContainsKey(AKey) ? ATable[AKey].FOpenXmlValue : std::string();
}

// The wraps that let text run along the sides, and so the ones for which ExportTextWrap writes a
// wrapText side.
bool IsWrappedAround(TdxFloatingObjectTextWrapType AType) {
  return AType == TdxFloatingObjectTextWrapType::Square || AType == TdxFloatingObjectTextWrapType::Through ||
         AType == TdxFloatingObjectTextWrapType::Tight;
}

// A subset of IsWrappedAround: a square wrap has a side but follows the plain rectangle, so it
// gets no polygon.
bool HasWrapPolygon(TdxFloatingObjectTextWrapType AType) {
  return AType == TdxFloatingObjectTextWrapType::Through || AType == TdxFloatingObjectTextWrapType::Tight;
}

// The fixed square of a tight or through wrap, in the 21600 units of a wrap polygon.
constexpr TdxPoint WrapPolygon[] = {{0, 0}, {0, 21600}, {21600, 21600}, {21600, 0}, {0, 0}};

// Thousandths of a percent of opacity, in whole percents.
int32_t AlphaValue(uint8_t AAlpha) { return TdxRounding::Round(AAlpha / 255.0L * 100) * 1000; }

// A position type the vocabulary has no word for is written as relative to the page. The plain and
// the percent position both take their relativeFrom from here, so the two always agree on it.
const std::string& HorizontalRelativeFrom(const IdxOpenXMLDrawingObject& AObject) {
  return ValueOrFallback(TdxWordProcessingMLBaseExporter::Vocabulary().FFloatingObjectHorizontalPositionTypeTable,
                         AObject.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
}

// The vertical twin of HorizontalRelativeFrom, again with the page as its fallback.
const std::string& VerticalRelativeFrom(const IdxOpenXMLDrawingObject& AObject) {
  return ValueOrFallback(TdxWordProcessingMLBaseExporter::Vocabulary().FFloatingObjectVerticalPositionTypeTable,
                         AObject.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Page);
}

// A percent offset counts only without an alignment.
template <class TAlignment>
bool UsesPercentOffset(TAlignment AAlignment, const IdxOpenXMLDrawingObject& AObject, int32_t APercentOffset) {
  // A percent of 0 counts as not set, so such an object is placed by its absolute offset. Each
  // axis is asked separately: one may use a percent while the other is aligned.
  return AAlignment == TAlignment::None && AObject.GetUsePercentOffset() && APercentOffset != 0;
}

}  // namespace

// ---- element primitives ----

void TdxOpenXmlExporter::WriteWp14DrawingStartElement(std::string_view AName) {
  // The root element binds wp14; naming the namespace here only keeps a part without that
  // root well-formed.
  FDocumentContentWriter->WriteStartElement("wp14", AName, Wp14Namespace);
}
// The start methods differ only in the prefix and namespace they bind. This one is for the wp
// elements of a drawing's placement, not for the w elements, which go through WriteWpElement.
void TdxOpenXmlExporter::WriteWpDrawingStartElement(std::string_view AName) {
  FDocumentContentWriter->WriteStartElement("wp", AName, WpNamespace);
}
void TdxOpenXmlExporter::WriteADrawingStartElement(std::string_view AName) {
  FDocumentContentWriter->WriteStartElement("a", AName, DrawingMLNamespace);
}
void TdxOpenXmlExporter::WritePicDrawingStartElement(std::string_view AName) {
  FDocumentContentWriter->WriteStartElement("pic", AName, DrawingMLPictureNamespace);
}
void TdxOpenXmlExporter::WriteMcStartElement(std::string_view AName) {
  FDocumentContentWriter->WriteStartElement("mc", AName, McNamespace);
}
void TdxOpenXmlExporter::WriteWpsStartElement(std::string_view AName) {
  FDocumentContentWriter->WriteStartElement("wps", AName, WpsNamespace);
}
// Each end method closes the innermost open element, whatever its prefix. The names only mirror
// the start calls for the reader; a wrong one goes unnoticed, but a missing or extra call shifts
// the nesting of everything after it.
void TdxOpenXmlExporter::WriteWpDrawingEndElement() { FDocumentContentWriter->WriteEndElement(); }
void TdxOpenXmlExporter::WriteWp14DrawingEndElement() { FDocumentContentWriter->WriteEndElement(); }
void TdxOpenXmlExporter::WriteADrawingEndElement() { FDocumentContentWriter->WriteEndElement(); }
void TdxOpenXmlExporter::WritePicDrawingEndElement() { FDocumentContentWriter->WriteEndElement(); }
void TdxOpenXmlExporter::WriteMcEndElement() { FDocumentContentWriter->WriteEndElement(); }
void TdxOpenXmlExporter::WriteWpsEndElement() { FDocumentContentWriter->WriteEndElement(); }

// A fixed ratio of 635 EMU to the unit, which makes a unit a twentieth of a point: 1440 units give
// 914400 EMU, one inch. The product is formed in 64 bits before the division, so an int32_t value
// can't overflow it. The name differs from ModelUnitsToEmu only in case, and that one asks the
// document's converter instead.
int64_t TdxOpenXmlExporter::ModelUnitsToEMU(int64_t AValue) { return AValue * 91440 / 144; }
// Goes through the model's own unit converter, and serves the sizes, position offsets and text box
// margins below.
int32_t TdxOpenXmlExporter::ModelUnitsToEmu(int32_t AValue) const { return Model().UnitConverter().ModelUnitsToEmu(AValue); }

// ---- runs ----

void TdxOpenXmlExporter::ExportImageAsDrawing(TdxInlinePictureRun& ARun) {
  // A run without an image writes nothing and uses up no drawing id. No run element is opened
  // here, unlike in ExportFloatingPicture, so the caller has to have one open.
  if (ARun.GetImage().Image() == nullptr) return;
  // The two adapters let an inline picture share WriteFloatingObjectDrawing with the floating
  // ones. They live on the stack for this call only.
  TdxInlineDrawingObject object(ARun);
  TdxInlineDrawingObjectContent content(ARun.GetImage());
  WriteFloatingObjectDrawing(object, content);
}

// The kind of content picks the path. Content that is neither a picture nor a text box writes
// nothing, not even an empty run.
void TdxOpenXmlExporter::ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) {
  TdxCustomObjectContent& content = ARun.GetContent();
  if (auto* picture = dynamic_cast<TdxPictureFloatingObjectContent*>(&content))
    ExportFloatingPicture(ARun, *picture);
  else if (auto* textBox = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&content))
    ExportFloatingTextBox(ARun, *textBox);
}

void TdxOpenXmlExporter::ExportFloatingPicture(TdxFloatingObjectAnchorRun& ARun,
                                               TdxPictureFloatingObjectContent& AContent) {
  TdxFloatingObjectDrawingObject object(ARun);
  TdxFloatingObjectDrawingObjectContent content(AContent);
  // The run's properties go before the drawing, as w:rPr has to be the first child of w:r.
  WriteWpElement("r", [&] {
    ExportRunProperties(ARun);
    WriteFloatingObjectDrawing(object, content);
  });
}

// The 2010 shape for programs that know it, the VML text box for the others; both
// carry the same id. The boxes a fallback holds are VML only, as the programs that read
// it know no other: with both kinds at every level the file doubled with each level of
// boxes in boxes.
void TdxOpenXmlExporter::ExportFloatingTextBox(TdxFloatingObjectAnchorRun& ARun,
                                               TdxTextBoxFloatingObjectContent& AContent) {
  TdxFloatingObjectDrawingObject object(ARun);
  // Shared by both paths below. The id comes in as a parameter because it is either freshly taken
  // or the one the DrawingML shape already carries.
  const auto writePict = [&](int32_t AId) {
    WriteFloatingObjectPict(ARun.GetFloatingObjectProperties(), &AContent,
                            GenerateFloatingObjectName(ARun.Name(), u"Text Box", AId), &ARun.GetShape(), nullptr);
  };
  WriteWpElement("r", [&] {
    // Already inside the fallback of an outer box. With this branch, text three boxes deep is
    // written 4 times, once along the choices and once for each fallback around it, where writing
    // both kinds at every level would make it 8.
    if (FInTextBoxFallback) {
      const int32_t id = FDrawingElementId;
      IncrementDrawingElementId();
      ExportRunProperties(ARun);
      // Leaves the lambda only; WriteWpElement still closes the run.
      return writePict(id);
    }
    // Set by the anchor written in the choice and read by the fallback, so the choice has to be
    // written first.
    int32_t id = 0;
    WriteMcStartElement("AlternateContent");
    WriteMcStartElement("Choice");
    // Requires holds a namespace prefix, not an address. It has to be the prefix
    // WriteWpsStartElement uses, and it has to be bound at this point, or a reader can't tell what
    // the choice asks for.
    WriteStringValue("Requires", "wps");
    ExportRunProperties(ARun);
    WriteWpElement("drawing", [&] { id = WriteFloatingObjectAnchor(object, AContent); });
    WriteMcEndElement();
    WriteMcStartElement("Fallback");
    // The flag covers everything written by the VML box, including the boxes within it. It can be
    // set back to plain false, with no earlier value to restore, because this line is reached only
    // when it was false.
    FInTextBoxFallback = true;
    writePict(id);
    FInTextBoxFallback = false;
    WriteMcEndElement();
    WriteMcEndElement();
  });
}

// ---- drawings ----

void TdxOpenXmlExporter::WriteFloatingObjectDrawing(IdxOpenXMLDrawingObject& AObject,
                                                    IdxOpenXMLDrawingObjectContent& AContent) {
  WriteWpElement("drawing", [&] {
    // The id is taken and the counter moved on before any content is written, so whatever is
    // exported further in gets another number. The same id goes into docPr and into the picture's
    // own cNvPr.
    const int32_t id = FDrawingElementId;
    const TdxString name = GenerateFloatingObjectName(AObject.GetName(), u"Picture", id);
    IncrementDrawingElementId();
    WriteWpDrawingStartElement(AObject.GetIsFloatingObject() ? "anchor" : "inline");
    ExportFloatingObjectProperties(AObject, name, id);
    WritePictureGraphic(AObject, AContent, id);
    // Relative sizes belong to an anchor only, and there they come after the graphic, as the last
    // children.
    if (AObject.GetIsFloatingObject()) ExportRelativeSize(AObject);
    WriteWpDrawingEndElement();
  });
}

// The text box counterpart of WriteFloatingObjectDrawing. It leaves the drawing element to its
// caller and hands back the id, which the VML fallback then repeats.
int32_t TdxOpenXmlExporter::WriteFloatingObjectAnchor(IdxOpenXMLDrawingObject& AObject,
                                                      TdxTextBoxFloatingObjectContent& AContent) {
  const int32_t id = FDrawingElementId;
  const TdxString name = GenerateFloatingObjectName(AObject.GetName(), u"Text Box", id);
  // This has to come before WriteTextBoxGraphic: the box's text may hold drawings of its own, and
  // these take the next ids from the same counter.
  IncrementDrawingElementId();
  WriteWpDrawingStartElement("anchor");
  ExportFloatingObjectProperties(AObject, name, id);
  WriteTextBoxGraphic(AObject, AContent);
  ExportRelativeSize(AObject);
  WriteWpDrawingEndElement();
  return id;
}

// a:graphic > a:graphicData of the kind AUri names, holding what AContent writes.
void TdxOpenXmlExporter::WriteGraphic(std::string_view AUri, const std::function<void()>& AContent) {
  WriteADrawingStartElement("graphic");
  WriteADrawingStartElement("graphicData");
  // Attributes can be written only while the start tag is still open, so the uri goes out before
  // AContent adds its first child.
  WriteStringValue("uri", AUri);
  AContent();
  WriteADrawingEndElement();
  WriteADrawingEndElement();
}

// A chart's picture names its chart part instead.
void TdxOpenXmlExporter::WritePictureGraphic(IdxOpenXMLDrawingObject& AObject,
                                             IdxOpenXMLDrawingObjectContent& AContent, int32_t AId) {
  // ExportChartData hands out the relationship id, and a chart exported before gets its earlier
  // one back. The graphic then holds only a reference to the chart: none of the picture elements
  // or shape properties below are written for it.
  if (const TdxChartImage* chart = ChartImageOf(AContent.GetImage()))
    return WriteChartGraphic(ExportChartData(*chart));
  // The image is exported first because the blip below refers to it by this relationship id.
  const std::string relationId = ExportImageData(AContent.GetImage());
  WriteGraphic(DrawingMLPictureNamespace, [&] {
    WritePicDrawingStartElement("pic");
    // The schema fixes the order of the three parts of a picture: nvPicPr, blipFill, spPr. The
    // empty cNvPicPr has to be there too, as nvPicPr requires it.
    WritePicDrawingStartElement("nvPicPr");
    WritePicDrawingStartElement("cNvPr");
    WriteIntValue("id", AId);
    WriteStringValue("name", "Picture " + std::to_string(AId));
    WritePicDrawingEndElement();
    WritePicDrawingStartElement("cNvPicPr");
    WritePicDrawingEndElement();
    WritePicDrawingEndElement();

    WritePicDrawingStartElement("blipFill");
    WriteADrawingStartElement("blip");
    FDocumentContentWriter->WriteAttributeString("r", "embed", RelsNamespace, relationId);
    WriteADrawingEndElement();
    // An empty fillRect has no insets, so the image is stretched over the whole shape.
    WriteADrawingStartElement("stretch");
    WriteADrawingStartElement("fillRect");
    WriteADrawingEndElement();
    WriteADrawingEndElement();
    WritePicDrawingEndElement();

    WritePicDrawingStartElement("spPr");
    ExportShapeProperties(AObject);
    WritePicDrawingEndElement();
    WritePicDrawingEndElement();
  });
}

void TdxOpenXmlExporter::WriteTextBoxGraphic(IdxOpenXMLDrawingObject& AObject,
                                             TdxTextBoxFloatingObjectContent& AContent) {
  WriteGraphic(WpsNamespace, [&] {
    // The children follow the order the schema asks for: cNvSpPr, spPr, txbx, bodyPr. The last is
    // required, so ExportTextBoxBodyProperties writes it even when no property is in use.
    WriteWpsStartElement("wsp");
    WriteWpsStartElement("cNvSpPr");
    WriteWpsEndElement();
    WriteWpsStartElement("spPr");
    ExportShapeProperties(AObject);
    WriteWpsEndElement();
    WriteWpsStartElement("txbx");
    WriteFloatingObjectTxbxContent(AContent);
    WriteWpsEndElement();
    ExportTextBoxBodyProperties(AContent.TextBoxProperties());
    WriteWpsEndElement();
  });
}

// ---- placement ----

void TdxOpenXmlExporter::ExportFloatingObjectProperties(IdxOpenXMLDrawingObject& AObject, const TdxString& AName,
                                                        int32_t AId) {
  // The order of the steps in this method is the schema's order of children: simplePos, positionH,
  // positionV, extent, effectExtent, the wrap, docPr, cNvGraphicFramePr. The caller adds the
  // graphic after them. An inline object has neither position nor wrap and starts at the extent.
  if (AObject.GetIsFloatingObject()) {
    ExportFloatingObjectAnchorAttributes(AObject);
    // The schema requires this element in an anchor, but readers ignore its point, as the
    // simplePos attribute is written as 0.
    WriteWpDrawingStartElement("simplePos");
    WriteIntValue("x", 0);
    WriteIntValue("y", 0);
    WriteWpDrawingEndElement();
    if (UsesPercentOffset(AObject.GetHorizontalPositionAlignment(), AObject, AObject.GetPercentOffsetX()))
      WriteFloatingObjectPercentPositionH2010(AObject);
    else
      WriteFloatingObjectPositionH(AObject);
    if (UsesPercentOffset(AObject.GetVerticalPositionAlignment(), AObject, AObject.GetPercentOffsetY()))
      WriteFloatingObjectPercentPositionV2010(AObject);
    else
      WriteFloatingObjectPositionV(AObject);
  }
  WriteWpDrawingStartElement("extent");
  WriteExtentAttributes(AObject.GetActualSize());
  WriteWpDrawingEndElement();
  if (AObject.GetUseRotation()) ExportEffectExtent(AObject);
  if (AObject.GetIsFloatingObject()) ExportTextWrap(AObject);

  WriteWpDrawingStartElement("docPr");
  WriteIntValue("id", AId);
  if (!AName.empty()) WriteStringValue("name", AName);
  WriteWpDrawingEndElement();

  // Without a setting of its own the object gets no lock element at all, which is not the same as
  // one with noChangeAspect off. Anything added below this line would be skipped for such objects.
  if (!AObject.GetUseLockAspectRatio()) return;
  WriteWpDrawingStartElement("cNvGraphicFramePr");
  WriteADrawingStartElement("graphicFrameLocks");
  WriteBoolValue("noChangeAspect", AObject.GetLockAspectRatio());
  WriteADrawingEndElement();
  WriteWpDrawingEndElement();
}

void TdxOpenXmlExporter::ExportFloatingObjectAnchorAttributes(IdxOpenXMLDrawingObject& AObject) {
  WriteIntValue("simplePos", 0);
  WriteBoolValue("allowOverlap", AObject.GetAllowOverlap());
  WriteBoolValue("behindDoc", AObject.GetIsBehindDoc());
  WriteBoolValue("layoutInCell", AObject.GetLayoutInTableCell());
  WriteBoolValue("locked", AObject.GetLocked());
  // The stacking order is unsigned in the file; the model may hold a negative one until
  // it is renumbered.
  WriteIntValue("relativeHeight", std::max(0, AObject.GetZOrder()));
  ExportDistance("distB", AObject.GetUseBottomDistance(), AObject.GetBottomDistance());
  ExportDistance("distL", AObject.GetUseLeftDistance(), AObject.GetLeftDistance());
  ExportDistance("distR", AObject.GetUseRightDistance(), AObject.GetRightDistance());
  ExportDistance("distT", AObject.GetUseTopDistance(), AObject.GetTopDistance());
  if (AObject.GetUseHidden()) WriteBoolValue("hidden", AObject.GetHidden());
}

void TdxOpenXmlExporter::ExportDistance(std::string_view AName, bool AUse, int32_t AValue) {
  // A distance that is unused, zero or negative is left out. One of 180 units is written as 180 *
  // 635 = 114300 EMU.
  if (AUse && AValue > 0) WriteIntValue(AName, ModelUnitsToEMU(AValue));
}

void TdxOpenXmlExporter::WriteFloatingObjectPositionH(IdxOpenXMLDrawingObject& AObject) {
  // The alignment text is looked up in every case, but WriteFloatingObjectPosition uses it only
  // when the alignment is not None; otherwise the X offset counts.
  const TzaDiveDizuShapeHorizontalAlignment alignment = AObject.GetHorizontalPositionAlignment();
  WriteFloatingObjectPosition(
      "positionH", HorizontalRelativeFrom(AObject), alignment != TzaDiveDizuShapeHorizontalAlignment::None,
      ValueOrEmpty(Vocabulary().FFloatingObjectHorizontalPositionAlignmentTable, alignment), AObject.GetOffset().X);
}

void TdxOpenXmlExporter::WriteFloatingObjectPositionV(IdxOpenXMLDrawingObject& AObject) {
  const TzaDiveDizuShapeVerticalAlignment alignment = AObject.GetVerticalPositionAlignment();
  WriteFloatingObjectPosition(
      "positionV", VerticalRelativeFrom(AObject), alignment != TzaDiveDizuShapeVerticalAlignment::None,
      ValueOrEmpty(Vocabulary().FFloatingObjectVerticalPositionAlignmentTable, alignment), AObject.GetOffset().Y);
}

void TdxOpenXmlExporter::WriteFloatingObjectPercentPositionH2010(IdxOpenXMLDrawingObject& AObject) {
  // The plain position is passed on as the fallback. It writes a whole positionH of its own from
  // the absolute offset, for readers that don't know wp14.
  WriteFloatingObjectPercentPosition("positionH", HorizontalRelativeFrom(AObject), "pctPosHOffset",
                                     AObject.GetPercentOffsetX(), [&] { WriteFloatingObjectPositionH(AObject); });
}

void TdxOpenXmlExporter::WriteFloatingObjectPercentPositionV2010(IdxOpenXMLDrawingObject& AObject) {
  WriteFloatingObjectPercentPosition("positionV", VerticalRelativeFrom(AObject), "pctPosVOffset",
                                     AObject.GetPercentOffsetY(), [&] { WriteFloatingObjectPositionV(AObject); });
}

void TdxOpenXmlExporter::WriteFloatingObjectPosition(std::string_view ATag, std::string_view ARelativeFrom,
                                                     bool AAligned, std::string_view AAlignment, int32_t AOffset) {
  WriteWpDrawingStartElement(ATag);
  WriteStringValue("relativeFrom", ARelativeFrom);
  // A position holds either an alignment or an offset, never both. The offset is converted to EMU
  // and keeps its sign, so an object may lie to the left of or above its reference.
  WriteWpDrawingStartElement(AAligned ? "align" : "posOffset");
  FDocumentContentWriter->WriteString(AAligned ? std::string(AAlignment) : std::to_string(ModelUnitsToEmu(AOffset)));
  WriteWpDrawingEndElement();
  WriteWpDrawingEndElement();
}

void TdxOpenXmlExporter::WriteFloatingObjectPercentPosition(std::string_view ATag, std::string_view ARelativeFrom,
                                                            std::string_view APercentTag, int32_t APercentOffset,
                                                            const std::function<void()>& AFallback) {
  // The alternatives wrap the whole position element, not just the offset inside it, since a
  // reader takes one branch and drops the other. Both branches therefore have to be complete.
  WriteMcStartElement("AlternateContent");
  WriteMcStartElement("Choice");
  // This has to match the prefix WriteWp14DrawingStartElement writes, and that prefix has to be
  // bound here.
  WriteStringValue("Requires", "wp14");
  WriteWpDrawingStartElement(ATag);
  WriteStringValue("relativeFrom", ARelativeFrom);
  WriteWp14DrawingStartElement(APercentTag);
  // The percent is written as the model holds it, with no unit conversion.
  FDocumentContentWriter->WriteString(std::to_string(APercentOffset));
  WriteWp14DrawingEndElement();
  WriteWpDrawingEndElement();
  WriteMcEndElement();
  WriteMcStartElement("Fallback");
  AFallback();
  WriteMcEndElement();
  WriteMcEndElement();
}

// Negative sides are written as 0.
void TdxOpenXmlExporter::WriteExtentAttributes(const TdxSize& ASize) {
  WriteIntValue("cx", ModelUnitsToEmu(std::max(0, ASize.cx)));
  WriteIntValue("cy", ModelUnitsToEmu(std::max(0, ASize.cy)));
}

void TdxOpenXmlExporter::ExportEffectExtent(IdxOpenXMLDrawingObject& AObject) {
  // The effect extent is the extra room a rotated object needs beyond its unrotated extent.
  // Turning about the centre adds the same on opposite sides, so one horizontal and one vertical
  // value serve all four.
  const TdxSize size = AObject.GetActualSize();
  TdxEffectExtent extent = TdxEffectExtent::Create(ModelUnitsToEmu(size.cx), ModelUnitsToEmu(size.cy),
                                                   AObject.GetRotation(), Model().UnitConverter());
  extent.Calculate();
  WriteWpDrawingStartElement("effectExtent");
  WriteIntValue("l", extent.FHorizontal);
  WriteIntValue("t", extent.FVertical);
  WriteIntValue("r", extent.FHorizontal);
  WriteIntValue("b", extent.FVertical);
  WriteWpDrawingEndElement();
}

void TdxOpenXmlExporter::ExportTextWrap(IdxOpenXMLDrawingObject& AObject) {
  const TdxWordProcessingMLVocabulary& vocabulary = Vocabulary();
  const TdxFloatingObjectTextWrapType type = AObject.GetTextWrapType();
  // A wrap type without an entry in the table writes no wrap element.
  if (!vocabulary.FFloatingObjectTextWrapTypeTable.ContainsKey(type)) return;
  WriteWpDrawingStartElement(vocabulary.FFloatingObjectTextWrapTypeTable[type].FOpenXmlValue);
  if (IsWrappedAround(type))
    WriteStringValue("wrapText", ValueOrFallback(vocabulary.FFloatingObjectTextWrapSideTable,
                                                 AObject.GetTextWrapSide(), TdxFloatingObjectTextWrapSide::Both));
  if (HasWrapPolygon(type)) {
    WriteWpDrawingStartElement("wrapPolygon");
    for (size_t i = 0; i < std::size(WrapPolygon); ++i) {
      // The first point opens the outline as start and the other four are lineTo. The last one
      // repeats 0,0 and so closes the rectangle.
      WriteWpDrawingStartElement(i == 0 ? "start" : "lineTo");
      WriteIntValue("x", WrapPolygon[i].X);
      WriteIntValue("y", WrapPolygon[i].Y);
      WriteWpDrawingEndElement();
    }
    WriteWpDrawingEndElement();
  }
  WriteWpDrawingEndElement();
}

// ---- shape properties ----

void TdxOpenXmlExporter::ExportShapeProperties(IdxOpenXMLDrawingObject& AObject) {
  // May be null, in which case the rotation, the fill and the outline taken from the shape are
  // left out, while the size and geometry are still written.
  TdxShape* shape = AObject.GetShape();
  WriteADrawingStartElement("xfrm");
  if (shape && AObject.GetUseRotation()) WriteIntValue("rot", Model().UnitConverter().ModelUnitsToAdjAngle(AObject.GetRotation()));
  WriteADrawingStartElement("off");
  // The offset stays 0,0 because the object's place on the page is given by the anchor or by the
  // text line, not by the shape's transform.
  WriteIntValue("x", 0);
  WriteIntValue("y", 0);
  WriteADrawingEndElement();
  WriteADrawingStartElement("ext");
  // The same size, clamped the same way, as in the extent element, so the two can't disagree.
  WriteExtentAttributes(AObject.GetActualSize());
  WriteADrawingEndElement();
  WriteADrawingEndElement();

  WriteADrawingStartElement("prstGeom");
  WriteStringValue("prst", "rect");
  WriteADrawingEndElement();

  if (shape) {
    if (shape->GetUseFillColor()) ExportFill(shape->GetFillColor());
    if (shape->GetUseOutlineColor()) {
      WriteADrawingStartElement("ln");
      // The width is an attribute of ln and has to be written before ExportFill opens a child. A
      // width of 20 units gives 12700 EMU, one point.
      if (shape->GetUseOutlineWidth()) WriteIntValue("w", ModelUnitsToEMU(shape->GetOutlineWidth()));
      ExportFill(shape->GetOutlineColor());
      WriteADrawingEndElement();
    }
  }
  // An inline picture brings a fill colour of its own through its adapter. It has no flag for
  // being in use, so a transparent or empty colour writes an explicit noFill.
  if (auto* picture = dynamic_cast<TdxInlineDrawingObject*>(&AObject)) ExportFill(picture->GetFillColor());
}

void TdxOpenXmlExporter::ExportFill(TdxAlphaColor AColor) {
  // No colour is stated outright as noFill rather than left out, so that a reader doesn't fall
  // back on a fill from elsewhere.
  if (TdxAlphaColors::IsTransparentOrEmpty(AColor)) {
    WriteADrawingStartElement("noFill");
    WriteADrawingEndElement();
    return;
  }
  WriteADrawingStartElement("solidFill");
  WriteADrawingStartElement("srgbClr");
  WriteStringValue("val", ConvertColorToString(AColor));
  const uint8_t alpha = TdxAlphaColors::Alpha(AColor);
  // Full opacity is what a colour without an alpha child means, so 255 writes none. An alpha of
  // 128 is 50.2 percent, rounded to 50 and written as 50000.
  if (alpha != 255) {
    WriteADrawingStartElement("alpha");
    WriteIntValue("val", AlphaValue(alpha));
    WriteADrawingEndElement();
  }
  WriteADrawingEndElement();
  WriteADrawingEndElement();
}

// ---- relative sizes and text-box bodies ----

void TdxOpenXmlExporter::ExportRelativeSize(IdxOpenXMLDrawingObject& AObject) {
  const TdxWordProcessingMLVocabulary& vocabulary = Vocabulary();
  // Width and height are independent: either may be relative while the other keeps the absolute
  // size from the extent. When both are there, sizeRelH has to come first.
  if (AObject.GetUseRelativeWidth()) {
    const TdxFloatingObjectRelativeWidth width = AObject.GetRelativeWidth();
    WriteRelativeSize("sizeRelH",
                      ValueOrFallback(vocabulary.FFloatingObjectRelativeFromHorizontalTable, width.FFrom,
                                      TdxFloatingObjectRelativeFromHorizontal::Page),
                      "pctWidth", width.FWidth);
  }
  if (AObject.GetUseRelativeHeight()) {
    const TdxFloatingObjectRelativeHeight height = AObject.GetRelativeHeight();
    WriteRelativeSize("sizeRelV",
                      ValueOrFallback(vocabulary.FFloatingObjectRelativeFromVerticalTable, height.FFrom,
                                      TdxFloatingObjectRelativeFromVertical::Page),
                      "pctHeight", height.FHeight);
  }
}

void TdxOpenXmlExporter::WriteRelativeSize(std::string_view ATag, std::string_view ARelativeFrom,
                                           std::string_view APercentTag, int32_t AValue) {
  // The element says what the size is relative to, and its only child holds the percent, written
  // as the model holds it.
  WriteWp14DrawingStartElement(ATag);
  WriteStringValue("relativeFrom", ARelativeFrom);
  WriteWp14DrawingStartElement(APercentTag);
  FDocumentContentWriter->WriteString(std::to_string(AValue));
  WriteWp14DrawingEndElement();
  WriteWp14DrawingEndElement();
}

void TdxOpenXmlExporter::ExportTextBoxBodyProperties(const TdxTextBoxProperties& AProperties) {
  const TdxWordProcessingMLVocabulary& vocabulary = Vocabulary();
  // Always written, even if it stays empty. Each property goes out only when its flag says it is
  // set, so an unset one keeps the reader's default instead of being pinned to the model's.
  WriteWpsStartElement("bodyPr");
  if (AProperties.GetUseWrapText()) WriteStringValue("wrap", AProperties.GetWrapText() ? "square" : "none");
  if (AProperties.GetUseLeftMargin()) WriteIntValue("lIns", ModelUnitsToEmu(AProperties.GetLeftMargin()));
  if (AProperties.GetUseTopMargin()) WriteIntValue("tIns", ModelUnitsToEmu(AProperties.GetTopMargin()));
  if (AProperties.GetUseRightMargin()) WriteIntValue("rIns", ModelUnitsToEmu(AProperties.GetRightMargin()));
  if (AProperties.GetUseBottomMargin()) WriteIntValue("bIns", ModelUnitsToEmu(AProperties.GetBottomMargin()));
  // A value the table lacks falls back to the table's own top, a valid anchor.
  if (AProperties.GetUseVerticalAlignment())
    WriteStringValue("anchor", ValueOrFallback(vocabulary.FTextBoxVerticalAlignmentTable,
                                               AProperties.GetVerticalAlignment(), TdxVerticalAlignment::Top));
  if (AProperties.GetUseUpright()) WriteBoolValue("upright", AProperties.GetUpright());
  // The fitting is a child element, not an attribute, so it has to stay after all the attributes
  // of bodyPr. When the setting is unused neither element is written, and the choice is left to
  // the reader's default.
  if (AProperties.GetUseResizeShapeToFitText()) {
    WriteADrawingStartElement(AProperties.GetResizeShapeToFitText() ? "spAutoFit" : "noAutofit");
    WriteADrawingEndElement();
  }
  WriteWpsEndElement();
}
