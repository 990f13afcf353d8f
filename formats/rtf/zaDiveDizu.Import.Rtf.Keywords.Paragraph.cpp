/*
 * Turns RTF paragraph, frame, tab and list keywords into changes of the formatting that the
 * importer's current input position holds. Small handlers, many of them templates with the setter
 * and value fixed at compile time, are listed in constant tables, and the Add functions at the end
 * put those tables into a translator table. Property handlers only record state, while "par" and
 * an escaped line break insert the paragraph. Frame settings gather in a separate object on the
 * position, made on first use and dropped by "pard". Gated and EnsureFramePropertiesExists hold
 * back changes where the document does not allow paragraph formatting.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

using TEntry = TdxKeywordTranslatorTable::TEntry;
using TInfo = TdxParagraphFormattingInfo;
using TFrame = TdxParagraphFrameFormattingInfo;
using A = TzaDiveDizuParagraphAlignment;
using TTab = TzaDiveDizuTabAlignmentType;
using TLeader = TzaDiveDizuTabLeaderType;
using TFirstLine = TzaDiveDizuParagraphFirstLineIndent;
using TWrap = TdxParagraphFrameTextWrapType;
using THorizontal = TdxParagraphFrameHorizontalPositionType;
using TVertical = TdxParagraphFrameVerticalPositionType;
using THorizontalAlignment = TdxParagraphFrameHorizontalPositionAlignment;
using TVerticalAlignment = TdxParagraphFrameVerticalPositionAlignment;
using TBorder = TdxRtfParagraphBorder;

// Highest "outlinelevel" parameter taken as a heading level. RTF counts levels from 0 and the
// model from 1, so 0 to 8 become 1 to 9.
constexpr int32_t MaxOutlineLevelParameter = 8;

// Returns a reference into the current position, so a handler that writes through it changes the
// pending formatting directly.
TdxRtfParagraphFormattingInfo& Paragraph(TdxRtfImporter& AImporter) {
  return AImporter.GetPosition().ParagraphFormattingInfo();
}

// Converts after any clamping: the callers that limit a value do so while it is still in twips.
int32_t Twips(TdxRtfImporter& AImporter, int32_t AValue) {
  return AImporter.GetUnitConverter().TwipsToModelUnits(AValue);
}

// The one test behind both Gated and the handlers that check for themselves. It asks for the
// paragraph style capability, which is separate from the ParagraphsAllowed check in Par.
bool ShouldApplyParagraphStyle(TdxRtfImporter& AImporter) {
  return AImporter.GetDocumentModel()->GetDocumentCapabilities()->ParagraphStyleAllowed();
}

// A handler that acts only while paragraph formatting is allowed.
template <TdxKeywordHandler AHandler>
void Gated(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // The handler is a template argument, so each gated keyword is still a plain function pointer
  // that fits a table entry. When formatting is not allowed the keyword is consumed without
  // effect.
  if (ShouldApplyParagraphStyle(AImporter)) AHandler(AImporter, AValue, AHasParameter);
}

// ---- paragraph end, reset and styles ----

void Par(TdxRtfImporter& AImporter, int32_t, bool) {
  // The table reader hears of the paragraph end before the paragraph is inserted, in the same
  // order as in ParChar.
  AImporter.GetTableReader().OnEndParagraph();
  TdxRtfInputPosition& position = AImporter.GetPosition();
  // Where the document takes no paragraphs a space is added instead, so the last word of one
  // paragraph and the first word of the next do not run together.
  if (AImporter.GetDocumentModel()->GetDocumentCapabilities()->ParagraphsAllowed())
    AImporter.FormattingApplication().InsertParagraph(position);
  else
    AImporter.GetPieceTable()->AppendText(position, u' ');
}

// A backslash before a line break (as plain-text editors write RTF) ends the paragraph
// whatever the capabilities say; the text before it is the paragraph's.
void ParChar(TdxRtfImporter& AImporter, char16_t) {
  // Characters still waiting in the decoder belong before the break. Inserting the paragraph first
  // would move them into the next one.
  AImporter.FlushDecoder();
  AImporter.GetTableReader().OnEndParagraph();
  AImporter.FormattingApplication().InsertParagraph(AImporter.GetPosition());
}

// Handles "pard". With formatting allowed it goes back to a default-constructed info; otherwise it
// clears just the list and the left and first-line indents.
void ResetParagraphProperties(TdxRtfImporter& AImporter, int32_t, bool) {
  TdxRtfInputPosition& position = AImporter.GetPosition();
  TdxRtfParagraphFormattingInfo& paragraph = position.ParagraphFormattingInfo();
  if (ShouldApplyParagraphStyle(AImporter)) {
    // The table style index comes from "yts" and describes the row or cell rather than the
    // paragraph, so it is carried over the reset.
    const int32_t tableStyle = paragraph.FRtfTableStyleIndexForRowOrCell;
    // Replacing the whole object also drops state that belongs to half-read keywords, such as a
    // pending tab alignment or leader and the line spacing multiplier.
    paragraph = TdxRtfParagraphFormattingInfo();
    paragraph.FRtfTableStyleIndexForRowOrCell = tableStyle;
  } else {
    // This -1 differs from the -2 that ListOverride stores to cancel a list given by the
    // paragraph's style.
    paragraph.FNumberingListIndex = -1;
    paragraph.FListLevelIndex = 0;
    paragraph.Info().SetFirstLineIndentType(TFirstLine::None);
    paragraph.Info().SetFirstLineIndent(0);
    paragraph.Info().SetLeftIndent(0);
  }
  // Done in both cases. A frame left here would carry over to the paragraphs after the reset; the
  // next frame keyword makes a fresh one.
  position.SetParagraphFrameFormattingInfo(nullptr);
}

// The RTF number is a key from the file's style sheet, so it is translated to an index of the
// document model before it is stored.
void ParagraphStyleIndex(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  Paragraph(AImporter).FStyleIndex = AImporter.FormattingApplication().GetParagraphStyleIndex(AValue);
}

// Unlike the paragraph style, the number is stored as read, without a lookup, and it outlives
// "pard".
void TableStyleIndexForRowOrCell(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  Paragraph(AImporter).FRtfTableStyleIndexForRowOrCell = AValue;
}

// ---- paragraph properties ----

template <A AAlignment>
void Align(TdxRtfImporter& AImporter, int32_t, bool) {
  // The alignment is fixed by the table entry and any parameter is ignored. "qj" and "qd" share
  // one value, so distributed text is read as justified.
  Paragraph(AImporter).Info().SetAlignment(AAlignment);
}

// An indent in twips, sign kept.
template <auto ASetter>
void Length(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  (Paragraph(AImporter).Info().*ASetter)(Twips(AImporter, TInfo::ClampIndent(AValue)));
}

// Spacing cannot be negative: a negative value reads as none rather than failing the load.
template <auto ASetter>
void Spacing(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  (Paragraph(AImporter).Info().*ASetter)(Twips(AImporter, TInfo::ClampSpacing(AValue)));
}

// For keywords whose name alone decides the value. Switching such a property off takes a keyword
// of its own, as with "widctlpar" and "nowidctlpar".
template <auto ASetter, bool AValue>
void Flag(TdxRtfImporter& AImporter, int32_t, bool) {
  (Paragraph(AImporter).Info().*ASetter)(AValue);
}

// Needs the presence flag as well as the number, so that a bare "keepn" can be told apart from
// "keepn0", which turns the property off.
template <auto ASetter>
void Toggle(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  (Paragraph(AImporter).Info().*ASetter)(RtfToggle::OnUnlessZero(AValue, AHasParameter));
}

// Turning auto spacing on drops the explicit spacing.
template <auto AAutoSetter, auto ASpacingSetter>
void AutoSpacing(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  TInfo& info = Paragraph(AImporter).Info();
  (info.*AAutoSetter)(AValue != 0);
  // Turning auto spacing off leaves the stored spacing alone: after "sb240" and then "sbauto0" the
  // 240 twips still stand, while "sbauto1" sets them to 0.
  if (AValue != 0) (info.*ASpacingSetter)(0);
}

// Also resets the indent where paragraph formatting is not allowed.
void FirstLineIndent(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  TInfo& info = Paragraph(AImporter).Info();
  // This check replaces Gated in the keyword table, because the keyword has to do something even
  // when formatting is not allowed. Type and amount are cleared together so that they cannot
  // disagree.
  if (AValue == 0 || !ShouldApplyParagraphStyle(AImporter)) {
    info.SetFirstLineIndentType(TFirstLine::None);
    info.SetFirstLineIndent(0);
    return;
  }
  // The sign goes into the type and the amount is stored without it. "fi720" gives Indented with
  // 720 twips, "fi-360" gives Hanging with 360 twips, each converted to model units.
  info.SetFirstLineIndentType(AValue > 0 ? TFirstLine::Indented : TFirstLine::Hanging);
  info.SetFirstLineIndent(Twips(AImporter, TInfo::ClampFirstLineIndent(RtfMagnitude(AValue))));
}

// Handles "sl". The number is kept as read, with no unit conversion, because its meaning depends
// on a "slmult" that may follow.
void LineSpacingType(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  TdxRtfParagraphFormattingInfo& paragraph = Paragraph(AImporter);
  paragraph.FRtfLineSpacingType = AValue;
  // Clears what an earlier "slmult" left, so the multiplier counts only when it comes after "sl".
  // "sl480" then "slmult1" ends with 480, 1 and true; the reverse order ends with 480, 0 and
  // false.
  paragraph.FRtfLineSpacingMultiplier = 0;
  paragraph.FUseLineSpacingMultiplier = false;
}

void LineSpacingMultiplier(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  TdxRtfParagraphFormattingInfo& paragraph = Paragraph(AImporter);
  // A negative multiplier is stored as 0.
  paragraph.FRtfLineSpacingMultiplier = std::max(0, AValue);
  paragraph.FUseLineSpacingMultiplier = true;
}

// The keyword says whether to hyphenate and the model stores whether to suppress it, hence the
// negation: "hyphpar0" sets the suppress flag.
void HyphenateParagraph(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  Paragraph(AImporter).Info().SetSuppressHyphenation(!RtfToggle::OnUnlessZero(AValue, AHasParameter));
}

void OutlineLevel(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  // A missing, negative or too large parameter gives level 0, the value for no outline level.
  // "outlinelevel0" gives 1, "outlinelevel8" gives 9 and "outlinelevel9" gives 0 again.
  const bool level = AHasParameter && AValue >= 0 && AValue <= MaxOutlineLevelParameter;
  Paragraph(AImporter).Info().SetOutlineLevel(level ? AValue + 1 : 0);
}

// The parameter is an index into the file's color table, not a color, so the table has to be read
// before this keyword can be resolved.
void ParagraphBackground(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  Paragraph(AImporter).Info().SetBackColor(AImporter.DocumentProperties().Colors().GetRtfColorById(AValue));
}

// One instance per side. It changes no border attribute itself but passes the side to StartBorder
// on the pending paragraph.
template <TBorder ASide>
void ParagraphBorder(TdxRtfImporter& AImporter, int32_t, bool) {
  Paragraph(AImporter).StartBorder(ASide);
}

// ---- frames ----

// None in a text box; otherwise the pending frame, made on first use.
TFrame* EnsureFramePropertiesExists(TdxRtfImporter& AImporter) {
  // Callers must expect null here and skip the keyword. Frame entries rely on this check, which is
  // why the table does not wrap them in Gated.
  if (!ShouldApplyParagraphStyle(AImporter) || AImporter.GetPieceTable()->GetIsTextBox()) return nullptr;
  TdxRtfInputPosition& position = AImporter.GetPosition();
  // Created once and then shared, so the keywords of one frame add up in the same object. The
  // position owns it, and the returned pointer is good only until the frame is replaced or
  // dropped.
  if (!position.ParagraphFrameFormattingInfo())
    position.SetParagraphFrameFormattingInfo(std::make_unique<TFrame>());
  return position.ParagraphFrameFormattingInfo();
}

// A frame keyword: AChange(frame, converted absolute value, parameter).
template <void (*AChange)(TFrame&, int32_t, int32_t)>
void Frame(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  // Both forms are passed because a change may need the converted size, the sign, or the bare
  // number. "posnegx-1440" arrives as 1440 twips converted and without sign, together with the
  // parameter -1440.
  if (TFrame* frame = EnsureFramePropertiesExists(AImporter))
    AChange(*frame, RtfMagnitude(Twips(AImporter, AValue)), AValue);
}

// Two values are stored: the parameter exactly as read, in twips, and the converted distance
// without its sign.
void FramePositionX(TFrame& AFrame, int32_t AAbsolute, int32_t AValue) {
  AFrame.SetHorizontalPosition(AValue);
  AFrame.SetX(AAbsolute);
}
void FramePositionY(TFrame& AFrame, int32_t AAbsolute, int32_t AValue) {
  AFrame.SetVerticalPosition(AValue);
  AFrame.SetY(AAbsolute);
}
// \posnegx and \posnegy: a place that may lie left of or above the anchor.
void FramePositionSignedX(TFrame& AFrame, int32_t AAbsolute, int32_t AValue) {
  AFrame.SetHorizontalPosition(AValue);
  // The sign lost in the absolute value is put back from the parameter, so "posnegx-1440" ends up
  // 1440 twips to the left.
  AFrame.SetX(AValue < 0 ? -AAbsolute : AAbsolute);
}
void FramePositionSignedY(TFrame& AFrame, int32_t AAbsolute, int32_t AValue) {
  AFrame.SetVerticalPosition(AValue);
  AFrame.SetY(AValue < 0 ? -AAbsolute : AAbsolute);
}
void FrameWidth(TFrame& AFrame, int32_t AAbsolute, int32_t) { AFrame.SetWidth(AAbsolute); }
void FrameHeight(TFrame& AFrame, int32_t AAbsolute, int32_t AValue) {
  AFrame.SetHeight(AAbsolute);
  // The sign of the height carries the rule: "absh-400" is exactly 400 twips high and "absh400" at
  // least that. With 0 the rule is left as it was.
  if (AValue != 0)
    AFrame.SetHorizontalRule(AValue < 0 ? TdxParagraphFrameHorizontalRule::Exact
                                        : TdxParagraphFrameHorizontalRule::AtLeast);
}
// A keyword that names one value of a frame's property: alignment, anchor, wrap.
template <auto ASetter, auto AValue>
void FrameValue(TFrame& AFrame, int32_t, int32_t) {
  (AFrame.*ASetter)(AValue);
}
// \dxfrtext is the distance from the text on every side; \dfrmtxtx across, \dfrmtxty down.
void FrameDistance(TFrame& AFrame, int32_t AAbsolute, int32_t) {
  // Sets both directions at once, so a later "dfrmtxtx" or "dfrmtxty" refines one of them, and a
  // later "dxfrtext" overwrites both.
  AFrame.SetHorizontalPadding(AAbsolute);
  AFrame.SetVerticalPadding(AAbsolute);
}
void FrameHorizontalDistance(TFrame& AFrame, int32_t AAbsolute, int32_t) { AFrame.SetHorizontalPadding(AAbsolute); }
void FrameVerticalDistance(TFrame& AFrame, int32_t AAbsolute, int32_t) { AFrame.SetVerticalPadding(AAbsolute); }
void FrameDropCapLines(TFrame& AFrame, int32_t, int32_t AValue) {
  // Uses the parameter itself, since it counts lines and must not go through the twips conversion.
  // A negative count becomes 0.
  AFrame.SetDropCapVerticalHeightInLines(std::max(AValue, 0));
}
// 1 in the text, 2 in the margin.
void FrameDropCapKind(TFrame& AFrame, int32_t, int32_t AValue) {
  // Any other number, 0 included, means no drop cap.
  AFrame.SetDropCap(AValue == 1   ? TdxDropCapLocation::Drop
                    : AValue == 2 ? TdxDropCapLocation::Margin
                                  : TdxDropCapLocation::None);
}

// For "wrapdefault": the keyword is recognised but, unlike the other wrap keywords, does not bring
// a frame into being.
void Nothing(TdxRtfImporter&, int32_t, bool) {}

// ---- tabs and lists ----

template <TTab AAlignment>
void TabAlignment(TdxRtfImporter& AImporter, int32_t, bool) {
  // Adds no tab yet. Alignment and leader wait on the paragraph until a "tx" uses them, so they
  // have to come before the position.
  Paragraph(AImporter).FTabAlignment = AAlignment;
}

template <TLeader ALeader>
void TabLeader(TdxRtfImporter& AImporter, int32_t, bool) {
  Paragraph(AImporter).FTabLeader = ALeader;
}

// Left without a leader is what a "tx" gets when nothing came before it, which is why the tab
// table needs no keyword for left alignment.
void ResetPendingTab(TdxRtfParagraphFormattingInfo& AParagraph) {
  AParagraph.FTabAlignment = TTab::Left;
  AParagraph.FTabLeader = TLeader::None;
}

// Completes a tab from the pending parts. "tqr", "tldot", "tx9360" add a right tab with dots at
// 9360 twips, and a "tx" straight after that is a plain left tab.
void TabPosition(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TdxRtfParagraphFormattingInfo& paragraph = Paragraph(AImporter);
  if (AHasParameter)
    paragraph.FTabs.Add(TdxTabInfo(Twips(AImporter, AValue), paragraph.FTabAlignment, paragraph.FTabLeader));
  // Runs even when the position is missing and no tab was added, so the pending alignment and
  // leader never reach the next tab.
  ResetPendingTab(paragraph);
}

// Adds no tab stop for a bar tab but uses up the pending alignment and leader, which would
// otherwise be applied to the next "tx".
void BarTab(TdxRtfImporter& AImporter, int32_t, bool) { ResetPendingTab(Paragraph(AImporter)); }

// List 0, which no override numbers, cancels the list the paragraph's style gives.
void ListOverride(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  constexpr int32_t NoList = -2;
  const auto& map = AImporter.FormattingApplication().ListOverrideIndexToNumberingListIndexMap();
  // The map is asked first, so a file that does define override 0 gets that list. A number that is
  // neither in the map nor 0 leaves the paragraph's list as it was.
  if (const auto found = map.find(AValue); found != map.end())
    Paragraph(AImporter).FNumberingListIndex = found->second;
  else if (AValue == 0)
    Paragraph(AImporter).FNumberingListIndex = NoList;
}

void ListLevel(TdxRtfImporter& AImporter, int32_t AValue, bool) { Paragraph(AImporter).FListLevelIndex = AValue; }

using TP = TdxParagraphFormattingInfo;

// "li" and "lin" share a setter, as do "ri" and "rin", so whichever comes last in the file wins.
// "fi" and the frame keywords stand without Gated because their handlers make the check
// themselves.
constexpr TEntry ParagraphPropertiesKeywords[] = {
    {"ql", &Gated<&Align<A::Left>>},
    {"qc", &Gated<&Align<A::Center>>},
    {"qr", &Gated<&Align<A::Right>>},
    {"qj", &Gated<&Align<A::Justify>>},
    {"qd", &Gated<&Align<A::Justify>>},
    {"li", &Gated<&Length<&TP::SetLeftIndent>>},
    {"lin", &Gated<&Length<&TP::SetLeftIndent>>},
    {"ri", &Gated<&Length<&TP::SetRightIndent>>},
    {"rin", &Gated<&Length<&TP::SetRightIndent>>},
    {"fi", &FirstLineIndent},
    {"sb", &Gated<&Spacing<&TP::SetSpacingBefore>>},
    {"sa", &Gated<&Spacing<&TP::SetSpacingAfter>>},
    {"sbauto", &Gated<&AutoSpacing<&TP::SetBeforeAutoSpacing, &TP::SetSpacingBefore>>},
    {"saauto", &Gated<&AutoSpacing<&TP::SetAfterAutoSpacing, &TP::SetSpacingAfter>>},
    {"sl", &Gated<&LineSpacingType>},
    {"slmult", &Gated<&LineSpacingMultiplier>},
    {"hyphpar", &Gated<&HyphenateParagraph>},
    {"noline", &Gated<&Flag<&TP::SetSuppressLineNumbers, true>>},
    {"contextualspace", &Gated<&Flag<&TP::SetContextualSpacing, true>>},
    {"pagebb", &Gated<&Toggle<&TP::SetPageBreakBefore>>},
    {"keepn", &Gated<&Toggle<&TP::SetKeepWithNext>>},
    {"keep", &Gated<&Toggle<&TP::SetKeepLinesTogether>>},
    {"widctlpar", &Gated<&Flag<&TP::SetWidowOrphanControl, true>>},
    {"nowidctlpar", &Gated<&Flag<&TP::SetWidowOrphanControl, false>>},
    {"aspalpha", &Gated<&Flag<&TP::SetAutoSpaceAsianLatin, true>>},
    {"aspnum", &Gated<&Flag<&TP::SetAutoSpaceAsianDigits, true>>},
    {"outlinelevel", &Gated<&OutlineLevel>},
    {"cbpat", &Gated<&ParagraphBackground>},
    {"brdrt", &ParagraphBorder<TBorder::Top>},
    {"brdrb", &ParagraphBorder<TBorder::Bottom>},
    {"brdrl", &ParagraphBorder<TBorder::Left>},
    {"brdrr", &ParagraphBorder<TBorder::Right>},
    {"posx", &Frame<&FramePositionX>},
    {"posy", &Frame<&FramePositionY>},
    {"posnegx", &Frame<&FramePositionSignedX>},
    {"posnegy", &Frame<&FramePositionSignedY>},
    {"posxl", &Frame<&FrameValue<&TFrame::SetHorizontalPositionAlignment, THorizontalAlignment::Left>>},
    {"posxc", &Frame<&FrameValue<&TFrame::SetHorizontalPositionAlignment, THorizontalAlignment::Center>>},
    {"posxr", &Frame<&FrameValue<&TFrame::SetHorizontalPositionAlignment, THorizontalAlignment::Right>>},
    {"posxi", &Frame<&FrameValue<&TFrame::SetHorizontalPositionAlignment, THorizontalAlignment::Inside>>},
    {"posxo", &Frame<&FrameValue<&TFrame::SetHorizontalPositionAlignment, THorizontalAlignment::Outside>>},
    {"posyt", &Frame<&FrameValue<&TFrame::SetVerticalPositionAlignment, TVerticalAlignment::Top>>},
    {"posyc", &Frame<&FrameValue<&TFrame::SetVerticalPositionAlignment, TVerticalAlignment::Center>>},
    {"posyb", &Frame<&FrameValue<&TFrame::SetVerticalPositionAlignment, TVerticalAlignment::Bottom>>},
    {"posyil", &Frame<&FrameValue<&TFrame::SetVerticalPositionAlignment, TVerticalAlignment::Inline>>},
    {"posyin", &Frame<&FrameValue<&TFrame::SetVerticalPositionAlignment, TVerticalAlignment::Inside>>},
    {"posyout", &Frame<&FrameValue<&TFrame::SetVerticalPositionAlignment, TVerticalAlignment::Outside>>},
    {"absw", &Frame<&FrameWidth>},
    {"absh", &Frame<&FrameHeight>},
    {"phmrg", &Frame<&FrameValue<&TFrame::SetHorizontalPositionType, THorizontal::Margin>>},
    {"phpg", &Frame<&FrameValue<&TFrame::SetHorizontalPositionType, THorizontal::Page>>},
    {"phcol", &Frame<&FrameValue<&TFrame::SetHorizontalPositionType, THorizontal::Column>>},
    {"pvmrg", &Frame<&FrameValue<&TFrame::SetVerticalPositionType, TVertical::Margin>>},
    {"pvpg", &Frame<&FrameValue<&TFrame::SetVerticalPositionType, TVertical::Page>>},
    {"pvpara", &Frame<&FrameValue<&TFrame::SetVerticalPositionType, TVertical::Paragraph>>},
    {"nowrap", &Frame<&FrameValue<&TFrame::SetTextWrapType, TWrap::NotBeside>>},
    {"overlay", &Frame<&FrameValue<&TFrame::SetTextWrapType, TWrap::None>>},
    {"wraparound", &Frame<&FrameValue<&TFrame::SetTextWrapType, TWrap::Around>>},
    {"wraptight", &Frame<&FrameValue<&TFrame::SetTextWrapType, TWrap::Tight>>},
    {"wrapthrough", &Frame<&FrameValue<&TFrame::SetTextWrapType, TWrap::Through>>},
    {"dxfrtext", &Frame<&FrameDistance>},
    {"dfrmtxtx", &Frame<&FrameHorizontalDistance>},
    {"dfrmtxty", &Frame<&FrameVerticalDistance>},
    {"dropcapli", &Frame<&FrameDropCapLines>},
    {"dropcapt", &Frame<&FrameDropCapKind>},
    {"wrapdefault", &Nothing},
};

// The alignment and leader entries only prepare a tab; "tx" creates it and "tb" discards what was
// prepared.
constexpr TEntry TabKeywords[] = {
    {"tqr", &Gated<&TabAlignment<TTab::Right>>},
    {"tqc", &Gated<&TabAlignment<TTab::Center>>},
    {"tqdec", &Gated<&TabAlignment<TTab::Decimal>>},
    {"tldot", &Gated<&TabLeader<TLeader::Dots>>},
    {"tlmdot", &Gated<&TabLeader<TLeader::MiddleDots>>},
    {"tlhyph", &Gated<&TabLeader<TLeader::Hyphens>>},
    {"tlul", &Gated<&TabLeader<TLeader::Underline>>},
    {"tlth", &Gated<&TabLeader<TLeader::ThickLine>>},
    {"tleq", &Gated<&TabLeader<TLeader::EqualSign>>},
    {"tx", &TabPosition},
    {"tb", &BarTab},
};

}  // namespace

// Takes in the paragraph property keywords too, so a table filled here needs no separate call for
// them.
void AddCommonParagraphKeywords(TdxKeywordTranslatorTable& ATable) {
  ATable.Add({{"par", &Par},
              {"pard", &ResetParagraphProperties},
              {"s", &Gated<&ParagraphStyleIndex>},
              {"yts", &Gated<&TableStyleIndexForRowOrCell>}});
  AddParagraphPropertiesKeywords(ATable);
}

// Both line break characters are registered, so an escaped break works whichever line ending the
// file uses.
void AddParagraphControlChars(TdxControlCharTranslatorTable& ATable) {
  ATable.Add('\r', &ParChar);
  ATable.Add('\n', &ParChar);
}

// Kept apart from "par", "pard" and the style keywords, for a table that should take paragraph
// properties but neither end nor reset a paragraph.
void AddParagraphPropertiesKeywords(TdxKeywordTranslatorTable& ATable) { AddKeywordEntries(ATable, ParagraphPropertiesKeywords); }

void AddCommonTabKeywords(TdxKeywordTranslatorTable& ATable) { AddKeywordEntries(ATable, TabKeywords); }

// Neither handler is gated, so list membership is recorded even where paragraph formatting is not
// allowed. ResetParagraphProperties clears both fields in that case as well.
void AddCommonNumberingListsKeywords(TdxKeywordTranslatorTable& ATable) {
  ATable.Add({{"ls", &ListOverride}, {"ilvl", &ListLevel}});
}
