#include "formats/rtf/zaDiveDizu.Export.Rtf.Properties.h"

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <array>
#include <span>
#include <utility>

namespace {

// A paragraph's own "no list", against a numbered style.
constexpr int32_t NoNumberingListIndex = -2;

using CO = TzaDiveDizuUsedCharacterFormattingOption;
using Border = TdxBorderLineStyle;

// By underline type; the empty entries and types beyond the table write "\ul".
constexpr std::array<std::u16string_view, 18> UnderlineKeywords = {
    u"", u"\\ul", u"\\uld", u"\\uldash", u"\\uldashd", u"\\uldashdd", u"\\uldb", u"\\ulhwave", u"\\ulldash",
    u"\\ulth", u"\\ulthd", u"\\ulthdash", u"\\ulthdashd", u"\\ulthdashdd", u"\\ulthldash", u"\\ululdbwave",
    u"\\ulwave", u""};

// By line style 0..26; Thick has no keyword of its own and is written as single.
constexpr std::array<std::u16string_view, 27> BorderLineStyles = {
    u"\\brdrnil",      u"\\brdrnone",      u"\\brdrs",        u"\\brdrs",        u"\\brdrdb",
    u"\\brdrdot",      u"\\brdrdash",      u"\\brdrdashd",    u"\\brdrdashdd",   u"\\brdrtriple",
    u"\\brdrthtnsg",   u"\\brdrtnthsg",    u"\\brdrtnthtnsg", u"\\brdrthtnmg",   u"\\brdrtnthmg",
    u"\\brdrtnthtnmg", u"\\brdrthtnlg",    u"\\brdrtnthlg",   u"\\brdrtnthtnlg", u"\\brdrwavy",
    u"\\brdrwavydb",   u"\\brdrdashsm",    u"\\brdrdashdotstr", u"\\brdremboss", u"\\brdrengrave",
    u"\\brdroutset",   u"\\brdrinset"};

// The art numbers that do not follow "style = number + 26".
constexpr std::array<std::pair<int32_t, Border>, 11> ArtBorderExceptions = {{
    {90, Border::MapPins}, {91, Border::MapleLeaf}, {92, Border::MapleMuffins}, {109, Border::PeopleWaving},
    {110, Border::PeopleHats}, {114, Border::PushPinNote2}, {115, Border::PushPinNote1}, {134, Border::StarsTop},
    {135, Border::Stars3d}, {136, Border::StarsBlack}, {137, Border::StarsShadowed},
}};

constexpr TdxAlphaColor DefaultBorderColor = TdxAlphaColors::Black;

constexpr std::array<std::u16string_view, 4> Alignments = {u"\\ql", u"\\qr", u"\\qc", u"\\qj"};
constexpr std::array<std::u16string_view, 4> TabKinds = {u"", u"\\tqc", u"\\tqr", u"\\tqdec"};
constexpr std::array<std::u16string_view, 7> TabLeaders = {u"",      u"\\tldot", u"\\tlmdot", u"\\tlhyph",
                                                           u"\\tlul", u"\\tlth",  u"\\tleq"};
constexpr std::array<std::u16string_view, 3> FrameHorizontalTypes = {u"\\phpg", u"\\phcol", u"\\phmrg"};
constexpr std::array<std::u16string_view, 3> FrameVerticalTypes = {u"\\pvpg", u"\\pvpara", u"\\pvmrg"};
constexpr std::array<std::u16string_view, 6> FrameWrapTypes = {u"",        u"\\wraparound",  u"\\overlay",
                                                               u"\\nowrap", u"\\wrapthrough", u"\\wraptight"};
constexpr std::array<std::u16string_view, 6> FrameHorizontalAlignments = {u"",        u"\\posxl", u"\\posxc",
                                                                          u"\\posxr", u"\\posxi", u"\\posxo"};
constexpr std::array<std::u16string_view, 7> FrameVerticalAlignments = {
    u"", u"\\posyt", u"\\posyc", u"\\posyb", u"\\posyil", u"\\posyin", u"\\posyout"};

void WriteTableEntry(TdxRtfBuilder& ABuilder, std::span<const std::u16string_view> ATable, size_t AIndex) {
  if (AIndex < ATable.size() && !ATable[AIndex].empty()) ABuilder.WriteCommand(ATable[AIndex]);
}

}  // namespace

// ---- shared writers ----

static int32_t ArtBorderNumberOf(TdxBorderLineStyle AStyle);

int32_t TdxRtfPropertiesExporter::ToTwips(int32_t AModelUnits) const {
  return FDocumentModel.UnitConverter().ModelUnitsToTwips(AModelUnits);
}

void TdxRtfPropertiesExporter::WriteWidthUnit(const TdxWidthUnit& AWidth, std::u16string_view ATypeKeyword,
                                              bool AForceValue, std::u16string_view AValueKeyword) {
  const TdxWidthUnitType type = AWidth.GetType();
  if (type == TdxWidthUnitType::Nil) return;
  FRtfBuilder.WriteCommand(ATypeKeyword, static_cast<int32_t>(type));
  const int32_t value = type == TdxWidthUnitType::ModelUnits ? ToTwips(AWidth.GetValue()) : AWidth.GetValue();
  if (AForceValue || value != 0) FRtfBuilder.WriteCommand(AValueKeyword, value);
}

void TdxRtfPropertiesExporter::WriteWidthUnitInTwips(const TdxWidthUnit& AWidth, std::u16string_view ATypeKeyword,
                                                     std::u16string_view AValueKeyword) {
  if (AWidth.GetType() != TdxWidthUnitType::ModelUnits) return;
  FRtfBuilder.WriteCommand(ATypeKeyword, 3);
  if (AWidth.GetValue() != 0) FRtfBuilder.WriteCommand(AValueKeyword, ToTwips(AWidth.GetValue()));
}

bool TdxRtfPropertiesExporter::ShouldExportCellMargin(const TdxWidthUnit& AMargin) {
  return AMargin.GetType() != TdxWidthUnitType::Nil || AMargin.GetValue() != 0;
}

void TdxRtfPropertiesExporter::WriteBoolCommand(std::u16string_view AKeyword, bool AValue) {
  if (AValue)
    FRtfBuilder.WriteCommand(AKeyword);
  else
    FRtfBuilder.WriteCommand(AKeyword, 0);
}

static int32_t ArtBorderNumberOf(TdxBorderLineStyle AStyle) {
  for (const auto& [number, style] : ArtBorderExceptions)
    if (style == AStyle) return number;
  const int32_t number = static_cast<int32_t>(AStyle) - 26;
  // A number taken by an exception belongs to that style only.
  for (const auto& [taken, style] : ArtBorderExceptions)
    if (taken == number) return 0;
  return number;
}

void TdxRtfPropertiesExporter::WriteBorderStyle(TdxBorderLineStyle AStyle) {
  const auto index = static_cast<size_t>(AStyle);
  if (index < BorderLineStyles.size()) return FRtfBuilder.WriteCommand(BorderLineStyles[index]);
  if (AStyle > Border::ZigZagStitch) return;
  if (const int32_t number = ArtBorderNumberOf(AStyle); number > 0) FRtfBuilder.WriteCommand(u"\\brdrart", number);
}

void TdxRtfPropertiesExporter::WriteBorderWidth(int32_t AWidth) {
  const int32_t twips = ToTwips(AWidth);
  if (twips < 256) return FRtfBuilder.WriteCommand(u"\\brdrw", twips);
  FRtfBuilder.WriteCommand(u"\\brdrw", std::min(twips / 2, 255));
  FRtfBuilder.WriteCommand(u"\\brdrth");
}

void TdxRtfPropertiesExporter::WriteBorderProperties(const TdxBorderInfo& ABorder) {
  WriteBorderStyle(ABorder.GetStyle());
  if (ABorder.GetStyle() == Border::Nil) return;
  if (ABorder.GetWidth() != 0) WriteBorderWidth(ABorder.GetWidth());
  if (ABorder.GetOffset() != 0) FRtfBuilder.WriteCommand(u"\\brsp", ToTwips(ABorder.GetOffset()));
  if (ABorder.GetColor() != DefaultBorderColor && !TdxAlphaColors::IsTransparentOrEmpty(ABorder.GetColor()))
    FRtfBuilder.WriteCommand(u"\\brdrcf", FRtfExportHelper.GetColorIndex(ABorder.GetColor()));
  if (ABorder.GetFrame()) FRtfBuilder.WriteCommand(u"\\brdrframe");
  if (ABorder.GetShadow()) FRtfBuilder.WriteCommand(u"\\brdrsh");
}

// ---- character properties ----

void TdxRtfCharacterPropertiesExporter::ExportCharacterPropertiesCore(const TdxMergedCharacterProperties& AProperties,
                                                                      bool AFontSizeOnlyWhenSet,
                                                                      bool AFontNameOnlyWhenSet) {
  const TdxCharacterFormattingInfo& info = AProperties.Info();
  if (info.GetNoProof()) FRtfBuilder.WriteCommand(u"\\noproof");
  if (info.GetAllCaps()) FRtfBuilder.WriteCommand(u"\\caps");
  if (info.GetHidden()) FRtfBuilder.WriteCommand(u"\\v");
  if (info.GetFontBold()) FRtfBuilder.WriteCommand(u"\\b");
  if (info.GetFontItalic()) FRtfBuilder.WriteCommand(u"\\i");
  if (info.GetFontStrikeoutType() == TzaDiveDizuStrikeoutType::Single)
    FRtfBuilder.WriteCommand(u"\\strike");
  else if (info.GetFontStrikeoutType() != TzaDiveDizuStrikeoutType::None)
    FRtfBuilder.WriteCommand(u"\\striked1");
  if (info.GetScript() == TdxCharacterFormattingScript::Subscript)
    FRtfBuilder.WriteCommand(u"\\sub");
  else if (info.GetScript() != TdxCharacterFormattingScript::Normal)
    FRtfBuilder.WriteCommand(u"\\super");
  WriteFontUnderline(info);
  WriteSpacing(info.GetSpacing());
  if (!AFontNameOnlyWhenSet || AProperties.Options().GetValue(CO::UseFontName)) WriteFontName(info);
  if ((!AFontSizeOnlyWhenSet || AProperties.Options().GetValue(CO::UseDoubleFontSize)) &&
      info.GetDoubleFontSize() != 24)
    FRtfBuilder.WriteCommand(u"\\fs", info.GetDoubleFontSize());
}

void TdxRtfCharacterPropertiesExporter::WriteSwitchedOffAgainstStyles(const TdxCharacterFormattingInfo& AInfo,
                                                                      const TdxCharacterFormattingInfo& AStyled) {
  using Flag = bool (TdxCharacterFormattingInfo::*)() const;
  constexpr std::array<std::pair<Flag, std::u16string_view>, 4> Flags = {{
      {&TdxCharacterFormattingInfo::GetAllCaps, u"\\caps"},
      {&TdxCharacterFormattingInfo::GetHidden, u"\\v"},
      {&TdxCharacterFormattingInfo::GetFontBold, u"\\b"},
      {&TdxCharacterFormattingInfo::GetFontItalic, u"\\i"},
  }};
  for (const auto& [flag, keyword] : Flags)
    if ((AStyled.*flag)() && !(AInfo.*flag)()) FRtfBuilder.WriteCommand(keyword, 0);
  const TzaDiveDizuStrikeoutType strike = AStyled.GetFontStrikeoutType();
  if (strike != TzaDiveDizuStrikeoutType::None && AInfo.GetFontStrikeoutType() == TzaDiveDizuStrikeoutType::None)
    FRtfBuilder.WriteCommand(strike == TzaDiveDizuStrikeoutType::Single ? u"\\strike" : u"\\striked", 0);
  if (AStyled.GetFontUnderlineType() != TzaDiveDizuUnderlineType::None &&
      AInfo.GetFontUnderlineType() == TzaDiveDizuUnderlineType::None)
    FRtfBuilder.WriteCommand(u"\\ulnone");
  if (AStyled.GetScript() != TdxCharacterFormattingScript::Normal &&
      AInfo.GetScript() == TdxCharacterFormattingScript::Normal)
    FRtfBuilder.WriteCommand(u"\\nosupersub");
}

void TdxRtfCharacterPropertiesExporter::WriteFontUnderline(const TdxCharacterFormattingInfo& AInfo) {
  const TzaDiveDizuUnderlineType type = AInfo.GetFontUnderlineType();
  if (type == TzaDiveDizuUnderlineType::None) return;
  if (AInfo.GetUnderlineWordsOnly() && type == TzaDiveDizuUnderlineType::Single)
    return FRtfBuilder.WriteCommand(u"\\ulw");
  const auto index = static_cast<size_t>(type);
  FRtfBuilder.WriteCommand(index < UnderlineKeywords.size() && !UnderlineKeywords[index].empty()
                               ? UnderlineKeywords[index]
                               : u"\\ul");
}

// Quarter points too, for readers that know only those.
void TdxRtfCharacterPropertiesExporter::WriteSpacing(int32_t ASpacing) {
  if (ASpacing == 0) return;
  const int32_t twips = ToTwips(ASpacing);
  FRtfBuilder.WriteCommand(u"\\expnd", twips / 5);
  FRtfBuilder.WriteCommand(u"\\expndtw", twips);
}

void TdxRtfCharacterPropertiesExporter::WriteFontName(const TdxCharacterFormattingInfo& AInfo) {
  const int32_t number = FRtfExportHelper.GetFontNameIndex(AInfo.GetFontName());
  if (number == FRtfExportHelper.GetDefaultFontIndex()) return;
  FRtfBuilder.WriteCommand(u"\\f", number);
  RegisterFontCharset(AInfo, number);
}

void TdxRtfCharacterPropertiesExporter::RegisterFontCharset(const TdxCharacterFormattingInfo& AInfo,
                                                            int32_t AFontNumber) {
  auto& charsets = FRtfExportHelper.GetFontCharsetTable();
  if (charsets.contains(AFontNumber)) return;
  TdxFontCache* cache = FDocumentModel.GetFontCache();
  charsets[AFontNumber] = cache ? cache->GetCharsetByFontName(AInfo.GetFontName()) : 0;
}

void TdxRtfCharacterPropertiesExporter::WriteForegroundColor(TdxAlphaColor AColor, bool ACheckDefaultColor) {
  const bool empty = AColor == TdxAlphaColors::Transparent || AColor == TdxAlphaColors::Empty;
  const int32_t number = empty ? 0 : FRtfExportHelper.GetColorIndex(TdxRtfExportHelper::BlendColor(AColor));
  if (!ACheckDefaultColor || number != 0) FRtfBuilder.WriteCommand(u"\\cf", number);
}

void TdxRtfCharacterPropertiesExporter::WriteBackgroundColor(TdxAlphaColor AColor) {
  const int32_t number = FRtfExportHelper.GetColorIndex(TdxRtfExportHelper::BlendColor(AColor));
  const TdxRtfRunBackColorExportMode mode = FOptions.Compatibility().BackColorExportMode();
  if (mode != TdxRtfRunBackColorExportMode::Chcbpat) FRtfBuilder.WriteCommand(u"\\highlight", number);
  if (mode != TdxRtfRunBackColorExportMode::Highlight) FRtfBuilder.WriteCommand(u"\\chcbpat", number);
}

void TdxRtfCharacterPropertiesExporter::ExportCharacterProperties(const TdxMergedCharacterProperties& AProperties,
                                                                  bool ACheckDefaultColor, bool AFontSizeOnlyWhenSet,
                                                                  bool AFontNameOnlyWhenSet) {
  ExportCharacterPropertiesCore(AProperties, AFontSizeOnlyWhenSet, AFontNameOnlyWhenSet);
  const TdxCharacterFormattingInfo& info = AProperties.Info();
  WriteForegroundColor(info.GetForeColor(), ACheckDefaultColor);
  if (!TdxAlphaColors::IsTransparentOrEmpty(info.GetBackColor())) WriteBackgroundColor(info.GetBackColor());
  if (!TdxAlphaColors::IsTransparentOrEmpty(info.GetUnderlineColor()))
    FRtfBuilder.WriteCommand(u"\\ulc",
                             FRtfExportHelper.GetColorIndex(TdxRtfExportHelper::BlendColor(info.GetUnderlineColor())));
}

void TdxRtfCharacterPropertiesExporter::ExportParagraphCharacterProperties(
    const TdxMergedCharacterProperties& AProperties) {
  ExportCharacterPropertiesCore(AProperties, false, false);
  const TdxAlphaColor color = AProperties.Info().GetForeColor();
  if (color != TdxAlphaColors::Empty)
    FRtfBuilder.WriteCommand(u"\\cf", FRtfExportHelper.GetColorIndex(TdxRtfExportHelper::BlendColor(color)));
}

// ---- paragraph properties ----

void TdxRtfParagraphPropertiesExporter::ExportParagraphProperties(const TdxParagraph& AParagraph,
                                                                  int32_t ATableNestingLevel) {
  const TdxParagraphFormattingInfo& info = AParagraph.GetMergedParagraphFormatting();
  WriteParagraphNumberingAndStyle(AParagraph);
  WriteParagraphBorders(info);
  if (const TdxFrameProperties* frame = TdxParagraphFrameExportHelper::FrameToExport(AParagraph))
    WriteFrameProperties(*frame);
  WriteParagraphAlignment(info.GetAlignment());
  if (FDocumentModel.GetDocumentCapabilities()->TablesAllowed()) {
    if (ATableNestingLevel > 0) FRtfBuilder.WriteCommand(u"\\intbl");
    if (ATableNestingLevel > 1) FRtfBuilder.WriteCommand(u"\\itap", ATableNestingLevel);
  }
  WriteParagraphIndents(info);
  WriteParagraphFlagsAndSpacing(info);
  WriteTabs(*AParagraph.GetTabs());
}

void TdxRtfParagraphPropertiesExporter::WriteParagraphNumberingAndStyle(const TdxParagraph& AParagraph) {
  // A level that shows no number still holds the paragraph in its list, to count there.
  if (AParagraph.GetNumberingListIndex() >= 0 && AParagraph.ShouldExportNumbering()) {
    TdxNumberingList& list = *FDocumentModel.GetNumberingLists().GetItem(AParagraph.GetNumberingListIndex());
    FRtfBuilder.WriteCommand(u"\\ilvl", AParagraph.GetListLevelIndex());
    FRtfBuilder.WriteCommand(u"\\ls", list.Id());
  } else if (AParagraph.GetOwnNumberingListIndex() == NoNumberingListIndex) {
    // List 0 cancels the list the paragraph's style would give it.
    FRtfBuilder.WriteCommand(u"\\ls", 0);
  }
  if (AParagraph.ParagraphStyleIndex() == 0) return;
  const auto& styles = FRtfExportHelper.GetParagraphStylesCollectionIndex();
  if (const auto found = styles.find(AParagraph.GetParagraphStyle()->StyleName()); found != styles.end())
    FRtfBuilder.WriteCommand(u"\\s", found->second);
}

void TdxRtfParagraphPropertiesExporter::ExportParagraphPropertiesCore(const TdxParagraphFormattingInfo& AInfo,
                                                                      bool ACheckDefaultAlignment) {
  WriteParagraphBorders(AInfo);
  if (!ACheckDefaultAlignment || AInfo.GetAlignment() != TzaDiveDizuParagraphAlignment::Left)
    WriteParagraphAlignment(AInfo.GetAlignment());
  WriteParagraphIndents(AInfo);
  WriteParagraphFlagsAndSpacing(AInfo);
}

void TdxRtfParagraphPropertiesExporter::WriteParagraphBorders(const TdxParagraphFormattingInfo& AInfo) {
  const std::pair<std::u16string_view, const TdxBorderInfo*> borders[] = {
      {u"\\brdrt", &AInfo.GetTopBorder()},
      {u"\\brdrl", &AInfo.GetLeftBorder()},
      {u"\\brdrb", &AInfo.GetBottomBorder()},
      {u"\\brdrr", &AInfo.GetRightBorder()},
  };
  for (const auto& [keyword, border] : borders) {
    if (border->GetStyle() == Border::None || border->GetStyle() == Border::Nil) continue;
    FRtfBuilder.WriteCommand(keyword);
    WriteBorderProperties(*border);
  }
}

void TdxRtfParagraphPropertiesExporter::WriteParagraphAlignment(TzaDiveDizuParagraphAlignment AAlignment) {
  WriteTableEntry(FRtfBuilder, Alignments, static_cast<size_t>(AAlignment));
}

void TdxRtfParagraphPropertiesExporter::WriteParagraphIndents(const TdxParagraphFormattingInfo& AInfo) {
  const int32_t firstLine = ToTwips(AInfo.GetFirstLineIndent());
  if (firstLine != 0 && AInfo.GetFirstLineIndentType() == TzaDiveDizuParagraphFirstLineIndent::Indented)
    FRtfBuilder.WriteCommand(u"\\fi", firstLine);
  else if (firstLine != 0 && AInfo.GetFirstLineIndentType() == TzaDiveDizuParagraphFirstLineIndent::Hanging)
    FRtfBuilder.WriteCommand(u"\\fi", -firstLine);
  if (const int32_t left = ToTwips(AInfo.GetLeftIndent()); left != 0) {
    FRtfBuilder.WriteCommand(u"\\li", left);
    FRtfBuilder.WriteCommand(u"\\lin", left);
  }
  if (const int32_t right = ToTwips(AInfo.GetRightIndent()); right != 0) {
    FRtfBuilder.WriteCommand(u"\\ri", right);
    FRtfBuilder.WriteCommand(u"\\rin", right);
  }
}

void TdxRtfParagraphPropertiesExporter::WriteParagraphFlagsAndSpacing(const TdxParagraphFormattingInfo& AInfo) {
  if (AInfo.GetSuppressHyphenation()) FRtfBuilder.WriteCommand(u"\\hyphpar", 0);
  if (AInfo.GetSuppressLineNumbers()) FRtfBuilder.WriteCommand(u"\\noline");
  if (AInfo.GetContextualSpacing()) FRtfBuilder.WriteCommand(u"\\contextualspace");
  const std::pair<std::u16string_view, bool> flags[] = {
      {u"\\pagebb", AInfo.GetPageBreakBefore()}, {u"\\sbauto", AInfo.GetBeforeAutoSpacing()},
      {u"\\saauto", AInfo.GetAfterAutoSpacing()}, {u"\\keepn", AInfo.GetKeepWithNext()},
      {u"\\keep", AInfo.GetKeepLinesTogether()}};
  for (const auto& [keyword, on] : flags)
    if (on) FRtfBuilder.WriteCommand(keyword, 1);
  if (!AInfo.GetWidowOrphanControl()) FRtfBuilder.WriteCommand(u"\\nowidctlpar");
  // A reader takes a paragraph without them as having no auto space.
  if (AInfo.GetAutoSpaceAsianLatin()) FRtfBuilder.WriteCommand(u"\\aspalpha");
  if (AInfo.GetAutoSpaceAsianDigits()) FRtfBuilder.WriteCommand(u"\\aspnum");
  if (AInfo.GetOutlineLevel() >= 1 && AInfo.GetOutlineLevel() <= 9)
    FRtfBuilder.WriteCommand(u"\\outlinelevel", AInfo.GetOutlineLevel() - 1);
  if (!TdxAlphaColors::IsTransparentOrEmpty(AInfo.GetBackColor()))
    FRtfBuilder.WriteCommand(u"\\cbpat", FRtfExportHelper.GetColorIndex(AInfo.GetBackColor()));
  WriteParagraphLineSpacing(AInfo.GetLineSpacingType(), AInfo.GetLineSpacing());
  if (const int32_t before = ToTwips(AInfo.GetSpacingBefore()); before != 0) FRtfBuilder.WriteCommand(u"\\sb", before);
  if (const int32_t after = ToTwips(AInfo.GetSpacingAfter()); after != 0) FRtfBuilder.WriteCommand(u"\\sa", after);
}

void TdxRtfParagraphPropertiesExporter::WriteParagraphLineSpacing(TzaDiveDizuParagraphLineSpacing AType,
                                                                  float ASpacing) {
  using L = TzaDiveDizuParagraphLineSpacing;
  const auto write = [this](int32_t ALine, int32_t AMultiple) {
    FRtfBuilder.WriteCommand(u"\\sl", ALine);
    FRtfBuilder.WriteCommand(u"\\slmult", AMultiple);
  };
  switch (AType) {
    case L::Single: return;
    case L::Sesquialteral: return write(360, 1);
    case L::Double: return write(480, 1);
    case L::Multiple: return write(static_cast<int32_t>(ASpacing * 240), 1);
    case L::Exactly: return write(-ToTwips(static_cast<int32_t>(ASpacing)), 0);
    case L::AtLeast: return write(ToTwips(static_cast<int32_t>(ASpacing)), 0);
  }
}

void TdxRtfParagraphPropertiesExporter::WriteTabs(const TdxTabFormattingInfo& ATabs) {
  for (const TdxTabInfo& tab : ATabs.Items()) {
    WriteTableEntry(FRtfBuilder, TabKinds, static_cast<size_t>(tab.Alignment()));
    WriteTableEntry(FRtfBuilder, TabLeaders, static_cast<size_t>(tab.Leader()));
    FRtfBuilder.WriteCommand(u"\\tx", ToTwips(tab.Position()));
  }
}

void TdxRtfParagraphPropertiesExporter::WriteFrameProperties(const TdxFrameProperties& AFrame) {
  using U = TdxUsedParagraphFrameFormattingOption;
  if (AFrame.GetUse(U::UseVerticalPositionType))
    WriteTableEntry(FRtfBuilder, FrameVerticalTypes, static_cast<size_t>(AFrame.GetVerticalPositionType()));
  if (AFrame.GetUse(U::UseHorizontalPositionType))
    WriteTableEntry(FRtfBuilder, FrameHorizontalTypes, static_cast<size_t>(AFrame.GetHorizontalPositionType()));
  // The place the layout reads, which every reader sets.
  if (AFrame.GetUse(U::UseX)) WriteFramePlace(u"\\posx", u"\\posnegx", AFrame.GetX());
  if (AFrame.GetUse(U::UseHorizontalPositionAlignment))
    WriteTableEntry(FRtfBuilder, FrameHorizontalAlignments,
                    static_cast<size_t>(AFrame.GetHorizontalPositionAlignment()));
  if (AFrame.GetUse(U::UseY)) WriteFramePlace(u"\\posy", u"\\posnegy", AFrame.GetY());
  if (AFrame.GetUse(U::UseVerticalPositionAlignment))
    WriteTableEntry(FRtfBuilder, FrameVerticalAlignments, static_cast<size_t>(AFrame.GetVerticalPositionAlignment()));
  // An automatic height has no value: "\absh" with one reads as a minimum.
  using R = TdxParagraphFrameHorizontalRule;
  if (const R rule = AFrame.GetHorizontalRule(); AFrame.GetUse(U::UseHeight) && rule != R::Auto)
    FRtfBuilder.WriteCommand(u"\\absh", rule == R::Exact ? -ToTwips(AFrame.GetHeight()) : ToTwips(AFrame.GetHeight()));
  if (AFrame.GetUse(U::UseWidth)) FRtfBuilder.WriteCommand(u"\\absw", ToTwips(AFrame.GetWidth()));
  if (AFrame.GetUse(U::UseTextWrapType))
    WriteTableEntry(FRtfBuilder, FrameWrapTypes, static_cast<size_t>(AFrame.GetTextWrapType()));
  if (const int32_t across = ToTwips(AFrame.GetHorizontalPadding()); across != 0)
    FRtfBuilder.WriteCommand(u"\\dfrmtxtx", across);
  if (const int32_t down = ToTwips(AFrame.GetVerticalPadding()); down != 0)
    FRtfBuilder.WriteCommand(u"\\dfrmtxty", down);
  if (AFrame.GetDropCap() == TdxDropCapLocation::None) return;
  FRtfBuilder.WriteCommand(u"\\dropcapli", AFrame.GetDropCapVerticalHeightInLines());
  // The kind's number: 1 in the text, 2 in the margin.
  FRtfBuilder.WriteCommand(u"\\dropcapt", static_cast<int32_t>(AFrame.GetDropCap()));
}

void TdxRtfParagraphPropertiesExporter::WriteFramePlace(std::u16string_view AKeyword,
                                                        std::u16string_view ANegativeKeyword, int32_t AValue) {
  const int32_t twips = ToTwips(AValue);
  FRtfBuilder.WriteCommand(twips < 0 ? ANegativeKeyword : AKeyword, twips);
}
