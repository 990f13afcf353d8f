/*
 * Turns character formatting into the modifier commands of the binary DOC format, appended one
 * after another to a caller's writer. A constructor captures where the formatting comes from, and
 * CreateCharacterPropertiesModifiers then writes in a fixed order: the character style, the direct
 * formatting, the special-symbol mark and the picture bullet. Pictures go through the same path
 * and add their data offset at the end. Direct values are written only where their use option is
 * set, except the font size, which may also be filled in from the document's defaults. That
 * exception depends on a flag set from the style indexes, so the style step has to run before the
 * formatting step.
 */
#include "formats/doc/zaDiveDizu.Export.Doc.h"

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Character.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

namespace {

using O = TzaDiveDizuUsedCharacterFormattingOption;

// Any command with a default constructor, SetColor and Write fits here, so text colour and
// underline colour share it. The background colour does not fit: its command takes the colour
// through a shading descriptor.
template <class TCommand>
void WriteColor(TdxDocBinaryWriter& AWriter, TdxAlphaColor AColor) {
  TCommand command;
  command.SetColor(AColor);
  command.Write(AWriter);
}

// The underline type and the words-only flag travel in a single command, so both are set before
// the one Write.
void WriteUnderline(TdxDocBinaryWriter& AWriter, const TdxCharacterFormattingInfo& AInfo) {
  TdxDocCommandUnderline command;
  command.SetFontUnderlineType(AInfo.GetFontUnderlineType());
  command.SetUnderlyneWordsOnly(AInfo.GetUnderlineWordsOnly());
  command.Write(AWriter);
}

// White and the automatic colour both mean no highlight: no shading is written.
bool IsShadedBackColor(TdxAlphaColor AColor) {
  return AColor != TdxDocConstants::EmptyColor && AColor != TdxDocConstants::TransparentColor;
}

}  // namespace

TdxDocCharacterPropertiesActions::TdxDocCharacterPropertiesActions(TdxDocBinaryWriter& AOutput, int32_t AFontNameIndex)
    : FWriter(AOutput), FFontNameIndex(AFontNameIndex) {}

// With null properties the body returns before it captures any formatting, and WriteFormatting is
// then skipped by the check in CreateCharacterPropertiesModifiers. Otherwise the address of the
// info is kept, not a copy, so the properties must stay alive and unmoved until the modifiers have
// been written.
TdxDocCharacterPropertiesActions::TdxDocCharacterPropertiesActions(TdxDocBinaryWriter& AOutput, int32_t AFontNameIndex,
                                                                   const TdxCharacterProperties* AProperties)
    : TdxDocCharacterPropertiesActions(AOutput, AFontNameIndex) {
  if (!AProperties) return;
  FDocumentModel = AProperties->GetDocumentModel();
  FCharacterFormattingInfo = &AProperties->GetInfo().Info();
  FCharacterFormattingOptions = AProperties->GetInfo().Options();
}

// For formatting that does not sit in a properties object. The info and the model are held by
// address, so neither may be a temporary that dies before the modifiers are written.
TdxDocCharacterPropertiesActions::TdxDocCharacterPropertiesActions(TdxDocBinaryWriter& AOutput, int32_t AFontNameIndex,
                                                                   const TdxCharacterFormattingInfo& AInfo,
                                                                   const TdxCharacterFormattingOptions& AOptions,
                                                                   const TdxCustomDocumentModel& ADocumentModel)
    : FWriter(AOutput), FFontNameIndex(AFontNameIndex), FDocumentModel(&ADocumentModel),
      FCharacterFormattingInfo(&AInfo), FCharacterFormattingOptions(AOptions) {}

void TdxDocCharacterPropertiesActions::CreateCharacterPropertiesModifiers(int32_t ACharacterStyleIndex,
                                                                          int32_t AParagraphStyleIndex,
                                                                          bool ASpecialSymbol) {
  // Must come first. It writes the character style, which the direct formatting after it has to
  // override, and it sets the flag that WriteFontSize reads.
  SetUseDefaultFontSize(ACharacterStyleIndex, AParagraphStyleIndex);
  if (FCharacterFormattingInfo) WriteFormatting();
  if (ASpecialSymbol) WriteDocModifier<TdxDocCommandSpecial>(FWriter, true);
  if (FPictureBulletInformation) WritePictureBullet();
}

// Paragraph style 0 is passed on, so a picture run with the default character style and no size of
// its own gets the document's default size, provided formatting was captured. The special mark is
// requested as well, and the offset follows all the other modifiers.
void TdxDocCharacterPropertiesActions::CreateInlinePicturePropertiesModifiers(int32_t ACharacterStyleIndex,
                                                                              int32_t ADataStreamOffset) {
  CreateCharacterPropertiesModifiers(ACharacterStyleIndex, 0, true);
  WriteDocModifier<TdxDocCommandPictureOffset>(FWriter, ADataStreamOffset);
}

// The default character style needs no modifier of its own. In that case the flag tells whether
// paragraph style 0 applies: indexes (default, 0) turn the default size on, (default, 3) turn it
// off. With another character style its index is written and the flag is left as it was.
void TdxDocCharacterPropertiesActions::SetUseDefaultFontSize(int32_t ACharacterStyleIndex,
                                                             int32_t AParagraphStyleIndex) {
  if (ACharacterStyleIndex == DefaultParagraphFontIndex)
    FUseDefaultFontSize = AParagraphStyleIndex == 0;
  else
    WriteDocModifier<TdxDocCommandChangeCharacterStyle>(FWriter, ACharacterStyleIndex);
}

// Expects captured formatting: the info is dereferenced without a check, which the caller has
// already made. Each property is tested against its use option, so one that is not in use leaves
// no modifier and stays inherited from the styles.
void TdxDocCharacterPropertiesActions::WriteFormatting() {
  const TdxCharacterFormattingInfo& info = *FCharacterFormattingInfo;
  if (Uses(O::UseAllCaps)) WriteDocModifier<TdxDocCommandAllCaps>(FWriter, info.GetAllCaps());
  if (Uses(O::UseBackColor) && IsShadedBackColor(info.GetBackColor())) {
    TdxDocCommandBackColor command;
    command.ShadingDescriptor().SetBackgroundColor(info.GetBackColor());
    command.Write(FWriter);
  }
  if (Uses(O::UseForeColor)) WriteColor<TdxDocCommandForeColor>(FWriter, info.GetForeColor());
  if (Uses(O::UseUnderlineColor)) WriteColor<TdxDocCommandUnderlineColor>(FWriter, info.GetUnderlineColor());
  // Bold, italic, font and size apply to every script: other readers take those of
  // complex-script letters from their own modifiers, written with the same values.
  if (Uses(O::UseFontBold)) {
    WriteDocModifier<TdxDocCommandBold>(FWriter, info.GetFontBold());
    WriteDocModifier<TdxDocCommandComplexScriptBold>(FWriter, info.GetFontBold() ? 1 : 0);
  }
  if (Uses(O::UseFontItalic)) {
    WriteDocModifier<TdxDocCommandItalic>(FWriter, info.GetFontItalic());
    WriteDocModifier<TdxDocCommandComplexScriptItalic>(FWriter, info.GetFontItalic() ? 1 : 0);
  }
  if (Uses(O::UseFontName)) {
    // One index serves all four script groups. It comes from the constructor's caller; the font
    // name in the formatting info is not looked up here.
    WriteDocModifier<TdxDocCommandFontName>(FWriter, FFontNameIndex);
    WriteDocModifier<TdxDocCommandEastAsianFontName>(FWriter, FFontNameIndex);
    WriteDocModifier<TdxDocCommandNonASCIIFontName>(FWriter, FFontNameIndex);
    WriteDocModifier<TdxDocCommandComplexScriptFontName>(FWriter, FFontNameIndex);
  }
  // Called without a use check because it makes its own: a size can be written even when the
  // formatting does not set one.
  WriteFontSize();
  if (Uses(O::UseFontStrikeoutType)) {
    // Other readers keep one strikeout that the later modifier sets or clears: the one
    // that is on comes last.
    const TzaDiveDizuStrikeoutType strikeout = info.GetFontStrikeoutType();
    // Both modifiers are written in either branch, so an inherited strikeout of the other kind is
    // cleared. Single gives double off, then single on; Double gives single off, then double on;
    // no strikeout gives both off.
    if (strikeout == TzaDiveDizuStrikeoutType::Single) {
      WriteDocModifier<TdxDocCommandDoubleStrike>(FWriter, false);
      WriteDocModifier<TdxDocCommandStrike>(FWriter, true);
    } else {
      WriteDocModifier<TdxDocCommandStrike>(FWriter, false);
      WriteDocModifier<TdxDocCommandDoubleStrike>(FWriter, strikeout == TzaDiveDizuStrikeoutType::Double);
    }
  }
  const bool underline = Uses(O::UseFontUnderlineType);
  if (underline) WriteUnderline(FWriter, info);
  if (Uses(O::UseHidden)) WriteDocModifier<TdxDocCommandHidden>(FWriter, info.GetHidden());
  if (Uses(O::UseScript)) {
    TdxDocCommandScript command;
    command.SetScript(info.GetScript());
    command.Write(FWriter);
  }
  if (underline && Uses(O::UseUnderlineWordsOnly) && info.GetFontUnderlineType() == TzaDiveDizuUnderlineType::Single)
    WriteUnderline(FWriter, info);
  if (Uses(O::UseSpacing)) {
    // The limits apply to twips, so the model units are converted first and clamped afterwards.
    // This step needs the document model for its unit converter.
    const int32_t twips = FDocumentModel->UnitConverter().ModelUnitsToTwips(info.GetSpacing());
    WriteDocModifier<TdxDocCommandSpacing>(FWriter, TdxCharacterFormattingInfo::ClampSpacing(twips));
  }
}

// The run's own size wins; otherwise the default is written only when the flag from
// SetUseDefaultFontSize is on, and if neither holds nothing is written. For example, no own size,
// the flag on and a default of 22 put 22 into both size modifiers.
void TdxDocCharacterPropertiesActions::WriteFontSize() {
  const bool own = Uses(O::UseDoubleFontSize);
  if (!own && !FUseDefaultFontSize) return;
  const int32_t size = own ? FCharacterFormattingInfo->GetDoubleFontSize() : DefaultDoubleFontSize();
  WriteDocModifier<TdxDocCommandFontSize>(FWriter, size);
  WriteDocModifier<TdxDocCommandComplexScriptFontSize>(FWriter, size);
}

// Looks in the default paragraph style first, and only if that style sets a size itself. Without
// paragraph styles, or when the style leaves the size open, the document's default character
// properties decide. The cast is to a reference, so a model that does not implement the styles
// interface raises std::bad_cast instead of giving null.
int32_t TdxDocCharacterPropertiesActions::DefaultDoubleFontSize() const {
  const auto& styles = dynamic_cast<const IdxStylesContainer&>(*FDocumentModel);
  const TdxParagraphStyleCollection* paragraphStyles = styles.GetParagraphStyles();
  if (paragraphStyles && paragraphStyles->Count() > 0) {
    const TdxCharacterProperties& normal = paragraphStyles->DefaultItem()->CharacterProperties();
    if (normal.GetUseDoubleFontSize()) return normal.GetInfo().Info().GetDoubleFontSize();
  }
  return styles.GetDefaultCharacterProperties()->GetInfo().Info().GetDoubleFontSize();
}

// Runs whenever bullet information exists, even if no character formatting was captured. The
// picture's character position is written ahead of the bullet's properties.
void TdxDocCharacterPropertiesActions::WritePictureBullet() {
  TdxDocCommandPictureBulletCharacterPosition position;
  position.FValue = FPictureBulletInformation->FPictureCharacterPosition;
  position.Write(FWriter);
  TdxDocCommandPictureBulletProperties command;
  command.FPictureBullet = FPictureBulletInformation->FPictureBullet;
  command.FSuppressBulletResize = FPictureBulletInformation->FSuppressBulletResize;
  command.FDefaultPicture = FPictureBulletInformation->FDefaultPicture;
  command.Write(FWriter);
}

// Takes the formatting from the level's own character properties by address, so the level must
// outlive this object. The bullet information is created unconditionally, which makes
// CreateCharacterPropertiesModifiers end with the picture bullet modifiers for every level. Only
// the resize flag comes from the level; the other bullet fields keep their initial values.
TdxDocListCharacterPropertiesActions::TdxDocListCharacterPropertiesActions(TdxDocBinaryWriter& AOutput,
                                                                           int32_t AFontNameIndex,
                                                                           const IdxListLevel& AListLevel)
    : TdxDocCharacterPropertiesActions(AOutput, AFontNameIndex, &AListLevel.GetCharacterProperties()) {
  FPictureBulletInformation = std::make_unique<TdxDocPictureBulletInformation>();
  FPictureBulletInformation->FSuppressBulletResize = AListLevel.GetListLevelProperties().GetSuppressBulletResize();
}
