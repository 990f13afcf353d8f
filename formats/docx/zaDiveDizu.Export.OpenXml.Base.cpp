/*
 * Builds XML parts in memory, hands them to the package, and gives the body writer its value
 * conversions and element primitives. A part is produced by running a callback against a fresh
 * writer over a memory stream; its bytes then go to the package, which has to exist by then.
 * Converters look model values up in the vocabulary and fall back to a fixed word for those it
 * lacks. The primitives write through the shared FDocumentContentWriter, which must be set before
 * the first of them is called, and leave their output wherever that writer currently stands.
 * Starts and ends must therefore pair up, and attributes must come before content.
 */
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.XmlWriter.h"
#include "platform/Platform.Zip.h"

#include <cstdio>

// ---- XML parts ----

TdxXmlWriterSettings TdxXmlBasedDocumentModelExporter::CreateXmlWriterSettings() const {
  TdxXmlWriterSettings settings;
  // Indenting would put white space between the tags that is not part of the document.
  settings.Indent = false;
  // XML 1.0 cannot hold control characters such as U+0001, which text from a model may contain.
  settings.CheckCharacters = true;
  settings.WriteDeclaration = true;
  return settings;
}

// The caller owns the returned stream. If AAction throws, the stream is freed on the way out and
// no half-written part is returned.
std::unique_ptr<TdxMemoryStream> TdxXmlBasedDocumentModelExporter::CreateXmlContent(const TXmlContentAction& AAction) {
  auto stream = std::make_unique<TdxMemoryStream>();
  TdxXmlWriter writer(*stream, CreateXmlWriterSettings());
  // This hook sees the writer before AAction does, so whatever it sets up is in place for the
  // first element.
  BeforeCreateXmlContent(writer);
  AAction(writer);
  // Anything the writer still buffers has to reach the stream before the caller reads it. The
  // stream lives on the heap, so returning its pointer does not move it from under the writer.
  writer.Flush();
  return stream;
}

std::unique_ptr<TdxMemoryStream> TdxXmlBasedDocumentModelExporter::CreateCompressedXmlContent(
    const TXmlContentAction& AAction) {
  // The package deflates every entry as it is added.
  if (!GetPackage()) TzaDiveDizuExceptions::ThrowInternalException();
  // The result is plain XML in spite of the name. What this adds to CreateXmlContent is the check
  // that a package exists before any work is done.
  return CreateXmlContent(AAction);
}

std::unique_ptr<TdxMemoryStream> TdxXmlBasedDocumentModelExporter::CreateCompressedXmlContent(
    const TXmlContentAction& AAction, std::string_view) {
  // The second string is ignored; both overloads give the same content.
  return CreateCompressedXmlContent(AAction);
}

void TdxXmlBasedDocumentModelExporter::AddPackageContent(std::u16string_view AFileName,
                                                         std::unique_ptr<TdxMemoryStream> AContent) {
  // Consumes the stream: the pointer must not be null, and the stream is gone when the call
  // returns.
  AddPackageContent(AFileName, AContent->TakeData());
}

void TdxXmlBasedDocumentModelExporter::AddPackageContent(std::u16string_view AFileName, std::vector<uint8_t> AContent) {
  // The stream, compressed and image variants all end in this overload, so this one check covers
  // them too.
  if (!GetPackage()) TzaDiveDizuExceptions::ThrowInternalException();
  // Part names are ASCII: the writer makes every one of them.
  GetPackage()->Add(Utf16ToUtf8(AFileName), std::move(AContent));
}

void TdxXmlBasedDocumentModelExporter::AddCompressedPackageContent(std::u16string_view AFileName,
                                                                   std::unique_ptr<TdxMemoryStream> AContent) {
  // Same path as ordinary content, because CreateCompressedXmlContent hands out plain bytes that
  // still need the package's deflate.
  AddPackageContent(AFileName, std::move(AContent));
}

void TdxXmlBasedDocumentModelExporter::AddPackageImage(std::u16string_view AFileName, TdxOfficeImage& AImage) {
  AddPackageContent(AFileName, GetImageBytes(AImage));
}

TdxString TdxXmlBasedDocumentModelExporter::GetImageExtension(TdxOfficeImage& AImage) {
  // Asks for the raw format, as GetImageBytes does, so that a picture's name and its data are
  // based on the same format. A format without an extension is named png.
  const TdxString extension = TdxOfficeImage::GetExtension(AImage.GetRawFormat());
  return extension.empty() ? TdxString(u"png") : extension;
}

std::unique_ptr<TdxMemoryStream> TdxXmlBasedDocumentModelExporter::GetImageBytesStream(TdxOfficeImage& AImage) {
  return AImage.GetImageBytesStreamSafe(AImage.GetRawFormat());
}

std::vector<uint8_t> TdxXmlBasedDocumentModelExporter::GetImageBytes(TdxOfficeImage& AImage) {
  // Serves both outputs: the package's image entries and the base64 text of binData.
  return AImage.GetImageBytesSafe(AImage.GetRawFormat());
}

// ---- the body writer ----

TdxWordProcessingMLBaseExporter::TdxWordProcessingMLBaseExporter(TdxDocumentModel* ADocumentModel,
                                                                 std::shared_ptr<IdxExporterOptions> AOptions)
    : TdxXmlBasedDocumentModelExporter(ADocumentModel, AOptions),
      FOptions(std::dynamic_pointer_cast<TdxDocumentExporterOptions>(AOptions)) {}

TdxWordProcessingMLBaseExporter::~TdxWordProcessingMLBaseExporter() = default;

int32_t TdxWordProcessingMLBaseExporter::ModelUnitsToTwips(int32_t AValue) const {
  return GetUnitConverter().ModelUnitsToTwips(AValue);
}

// ---- values ----

std::string TdxWordProcessingMLBaseExporter::ConvertColorToString(TdxAlphaColor AColor) {
  // A fully transparent or empty colour has no RGB worth writing, so the reader is left to choose.
  // For the rest the alpha is dropped: red 255, green 128, blue 0 gives FF8000.
  if (TdxAlphaColors::IsTransparentOrEmpty(AColor)) return "auto";
  // Six digits and the terminator take seven of the eight characters, provided each channel stays
  // within 0 to 255.
  char text[8];
  std::snprintf(text, sizeof text, "%.2X%.2X%.2X", TdxAlphaColors::Red(AColor), TdxAlphaColors::Green(AColor),
                TdxAlphaColors::Blue(AColor));
  return text;
}

std::string TdxWordProcessingMLBaseExporter::ConvertToHexBinary(uint32_t AValue) {
  // Padded to eight digits, so 0x1A2B becomes 00001A2B; with the terminator that is nine of the
  // twelve characters.
  char text[12];
  std::snprintf(text, sizeof text, "%.8X", AValue);
  return text;
}

std::string TdxWordProcessingMLBaseExporter::ConvertMLValue(const TdxCharMLDictionary& ATable, char16_t AKey,
                                                            std::string_view AFallback) {
  const auto found = ATable.find(AKey);
  // A found entry still passes through GetWordProcessingMLValue, but the fallback is returned as
  // it stands, so it must already be in the form the output needs.
  return found != ATable.end() ? GetWordProcessingMLValue(found->second) : std::string(AFallback);
}

std::string TdxWordProcessingMLBaseExporter::GetWordProcessingMLValue(std::string_view AOpenXmlValue) {
  // Wrapping the text lets the overload for TdxWordProcessingMLValue settle the final spelling for
  // plain strings as well.
  return GetWordProcessingMLValue(TdxWordProcessingMLValue(AOpenXmlValue));
}

// Each use defines one converter from method name, key type, vocabulary table and fallback. The
// fallback is what a model value missing from the table turns into: an unlisted tab leader becomes
// "none", an unlisted width unit "dxa".
#define ZADIVEDIZU_CONVERT(AName, AType, ATable, AFallback)                          \
  std::string TdxWordProcessingMLBaseExporter::AName(AType AValue) {                 \
    return ConvertMLValue(Vocabulary().ATable, AValue, AFallback);                   \
  }
ZADIVEDIZU_CONVERT(ConvertAlignment, TzaDiveDizuParagraphAlignment, FParagraphAlignmentTable, "left")
ZADIVEDIZU_CONVERT(ConvertBorderLineStyle, TdxBorderLineStyle, FBorderLineStyleTable, "none")
ZADIVEDIZU_CONVERT(ConvertChapterSeparator, char16_t, FChapterSeparatorsTable, "period")
ZADIVEDIZU_CONVERT(ConvertConditionalStyleType, TzaDiveDizuConditionalTableStyleFormattingType,
                   FConditionalTableStyleFormattingTypesTable, "wholeTable")
ZADIVEDIZU_CONVERT(ConvertFootNotePlacement, TdxFootNotePosition, FFootNotePlacementTable, "pageBottom")
ZADIVEDIZU_CONVERT(ConvertHeightUnitType, TdxHeightUnitType, FHeightUnitTypeTable, "auto")
ZADIVEDIZU_CONVERT(ConvertHorizontalAlignMode, TdxHorizontalAlignMode, FHorizontalAlignModeTable, "left")
ZADIVEDIZU_CONVERT(ConvertHorizontalAnchorTypes, TdxHorizontalAnchorTypes, FHorizontalAnchorTypesTable, "text")
ZADIVEDIZU_CONVERT(ConvertLineNumberingRestartType, TzaDiveDizuLineNumberingRestart, FLineNumberingRestartTable,
                   "newPage")
ZADIVEDIZU_CONVERT(ConvertLineSpacing, TzaDiveDizuParagraphLineSpacing, FLineSpacingTable, "auto")
ZADIVEDIZU_CONVERT(ConvertListNumberAlignment, TdxListNumberAlignment, FListNumberAlignmentTable, "left")
ZADIVEDIZU_CONVERT(ConvertMergingState, TdxMergingState, FMergingStateTable, "restart")
ZADIVEDIZU_CONVERT(ConvertNumberFormat, TzaDiveDizuNumberingFormat, FPageNumberingFormatTable, "decimal")
ZADIVEDIZU_CONVERT(ConvertNumberingListType, TzaDiveDizuNumberingType, FNumberingListTypeTable, "hybridMultilevel")
ZADIVEDIZU_CONVERT(ConvertNumberingSeparator, char16_t, FListNumberSeparatorTable, "nothing")
ZADIVEDIZU_CONVERT(ConvertSectionStartType, TzaDiveDizuSectionStartType, FSectionStartTypeTable, "nextPage")
ZADIVEDIZU_CONVERT(ConvertShadingPattern, TdxShadingPattern, FShadingPatternTable, "clear")
ZADIVEDIZU_CONVERT(ConvertTabAlignment, TzaDiveDizuTabAlignmentType, FTabAlignmentTable, "left")
ZADIVEDIZU_CONVERT(ConvertTabLeader, TzaDiveDizuTabLeaderType, FTabLeaderTable, "none")
ZADIVEDIZU_CONVERT(ConvertTableLayoutType, TzaDiveDizuTableLayoutType, FTableLayoutTypeTable, "autofit")
ZADIVEDIZU_CONVERT(ConvertTextDirection, TdxTextDirection, FTextDirectionTable, "lrTb")
ZADIVEDIZU_CONVERT(ConvertUnderlineType, TzaDiveDizuUnderlineType, FUnderlineTable, "single")
ZADIVEDIZU_CONVERT(ConvertVerticalAlignment, TdxVerticalAlignment, FVerticalAlignmentTable, "top")
ZADIVEDIZU_CONVERT(ConvertVerticalAlignMode, TdxVerticalAlignMode, FVerticalAlignModeTable, "bottom")
ZADIVEDIZU_CONVERT(ConvertVerticalAnchorTypes, TdxVerticalAnchorTypes, FVerticalAnchorTypesTable, "margin")
ZADIVEDIZU_CONVERT(ConvertWidthUnitTypes, TdxWidthUnitType, FWidthUnitTypesTable, "dxa")
#undef ZADIVEDIZU_CONVERT

std::string TdxWordProcessingMLBaseExporter::ConvertTableRowAlignment(TzaDiveDizuTableRowAlignment AValue) {
  // Both has no form of its own in a row's or table's alignment.
  if (AValue == TzaDiveDizuTableRowAlignment::Both) AValue = TzaDiveDizuTableRowAlignment::Center;
  // A row with Both is therefore looked up as Center; an alignment the table lacks gives left.
  return ConvertMLValue(Vocabulary().FTableRowAlignmentTable, AValue, "left");
}

std::string TdxWordProcessingMLBaseExporter::ConvertScript(TdxCharacterFormattingScript AValue) {
  // Spelled out here without the vocabulary. Anything but the two shifted scripts counts as
  // baseline, which also cancels a shift inherited from a style.
  switch (AValue) {
    case TdxCharacterFormattingScript::Subscript: return "subscript";
    case TdxCharacterFormattingScript::Superscript: return "superscript";
    default: return "baseline";
  }
}

// The counter advances before use: from 0 the first id is image1. Embedded pictures draw their
// names from it too, so the numbers are shared and a dropped id leaves a gap.
std::string TdxWordProcessingMLBaseExporter::GenerateImageId() { return "image" + std::to_string(++FImageCounter); }

std::string TdxWordProcessingMLBaseExporter::GenerateImageRelationId(std::string_view AImageId) {
  // Depends on the id alone, so it can be called again for the same picture: image1 gives
  // Relimage1 each time.
  return "Rel" + std::string(AImageId);
}

// ---- primitives ----

void TdxWordProcessingMLBaseExporter::WriteWpStartElement(std::string_view ATag) {
  // Opens an element and leaves it open; the caller owes a matching WriteWpEndElement.
  // WriteWpElement does both and also copes with exceptions.
  FDocumentContentWriter->WriteStartElement(GetWordProcessingPrefix(), ATag, GetWordProcessingNamespace());
}

void TdxWordProcessingMLBaseExporter::WriteWpEndElement() { FDocumentContentWriter->WriteEndElement(); }

void TdxWordProcessingMLBaseExporter::WriteWpEmptyElement(std::string_view ATag) {
  WriteWpStartElement(ATag);
  WriteWpEndElement();
}

// Valid only between a start tag and its first content, as the attribute goes to the element
// opened last.
void TdxWordProcessingMLBaseExporter::WriteWpStringAttr(std::string_view AName, std::string_view AValue) {
  FDocumentContentWriter->WriteAttributeString(GetWordProcessingPrefix(), AName, GetWordProcessingNamespace(), AValue);
}

void TdxWordProcessingMLBaseExporter::WriteWpStringAttr(std::string_view AName, std::u16string_view AValue) {
  FDocumentContentWriter->WriteAttributeString(GetWordProcessingPrefix(), AName, GetWordProcessingNamespace(), AValue);
}

void TdxWordProcessingMLBaseExporter::WriteWpIntAttr(std::string_view AName, int64_t AValue) {
  WriteWpStringAttr(AName, std::to_string(AValue));
}

void TdxWordProcessingMLBaseExporter::WriteWpBoolAttr(std::string_view AName, bool AValue) {
  WriteWpStringAttr(AName, ConvertBoolToString(AValue));
}

// Writes a complete child element whose only attribute is val, the usual shape of a
// WordprocessingML property: the tag sz with 24 gives an sz element with val 24.
void TdxWordProcessingMLBaseExporter::WriteWpStringValue(std::string_view ATag, std::string_view AValue) {
  WriteWpStartElement(ATag);
  WriteWpStringAttr("val", AValue);
  WriteWpEndElement();
}

void TdxWordProcessingMLBaseExporter::WriteWpStringValue(std::string_view ATag, std::u16string_view AValue) {
  WriteWpStartElement(ATag);
  WriteWpStringAttr("val", AValue);
  WriteWpEndElement();
}

void TdxWordProcessingMLBaseExporter::WriteWpIntValue(std::string_view ATag, int64_t AValue) {
  WriteWpStringValue(ATag, std::to_string(AValue));
}

void TdxWordProcessingMLBaseExporter::WriteWpBoolValue(std::string_view ATag, bool AValue) {
  WriteWpStringValue(ATag, ConvertBoolToString(AValue));
}

// False writes nothing, so the reader keeps whatever a style or default says. Use
// WriteWpEmptyOrFalseValue where false has to override an inherited true.
void TdxWordProcessingMLBaseExporter::WriteWpBoolValueAsTag(std::string_view ATag, bool AValue) {
  if (AValue) WriteWpEmptyElement(ATag);
}

// Both states are written: true as the bare tag, which means on, and false as an explicit val that
// switches an inherited setting off.
void TdxWordProcessingMLBaseExporter::WriteWpEmptyOrFalseValue(std::string_view ATag, bool AValue) {
  if (AValue)
    WriteWpEmptyElement(ATag);
  else
    WriteWpBoolValue(ATag, false);
}

void TdxWordProcessingMLBaseExporter::WriteStringValue(std::string_view APrefix, std::string_view ATag,
                                                       std::string_view AValue) {
  // Only the prefix is the caller's choice; element and val attribute still belong to the word
  // processing namespace. The three-argument form writes an element, while the two-argument forms
  // below write an attribute.
  const std::string ns = GetWordProcessingNamespace();
  FDocumentContentWriter->WriteStartElement(APrefix, ATag, ns);
  FDocumentContentWriter->WriteAttributeString(APrefix, "val", ns, AValue);
  FDocumentContentWriter->WriteEndElement();
}

void TdxWordProcessingMLBaseExporter::WriteStringAttr(std::string_view APrefix, std::string_view AName,
                                                      std::string_view AValue, std::string_view ANamespace) {
  // The caller supplies the namespace that belongs to the prefix, for attributes outside the word
  // processing vocabulary.
  FDocumentContentWriter->WriteAttributeString(APrefix, AName, ANamespace, AValue);
}

// Has no prefix and no namespace, which is how VML expects attributes such as src, style and path.
void TdxWordProcessingMLBaseExporter::WriteStringValue(std::string_view AName, std::string_view AValue) {
  FDocumentContentWriter->WriteAttributeString(AName, AValue);
}

void TdxWordProcessingMLBaseExporter::WriteStringValue(std::string_view AName, std::u16string_view AValue) {
  FDocumentContentWriter->WriteAttributeString(AName, AValue);
}

void TdxWordProcessingMLBaseExporter::WriteIntValue(std::string_view AName, int64_t AValue) {
  WriteStringValue(AName, std::to_string(AValue));
}

void TdxWordProcessingMLBaseExporter::WriteBoolValue(std::string_view AName, bool AValue) {
  WriteStringValue(AName, ConvertBoolToString(AValue));
}

// AContent runs before the call returns, so lambdas may capture locals by reference. On success it
// must have closed whatever it opened, because only one end tag is written for it.
void TdxWordProcessingMLBaseExporter::WriteWpElement(std::string_view ATag, const std::function<void()>& AContent) {
  WriteWpStartElement(ATag);
  // Taken after the start tag, so it counts this element. If that makes it 4 and the content fails
  // at depth 6, the loop below closes 6, 5 and 4 and stops at 3, where the caller's own elements
  // begin.
  const int depth = FDocumentContentWriter->Depth();
  try {
    AContent();
  } catch (...) {
    // The writer stays balanced while the failure passes; the part is discarded anyway.
    try {
      while (FDocumentContentWriter->Depth() >= depth) FDocumentContentWriter->WriteEndElement();
    } catch (...) {
    }
    // Passes on the failure from AContent. One raised while closing the elements is swallowed by
    // the inner handler, so it cannot replace the original cause.
    throw;
  }
  WriteWpEndElement();
}
