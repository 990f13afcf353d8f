// Inline picture runs, embedded picture data and the VML form of floating objects,
// which the package writer puts in the fallback branch of its compatibility blocks.
// VML values are the vocabulary's WordML forms; numbers use "." whatever the culture.

#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.XmlWriter.h"
#include "platform/Platform.MachineNumbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using TOpenXml = TdxOpenXmlExporter;

// Goes to the Format calls in this unit that print %g; the ones with only %d and %s do without it.
// A decimal comma, as in 0,5pt, would not read as a length in a VML style.
constexpr TdxFormatSettings InvariantNumbers{u'.', u','};

// The float's shortest decimal form as a double, so that 0.05pt stays 0.05 and does
// not become the binary neighbour's fifteen digits.
double ShortestValue(float AValue) {
  // Printing the float and parsing the text back drops the widening noise: 0.05f widened directly
  // is 0.0500000007450581 to fifteen digits, while its shortest text "0.05" parses to the double
  // that prints as 0.05.
  return ParseMachineNumber(MachineShortest(AValue));
}

// Takes the WordML spelling of a table entry, not its Open XML one. A key the table lacks gives
// AFallback, and the empty value prepared for the lookup is then not read.
template <typename T>
std::u16string WordMLValue(const TdxMLDictionary<T>& ATable, T AKey, std::string_view AFallback) {
  TdxWordProcessingMLValue value{std::string_view()};
  return Utf8ToUtf16(ATable.TryGetValue(AKey, value) ? value.FWordMLValue : std::string(AFallback));
}

// VML's short boolean form; the w: attributes get their booleans from ConvertBoolToString instead.
std::string TrueFalse(bool AValue) { return AValue ? "t" : "f"; }

}  // namespace

// Inline pictures and anchors in the base writer.

void TdxWordProcessingMLBaseExporter::ExportInlinePictureRun(TdxInlinePictureRun& ARun) {
  WriteWpElement("r", [&] {
    // A picture's row is as tall as the picture and its run's font's descent: the run's
    // font is kept though it draws nothing.
    ExportRunProperties(ARun);
    // Run properties have to come before a run's content in WordprocessingML, so this call stays
    // second.
    ExportInlinePictureImageReference(ARun);
  });
}

void TdxWordProcessingMLBaseExporter::ExportInlinePictureImageReference(TdxInlinePictureRun& ARun) {
  ExportImageReference(ARun);
}

// Unlike the inline run, the anchor's run element gets no run properties.
void TdxWordProcessingMLBaseExporter::ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun& ARun) {
  WriteWpElement("r", [&] { ExportImageReference(ARun); });
}

// At this level both overloads write nothing: an inline run ends with its properties alone, and an
// anchor run as an empty r element. The static type of the argument picks the overload.
void TdxWordProcessingMLBaseExporter::ExportImageReference(TdxInlinePictureRun&) {}
void TdxWordProcessingMLBaseExporter::ExportImageReference(TdxFloatingObjectAnchorRun&) {}

// Embedded picture data.

std::string TdxWordProcessingMLBaseExporter::GetImagePath(TdxOfficeImage& AImage) {
  return "wordml://" + GenerateImageId() + "." + Utf16ToUtf8(GetImageExtension(AImage));
}

// Writes the picture as a base64 binData element the first time an image object is seen and
// returns the name by which imagedata refers to it. Later calls for the same object return the
// stored name and write nothing.
std::string TdxWordProcessingMLBaseExporter::ExportBinData(TdxOfficeImage& AImage) {
  TdxExportedImageTable& exported = GetExportedImageTable();
  // The key is the object's address, not its bytes: two image objects with equal content are
  // written twice, and an image has to stay alive as long as its entry is used.
  if (const auto found = exported.find(&AImage); found != exported.end()) return found->second;
  const std::string path = GetImagePath(AImage);
  WriteWpElement("binData", [&] {
    WriteWpStringAttr("name", path);
    FDocumentContentWriter->WriteString(std::u16string_view(Base64Encode(GetImageBytes(AImage))));
  });
  // Recorded only once the element is complete. If the content throws, no entry is left that would
  // send a later shape to data which was not written.
  exported.emplace(&AImage, path);
  return path;
}

// APath must be the exact string ExportBinData returned, since the reader finds the picture by
// matching src with the binData name.
void TdxWordProcessingMLBaseExporter::ExportImageData(std::string_view APath) {
  WriteElement("v", "imagedata", TOpenXml::VmlNamespace, [&] {
    WriteStringValue("src", APath);
    WriteStringAttr("o", "title", "", TOpenXml::OfficeNamespace);
  });
}

// A name from the model is used unchanged, with no check for duplicates. An empty one is built
// from prefix and id: the prefix Picture with id 7 gives "Picture 7".
TdxString TdxWordProcessingMLBaseExporter::GenerateFloatingObjectName(const TdxString& AName,
                                                                      std::u16string_view APrefix, int32_t AId) {
  if (!AName.empty()) return AName;
  return TdxString(APrefix) + u" " + IntToStr(AId);
}

// VML objects.

void TdxWordProcessingMLBaseExporter::WriteFloatingObjectPict(const TdxFloatingObjectProperties& AProperties,
                                                              TdxTextBoxFloatingObjectContent* ATextBoxContent,
                                                              const TdxString& AName, TdxShape* AShape,
                                                              TdxFloatingObjectAnchorRun* APictureRun) {
  WriteWpElement("pict", [&] {
    // The type is written first because the shape refers to it: the id returned here becomes the
    // shape's type attribute.
    const int32_t shapeTypeId = WriteFloatingObjectShapeType();
    WriteFloatingObjectShape(AProperties, ATextBoxContent, AName, shapeTypeId, AShape, APictureRun);
  });
}

// Writes the rectangle the following shape is based on and returns the id it was written with, not
// the advanced counter. With FDrawingElementId at 12, the element gets id 12, the counter moves to
// 13, and the shape says type "#12".
int32_t TdxWordProcessingMLBaseExporter::WriteFloatingObjectShapeType() {
  const int32_t id = FDrawingElementId;
  WriteElement("v", "shapetype", TOpenXml::VmlNamespace, [&] {
    WriteIntValue("id", id);
    // Read step by step, with omitted numbers as zero: move to 0,0; line to 0,21600; relative line
    // by 21600,0; line to 21600,0; close; end. That is a plain rectangle.
    WriteStringValue("path", "m,l,21600r21600,l21600,xe");
  });
  IncrementDrawingElementId();
  return id;
}

void TdxWordProcessingMLBaseExporter::WriteFloatingObjectShape(const TdxFloatingObjectProperties& AProperties,
                                                               TdxTextBoxFloatingObjectContent* ATextBoxContent,
                                                               const TdxString& AName, int32_t AShapeTypeId,
                                                               TdxShape* AShape,
                                                               TdxFloatingObjectAnchorRun* APictureRun) {
  // Stays null when no run is passed or the run has no picture content; path is then empty and no
  // imagedata is written.
  TdxPictureFloatingObjectContent* picture = APictureRun ? APictureRun->GetPictureContent() : nullptr;
  // The data is written before the shape element opens, so binData becomes the shape's sibling
  // inside pict. Called within the lambda below, it would land among the shape's own attributes
  // and children.
  const std::string path = picture ? ExportBinData(*picture->Image().Image()) : std::string();
  WriteElement("v", "shape", TOpenXml::VmlNamespace, [&] {
    // The two-argument WriteStringValue adds an unprefixed attribute to the open element; it does
    // not start a child. The "#" turns the id into a reference to the shapetype.
    WriteStringValue("type", "#" + std::to_string(AShapeTypeId));
    WriteStringValue("id", std::u16string_view(AName));
    WriteStringValue("style", std::u16string_view(ExportImageStyle(AProperties, ATextBoxContent, AShape)));
    // Colours and line settings go out for text boxes only; a picture's shape gets none of them,
    // even when AShape is set.
    if (ATextBoxContent && AShape) WriteVmlShapeColors(*AShape);
    // The GetUse flags tell an explicit setting from an inherited one: an unset option is left
    // out, so the reader's default applies instead of a false that nobody chose.
    if (AProperties.GetUseLayoutInTableCell())
      WriteStringAttr("o", "allowincell", TrueFalse(AProperties.GetLayoutInTableCell()), TOpenXml::OfficeNamespace);
    if (AProperties.GetUseAllowOverlap())
      WriteStringAttr("o", "allowoverlap", TrueFalse(AProperties.GetAllowOverlap()), TOpenXml::OfficeNamespace);
    // The first child starts here. New attributes of the shape belong above this line, because an
    // XML writer cannot add them once the start tag is closed.
    if (picture) ExportImageData(path);
    if (ATextBoxContent) WriteFloatingObjectTextBox(*ATextBoxContent);
    if (AProperties.GetLocked()) WriteElement("w10", "anchorlock", TOpenXml::W10Namespace, [] {});
    if (AProperties.GetUseLockAspectRatio())
      WriteElement("o", "lock", TOpenXml::OfficeNamespace,
                   [&] { WriteStringValue("aspectratio", TrueFalse(AProperties.GetLockAspectRatio())); });
    WriteWrap(AProperties);
  });
}

void TdxWordProcessingMLBaseExporter::WriteVmlShapeColors(const TdxShape& AShape) {
  if (AShape.GetUseFillColor()) WriteStringValue("fillcolor", "#" + ConvertColorToString(AShape.GetFillColor()));
  if (AShape.GetUseOutlineColor())
    WriteStringValue("strokecolor", "#" + ConvertColorToString(AShape.GetOutlineColor()));
  if (AShape.GetUseOutlineWidth()) {
    const auto points = static_cast<int32_t>(GetUnitConverter().ModelUnitsToPointsF(AShape.GetOutlineWidth()));
    WriteStringValue("strokeweight", std::to_string(points) + "pt");
  }
  // Tested whether or not an outline colour was set. VML strokes a shape by default, so one with a
  // transparent or empty outline has to say that it has no line.
  if (TdxAlphaColors::IsTransparentOrEmpty(AShape.GetOutlineColor())) WriteStringValue("stroked", "f");
}

void TdxWordProcessingMLBaseExporter::WriteWrap(const TdxFloatingObjectProperties& AProperties) {
  const TdxWordProcessingMLVocabulary& vocabulary = Vocabulary();
  const TdxFloatingObjectTextWrapType type = AProperties.GetTextWrapType();
  const std::u16string typeValue = WordMLValue(vocabulary.FFloatingObjectTextWrapTypeTable, type, "");
  // Compares the looked-up text rather than the enum, so each wrap type that the vocabulary spells
  // "none" skips the element.
  if (typeValue == u"none") return;
  WriteElement("w10", "wrap", TOpenXml::W10Namespace, [&] {
    WriteStringValue("type", std::u16string_view(typeValue));
    if (type == TdxFloatingObjectTextWrapType::Tight || type == TdxFloatingObjectTextWrapType::Through)
      WriteStringValue("anchory", "line");
    // Leaves only the lambda; WriteElement still closes the wrap element, which then has no side
    // attribute.
    if (!AProperties.GetUseTextWrapSide()) return;
    const std::u16string side =
        WordMLValue(vocabulary.FFloatingObjectTextWrapSideTable, AProperties.GetTextWrapSide(), "");
    // Wrapping on both sides is what a wrap element without a side means, so it is not spelled
    // out.
    if (side != u"both-sides") WriteStringValue("side", std::u16string_view(side));
  });
}

void TdxWordProcessingMLBaseExporter::WriteFloatingObjectTextBox(TdxTextBoxFloatingObjectContent& AContent) {
  const TdxTextBoxProperties& properties = AContent.TextBoxProperties();
  WriteElement("v", "textbox", TOpenXml::VmlNamespace, [&] {
    if (properties.GetUseResizeShapeToFitText())
      WriteStringValue("style", "mso-fit-shape-to-text:" + TrueFalse(properties.GetResizeShapeToFitText()));
    // inset is one positional list of left, top, right and bottom. One margin set explicitly is
    // therefore enough to write all four, the others with the values their getters return.
    if (properties.GetUseLeftMargin() || properties.GetUseTopMargin() || properties.GetUseRightMargin() ||
        properties.GetUseBottomMargin()) {
      const auto millimetres = [this](int32_t AValue) {
        // Whole millimetres, halves rounded away from zero: 2.54 becomes 3mm and 1.27 becomes 1mm.
        return static_cast<int>(std::lround(GetUnitConverter().ModelUnitsToMillimetersF(AValue)));
      };
      WriteStringValue(
          "inset", std::u16string_view(
                       Format(u"%dmm,%dmm,%dmm,%dmm",
                              {millimetres(properties.GetLeftMargin()), millimetres(properties.GetTopMargin()),
                               millimetres(properties.GetRightMargin()), millimetres(properties.GetBottomMargin())})));
    }
    WriteFloatingObjectTxbxContent(AContent);
  });
}

void TdxWordProcessingMLBaseExporter::WriteFloatingObjectTxbxContent(TdxTextBoxFloatingObjectContent& AContent) {
  WriteWpElement("txbxContent", [&] {
    // ExportPieceTable takes no argument, so the box's own text has to be selected through
    // PerformExportPieceTable. The downcast is unchecked: the box must hold a TdxPieceTable, and
    // not null.
    PerformExportPieceTable(static_cast<TdxPieceTable&>(*AContent.TextBox().PieceTable()),
                            [this] { ExportPieceTable(); });
  });
}

// The style string.

TdxString TdxWordProcessingMLBaseExporter::ExportImageStyle(const TdxFloatingObjectProperties& AProperties,
                                                            TdxTextBoxFloatingObjectContent* ATextBoxContent,
                                                            TdxShape* AShape) {
  const IdxDocumentModelUnitConverter& units = GetUnitConverter();
  const auto points = [&](int32_t AValue) { return ShortestValue(units.ModelUnitsToPointsF(AValue)); };
  // The placeholders are matched by position with the thirteen values below, so a property added
  // to the text needs its value at the same place in the list. This fixed part goes out for each
  // object; the optional parts follow.
  TdxString style = Format(
      u"position:absolute;width:%gpt;height:%gpt;z-index:%d;mso-wrap-distance-left:%gpt;"
      u"mso-wrap-distance-top:%gpt;mso-wrap-distance-right:%gpt;mso-wrap-distance-bottom:%gpt;margin-left:%gpt;"
      u"margin-top:%gpt;mso-position-horizontal:%s;mso-position-horizontal-relative:%s;mso-position-vertical:%s;"
      u"mso-position-vertical-relative:%s",
      {points(AProperties.GetActualWidth()), points(AProperties.GetActualHeight()), AProperties.GetZOrder(),
       points(AProperties.GetLeftDistance()), points(AProperties.GetTopDistance()),
       points(AProperties.GetRightDistance()), points(AProperties.GetBottomDistance()),
       points(AProperties.GetOffsetX()), points(AProperties.GetOffsetY()),
       GetHorizontalPositionAlignment(AProperties.GetHorizontalPositionAlignment()),
       GetHorizontalPositionType(AProperties.GetHorizontalPositionType()),
       GetVerticalPositionAlignment(AProperties.GetVerticalPositionAlignment()),
       GetVerticalPositionType(AProperties.GetVerticalPositionType())},
      InvariantNumbers);
  // The separator goes in front of each part, so the style does not end in a semicolon whichever
  // parts are present.
  const auto append = [&](const TdxString& APart) { style += u";" + APart; };
  const TdxWordProcessingMLVocabulary& vocabulary = Vocabulary();
  // A width relative to the page is written without its base; other bases are named, with "margin"
  // for one the table lacks. The percent property counts tenths of a percent: a stored 50000 is
  // written as 500, meaning 50%, and integer division drops a remainder below 100.
  if (AProperties.GetUseRelativeWidth()) {
    const TdxFloatingObjectRelativeWidth width = AProperties.GetRelativeWidth();
    append(width.FFrom == TdxFloatingObjectRelativeFromHorizontal::Page
               ? Format(u"mso-width-percent:%d", {width.FWidth / 100})
               : Format(u"mso-width-relative:%s;mso-width-percent:%d",
                        {WordMLValue(vocabulary.FFloatingObjectCssRelativeFromHorizontalTable, width.FFrom, "margin"),
                         width.FWidth / 100}));
  }
  if (AProperties.GetUseRelativeHeight()) {
    const TdxFloatingObjectRelativeHeight height = AProperties.GetRelativeHeight();
    append(height.FFrom == TdxFloatingObjectRelativeFromVertical::Page
               ? Format(u"mso-height-percent:%d", {height.FHeight / 100})
               : Format(u"mso-height-relative:%s;mso-height-percent:%d",
                        {WordMLValue(vocabulary.FFloatingObjectCssRelativeFromVerticalTable, height.FFrom, "margin"),
                         height.FHeight / 100}));
  }
  if (AProperties.GetUsePercentOffset()) {
    // Zero offsets are left out. Dividing by 100.0 keeps the fraction, unlike the sizes above:
    // 12345 is written as 123.45.
    if (AProperties.GetPercentOffsetX() != 0)
      append(Format(u"mso-left-percent:%g", {AProperties.GetPercentOffsetX() / 100.0}, InvariantNumbers));
    if (AProperties.GetPercentOffsetY() != 0)
      append(Format(u"mso-top-percent:%g", {AProperties.GetPercentOffsetY() / 100.0}, InvariantNumbers));
  }
  if (ATextBoxContent) {
    const TdxTextBoxProperties& textBox = ATextBoxContent->TextBoxProperties();
    if (textBox.GetUseWrapText()) append(textBox.GetWrapText() ? u"mso-wrap-style:square" : u"mso-wrap-style:none");
    if (textBox.GetUseVerticalAlignment())
      append(u"v-text-anchor:" + GetVerticalAlignment(textBox.GetVerticalAlignment()));
  }
  // Depends on the shape alone, so a rotated picture gets its angle as well as a rotated text box.
  if (AShape && AShape->GetUseRotation()) {
    // A degree is 60000 units here: 5400000 is written as rotation:90, while 2730000, which is
    // 45.5 degrees, takes the fd branch because whole degrees would lose the half.
    const int32_t rotation = AShape->GetRotation();
    // Whole degrees read back exactly; anything finer goes in fixed degrees.
    append(rotation % 60000 == 0 ? u"rotation:" + IntToStr(units.ModelUnitsToDegree(rotation))
                                 : u"rotation:" + IntToStr(units.ModelUnitsToFD(rotation)) + u"fd");
  }
  return style;
}

// None is settled before the table is asked. "absolute" tells the reader to place the object by
// the margin-left offset in the same style, where a named alignment would take its place.
TdxString TdxWordProcessingMLBaseExporter::GetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment AValue) {
  if (AValue == TzaDiveDizuShapeHorizontalAlignment::None) return u"absolute";
  return WordMLValue(Vocabulary().FFloatingObjectHorizontalPositionAlignmentTable, AValue, "absolute");
}

TdxString TdxWordProcessingMLBaseExporter::GetVerticalPositionAlignment(TzaDiveDizuShapeVerticalAlignment AValue) {
  if (AValue == TzaDiveDizuShapeVerticalAlignment::None) return u"absolute";
  return WordMLValue(Vocabulary().FFloatingObjectVerticalPositionAlignmentTable, AValue, "absolute");
}

TdxString TdxWordProcessingMLBaseExporter::GetHorizontalPositionType(
    TzaDiveDizuShapeRelativeHorizontalPosition AValue) {
  // Takes the Open XML spelling, unlike the alignment above, and from a table obtained through a
  // method rather than the vocabulary. An unlisted position counts from the page.
  TdxWordProcessingMLValue value{std::string_view()};
  return Utf8ToUtf16(GetHorizontalPositionTypeAttributeTable().TryGetValue(AValue, value) ? value.FOpenXmlValue
                                                                                          : "page");
}

// Works like the horizontal lookup, but an unlisted position falls back to the margin, not the
// page.
TdxString TdxWordProcessingMLBaseExporter::GetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition AValue) {
  TdxWordProcessingMLValue value{std::string_view()};
  return Utf8ToUtf16(GetVerticalPositionTypeAttributeTable().TryGetValue(AValue, value) ? value.FOpenXmlValue
                                                                                        : "margin");
}

TdxString TdxWordProcessingMLBaseExporter::GetVerticalAlignment(TdxVerticalAlignment AValue) {
  const TdxString value = WordMLValue(Vocabulary().FTextBoxVerticalAlignmentTable, AValue, "top");
  // v-text-anchor has no justified setting, so a value spelled "just" is written as top, the same
  // as one the table lacks.
  return value == u"just" ? u"top" : value;
}
