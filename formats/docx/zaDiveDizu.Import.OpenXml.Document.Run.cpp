/*
 * Turns the children of w:r into text and marks at the importer's input position. The run's table
 * picks a destination per child element, and the leaf destinations act when their element opens
 * or, for text, when its characters arrive. What ties them together is the character formatting
 * held by the position: creating a run resets it, w:rPr fills it, and each insertion after that
 * goes in with it. The properties therefore have to be read before the content they format, and a
 * leaf that changes the formatting has to put it back.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Fields.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Notes.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.RunProperties.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Vml.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.Number.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <optional>

namespace {

// The line break inside a paragraph, as the text holds it. Line ends in w:t, a w:cr by default and
// a w:br of no known type all become this character.
constexpr char16_t LineBreak = u'\u000B';

TdxDestinationPtr OnRun(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return AImporter.CreateRunDestination();
}

// The destination gets the position's own formatting by reference, not a copy, so each property it
// reads counts at once for the text inserted next. The reset comes first so that the properties
// start from a clean state.
TdxDestinationPtr OnRunProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  TdxCharacterFormattingBase& formatting = AImporter.GetPosition().CharacterFormatting();
  AImporter.GetDocumentModel().ResetCharacterFormatting(formatting);
  return std::make_shared<TdxRunPropertiesDestination>(AImporter, formatting);
}

// The hyphen needs no reading of its own, so it is inserted here and no destination is returned.
// It goes in as a plain hyphen, as U+001E does in NormalizeText.
TdxDestinationPtr OnNoBreakHyphen(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  AImporter.GetPieceTable()->InsertTextCore(AImporter.GetPosition(), u"-", false);
  return nullptr;
}

// "char" of w:sym: four hexadecimal digits or fewer. Control characters would stand
// for marks the text has its own runs for, and half a surrogate pair is no character:
// neither is inserted.
std::optional<char16_t> SymbolCharacter(std::string_view AValue) {
  using S = TdxNumberStyle;
  int32_t code = 0;
  // The range is tested on the 32-bit number, before the cast below could cut it to 16 bits.
  // "F0B7" gives U+F0B7; "0009" is under 0x20 and "D83D" is a surrogate half, so both give
  // nothing. A negative number fails the first comparison too.
  if (AValue.empty() || !TdxNumber::TryParse(Utf8ToUtf16(AValue), TdxNumberStyles{S::AllowHexSpecifier}, code) ||
      code < 0x20 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF))
    return std::nullopt;
  return static_cast<char16_t>(code);
}

}  // namespace

// ---- w:r ----

TdxRunDestination::TdxRunDestination(TdxWordProcessingMLBaseImporter& AImporter) : TdxElementDestination(AImporter) {
  // Done on construction, before any child is read, so nothing set by the previous run reaches
  // this one, even when this run has no w:rPr.
  AImporter.ResetPositionCharacterProperties();
}

// Returned by value, so a derived class can add to it or change it before storing its own table.
// The instructions of a field (instrText) are read by the same destination as w:t and enter the
// piece table as text.
TdxElementHandlerTable TdxRunDestination::FillElementHandlerTable() {
  return {{"r", OnRun},
          {"rPr", OnRunProperties},
          {"t", CreateDestination<TdxTextDestination>},
          {"noBreakHyphen", OnNoBreakHyphen},
          {"cr", CreateDestination<TdxCarriageReturnDestination>},
          {"br", CreateDestination<TdxRunBreakDestination>},
          {"tab", CreateDestination<TdxRunTabDestination>},
          // A tab to a place of the margins (the header's centre and right): the paragraph's
          // own tab stops, which headers have there, place it.
          {"ptab", CreateDestination<TdxRunTabDestination>},
          // Comments are not imported.
          {"commentReference", CreateDestination<TdxEmptyDestination>},
          {"separator", CreateDestination<TdxSeparatorDestination>},
          {"sym", CreateDestination<TdxSymbolDestination>},
          {"ruby", CreateDestination<TdxRubyDestination>},
          {"drawing", CreateDestination<TdxDrawingDestination>},
          {"fldChar", CreateDestination<TdxFieldCharDestination>},
          {"instrText", CreateDestination<TdxTextDestination>},
          {"pict", CreateDestination<TdxInlinePictureDestination>},
          {"object", CreateDestination<TdxInlineObjectDestination>},
          {"footnoteReference", CreateDestination<TdxFootNoteReferenceDestination>},
          {"endnoteReference", CreateDestination<TdxEndNoteReferenceDestination>},
          {"footnoteRef", TdxOpenXmlFootNoteDestinationBase::OnFootNoteReferenceElement},
          {"endnoteRef", TdxOpenXmlFootNoteDestinationBase::OnEndNoteReferenceElement}};
}

const TdxElementHandlerTable& TdxRunDestination::GetElementHandlerTable() const {
  // Built on the first call and then shared by every run, so a handler may not hold on to one
  // destination; it finds its context through the importer passed to it.
  static const TdxElementHandlerTable table = FillElementHandlerTable();
  return table;
}

bool TdxRunDestination::IsChoiceNamespaceSupported(std::string_view ARequiresNamespaceUri) const {
  // Shapes, and pictures by name.
  return TdxParagraphDestination::IsShapeNamespace(ARequiresNamespaceUri) ||
         AsciiSameText(Utf8ToUtf16(ARequiresNamespaceUri), u"pic");
}

// ---- w:ruby ----

const TdxElementHandlerTable& TdxRubyDestination::GetElementHandlerTable() const {
  // One class serves both levels: rubyBase opens a second instance of it, and the runs are found
  // there. They are made by OnRun, so each starts with fresh formatting like a run of the
  // paragraph.
  static const TdxElementHandlerTable table = {{"rubyBase", CreateDestination<TdxRubyDestination>}, {"r", OnRun}};
  return table;
}

// ---- text ----

void TdxRunContentDestination::InsertText(const std::u16string& AText) const {
  // The one way for the leaves to add characters. The text takes the formatting that the position
  // has at this moment, which TdxSymbolDestination relies on.
  GetPieceTable().InsertTextCore(GetImporter().GetPosition(), AText, false);
}

bool TdxTextDestination::ProcessText(TdxXmlReader& AReader) {
  const std::u16string text = NormalizeText(Utf8ToUtf16(AReader.Value()), AReader.IsSpacePreserved());
  // Text that was only spaces and line ends is empty after trimming and must not add a run.
  if (!text.empty()) InsertText(text);
  return true;
}

std::u16string TdxTextDestination::NormalizeText(std::u16string AText, bool APreserveSpace) {
  if (!APreserveSpace) {
    // A tab is no edge character: a leading tab is not trimmed but becomes a space below. "\n a\tb
    // \n" ends up as "a b".
    const auto edge = [](char16_t ch) { return ch == u' ' || ch == u'\r' || ch == u'\n'; };
    const auto first = std::find_if_not(AText.begin(), AText.end(), edge);
    // The backward search stops at first, not at the start of the text. For text of blanks only,
    // both iterators then meet at the end and the result is empty.
    const auto last = std::find_if_not(AText.rbegin(), std::make_reverse_iterator(first), edge).base();
    AText = std::u16string(first, last);
    std::replace_if(AText.begin(), AText.end(), [](char16_t ch) { return ch == u'\t' || ch == u'\n'; }, u' ');
  }
  // Most text has none of the characters that change.
  if (AText.find_first_of(u"\r\n\u001E\u001F") == std::u16string::npos) return AText;
  std::u16string result;
  result.reserve(AText.size());
  // No character yields more than one, so the reserved size is enough.
  for (size_t i = 0; i < AText.size(); ++i) {
    const char16_t ch = AText[i];
    if (ch == u'\r' || ch == u'\n') {
      // CR LF and LF CR are one line end.
      const char16_t pair = ch == u'\r' ? u'\n' : u'\r';
      // Only the opposite character completes a pair: "\r\n" is one break, while "\n\n" is two.
      if (i + 1 < AText.size() && AText[i + 1] == pair) ++i;
      result += LineBreak;
    } else if (ch == u'\u001E') {
      result += u'-';
    } else if (ch != u'\u001F') {
      result += ch;
    }
  }
  return result;
}

// ---- run content ----

void TdxCarriageReturnDestination::ProcessElementOpen(TdxXmlReader&) {
  // The import options decide what a w:cr becomes. A paragraph mark is not a character, so that
  // case calls the piece table itself instead of InsertText.
  switch (GetImporter().GetOptions().LineBreakSubstitute()) {
    case TdxLineBreakSubstitute::Paragraph:
      GetPieceTable().InsertParagraphCore(GetImporter().GetPosition());
      return;
    case TdxLineBreakSubstitute::Space: InsertText(u" "); return;
    default: InsertText(std::u16string(1, LineBreak)); return;
  }
}

void TdxRunBreakDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const std::string type = GetImporter().ReadAttribute(AReader, "type");
  // Stays in force when no row of the table has the type that was read.
  char16_t character = LineBreak;
  // Each row has two spellings of its type, one for each format, and either may match, so one
  // reader serves both importers.
  for (const auto& [ch, value] : GetImporter().Vocabulary().FRunBreaksTable)
    if (value.FOpenXmlValue == type || value.FWordMLValue == type) character = ch;
  InsertText(std::u16string(1, character));
}

void TdxRunTabDestination::ProcessElementOpen(TdxXmlReader&) {
  // Where the document's capabilities rule out tabs, a space still keeps the words on either side
  // apart.
  InsertText(GetDocumentModel().GetDocumentCapabilities()->TabSymbolAllowed() ? u"\t" : u" ");
}

void TdxSymbolDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string font(TdxDestinationAndXmlBasedImporter::TrimBlanks(importer.ReadAttribute(AReader, "font")));
  const std::optional<char16_t> character =
      SymbolCharacter(TdxDestinationAndXmlBasedImporter::TrimBlanks(importer.ReadAttribute(AReader, "char")));
  // Without both a font and a usable character nothing is inserted, and the run's formatting has
  // not been touched yet.
  if (font.empty() || !character) return;
  using U = TzaDiveDizuUsedCharacterFormattingOption;
  TdxCharacterFormattingBase& formatting = importer.GetPosition().CharacterFormatting();
  // Both values are taken before SetFontName overwrites them. The flag tells a font the run set
  // itself from one that only shows through.
  const bool hadFontName = formatting.Options().GetValue(U::UseFontName);
  const TdxString fontName = formatting.Info().GetFontName();
  formatting.SetFontName(Utf8ToUtf16(font));
  InsertText(std::u16string(1, *character));
  // The symbol's font must not reach the text after it. With the flag cleared, a run that named no
  // font goes back to having none of its own; a run that did name one gets it back on the next
  // line.
  formatting.ResetUse(TdxUsedCharacterFormattingOptions{U::UseFontName});
  if (hadFontName) formatting.SetFontName(fontName);
}

// The separator is a run of its own kind in the piece table, not a character, so InsertText has no
// part in it.
void TdxSeparatorDestination::ProcessElementOpen(TdxXmlReader&) {
  GetPieceTable().InsertSeparatorTextRunCore(GetImporter().GetPosition());
}
