/*
 * Turns a named editing operation into a newly made object of the class that carries it out.
 * Nothing is applied to the document here: a creator just passes its arguments on to a
 * constructor, and the caller then runs the returned object. Nearly all creators go through the
 * private Make template; the three letter-case ones use the factory of their own base class
 * instead. Return types are deduced, so the class named in a creator's body is also the type its
 * callers receive.
 */
#pragma once

// The one place callers get modifiers and inserters from: each operation makes one
// new object, owned by the caller. Object arguments are referenced, not copied, where
// the modifier keeps them (sizes list, font); the dialogs' values are copied.

#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.FloatingObject.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Paragraph.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Section.h"

#include <memory>

// Has no data, so the creators share no state and may be called in any order. Their bodies
// construct the objects, which needs complete classes; that is why the headers of the modifiers
// are included here rather than forward declared.
class TdxPieceTableModifiers {
public:
  // The creators are static and called through the class name, so callers need no object of this
  // class.
  TdxPieceTableModifiers() = delete;

  // Run modifiers.
  static auto CreateRunFontNamePropertyModifier(const TdxString& AValue) { return Make<TdxRunFontNamePropertyModifier>(AValue); }
  // The size is a float, so a half size such as 10.5 reaches the modifier unrounded.
  static auto CreateRunFontSizePropertyModifier(float AValue) { return Make<TdxRunFontSizePropertyModifier>(AValue); }
  static auto CreateRunFontBoldModifier(bool AValue) { return Make<TdxRunFontBoldModifier>(AValue); }
  static auto CreateRunFontItalicModifier(bool AValue) { return Make<TdxRunFontItalicModifier>(AValue); }
  static auto CreateRunFontUnderlineTypeModifier(TzaDiveDizuUnderlineType AValue) {
    return Make<TdxRunFontUnderlineTypeModifier>(AValue);
  }
  static auto CreateRunFontStrikeoutTypeModifier(TzaDiveDizuStrikeoutType AValue) {
    return Make<TdxRunFontStrikeoutTypeModifier>(AValue);
  }
  static auto CreateRunBackColorModifier(TdxAlphaColor AValue) { return Make<TdxRunBackColorModifier>(AValue); }
  static auto CreateRunForeColorModifier(TdxAlphaColor AValue) { return Make<TdxRunForeColorModifier>(AValue); }
  // Takes the same kind of argument as CreateRunForeColorModifier but returns a different concrete
  // class, so changing one creator leaves the other as it was.
  static auto CreateRunFontColorPropertyModifier(TdxAlphaColor AValue) {
    return Make<TdxRunFontColorPropertyModifier>(AValue);
  }
  static auto CreateRunUnderlineColorModifier(TdxAlphaColor AValue) { return Make<TdxRunUnderlineColorModifier>(AValue); }
  static auto CreateRunScriptModifier(TdxCharacterFormattingScript AValue) { return Make<TdxRunScriptModifier>(AValue); }
  // The font is passed on by reference and the modifier keeps that reference, so the font must
  // outlive the modifier. A temporary passed here would be gone at the end of the calling
  // statement.
  static auto CreateRunFontModifier(const TdxFontDescription& AFont) { return Make<TdxRunFontModifier>(AFont); }
  // This pair takes no argument, while the Increase and Decrease pair below is given a list of
  // predefined sizes. They are separate classes, so take care not to swap the similar names.
  static auto CreateRunIncrementFontSizeModifier() { return Make<TdxRunIncrementFontSizeModifier>(); }
  static auto CreateRunDecrementFontSizeModifier() { return Make<TdxRunDecrementFontSizeModifier>(); }
  // The collection is kept by reference, as the font is: it must stay alive for as long as the
  // returned modifier is used.
  static auto CreateRunIncreaseFontSizeModifier(const TdxPredefinedFontSizeCollection& ASizes) {
    return Make<TdxRunIncreaseFontSizeModifier>(ASizes);
  }
  static auto CreateRunDecreaseFontSizeModifier(const TdxPredefinedFontSizeCollection& ASizes) {
    return Make<TdxRunDecreaseFontSizeModifier>(ASizes);
  }
  // The three case changes share one modifier base; what differs is the history item type given as
  // the template argument. Another case change would need its own history item and a creator like
  // these. The returned type is whatever Create declares, not something Make chooses.
  static auto CreateUpperCaseModifier() {
    return TdxRunChangeCaseModifierBase::Create<TdxTextRunMakeUpperCaseHistoryItem>();
  }
  static auto CreateLowerCaseModifier() {
    return TdxRunChangeCaseModifierBase::Create<TdxTextRunMakeLowerCaseHistoryItem>();
  }
  static auto CreateRunToggleCaseModifier() { return TdxRunChangeCaseModifierBase::Create<TdxTextRunToggleCaseHistoryItem>(); }

  // Paragraph modifiers.
  static auto CreateParagraphAlignmentModifier(TzaDiveDizuParagraphAlignment AValue) {
    return Make<TdxParagraphAlignmentModifier>(AValue);
  }
  static auto CreateParagraphLeftIndentModifier(int32_t AValue) { return Make<TdxParagraphLeftIndentModifier>(AValue); }
  static auto CreateParagraphRightIndentModifier(int32_t AValue) { return Make<TdxParagraphRightIndentModifier>(AValue); }
  // Takes a delta and an upper limit where CreateParagraphLeftIndentModifier takes one value. Both
  // arguments are int32_t, so the compiler does not notice if they are swapped: the delta comes
  // first.
  static auto CreateAssignParagraphLeftIndentModifier(int32_t ADelta, int32_t AMaxValue) {
    return Make<TdxAssignParagraphLeftIndentModifier>(ADelta, AMaxValue);
  }
  // A caller that gives just the indent gets the modifier's own NoLimit as the maximum. The
  // constant lives in the modifier class, so the default here follows it if it changes.
  static auto CreateParagraphFirstLineIndentModifier(int32_t AValue,
                                                     int32_t AMaxIndent = TdxParagraphFirstLineIndentModifier::NoLimit) {
    return Make<TdxParagraphFirstLineIndentModifier>(AValue, AMaxIndent);
  }
  static auto CreateParagraphSpacingModifier(TzaDiveDizuParagraphLineSpacing AValue) {
    return Make<TdxParagraphSpacingModifier>(AValue);
  }
  static auto CreateTabFormattingInfoModifier(const TdxTabFormattingInfo& ATabs, int32_t ADefaultTabWidth) {
    return Make<TdxTabFormattingInfoModifier>(ATabs, ADefaultTabWidth);
  }
  // Has the same parameters as CreateTabFormattingInfoModifier, so the compiler accepts either
  // name at a call; the choice between the two classes rests on the name alone.
  static auto CreateOwnTabFormattingInfoModifier(const TdxTabFormattingInfo& ATabs, int32_t ADefaultTabWidth) {
    return Make<TdxOwnTabFormattingInfoModifier>(ATabs, ADefaultTabWidth);
  }

  // Section modifiers.
  static auto CreateSectionPageOrientationLandscapeModifier(bool ALandscape) {
    return Make<TdxSectionPageOrientationLandscapeModifier>(ALandscape);
  }
  static auto CreateSectionLineNumberingStepAndRestartModifier(TzaDiveDizuLineNumberingRestart AValue) {
    return Make<TdxSectionLineNumberingStepAndRestartModifier>(AValue);
  }
  static auto CreateSectionLineNumberingModifier(const TdxLineNumberingInfo& AValue) {
    return Make<TdxSectionLineNumberingModifier>(AValue);
  }
  static auto CreateSectionPageSetupModifier(const TdxPageSetupInfo& AValue) {
    return Make<TdxSectionPageSetupModifier>(AValue);
  }
  static auto CreateSectionColumnsSetupModifier(const TdxColumnsInfoUI& AValue) {
    return Make<TdxSectionColumnsSetupModifier>(AValue);
  }

  // Floating-object modifiers.
  static auto CreateFloatingObjectRunTextWrapTypeModifier(TdxFloatingObjectTextWrapType AValue) {
    return Make<TdxFloatingObjectRunTextWrapTypeModifier>(AValue);
  }
  static auto CreateFloatingObjectRunHorizontalPositionAlignmentModifier(TzaDiveDizuShapeHorizontalAlignment AValue) {
    return Make<TdxFloatingObjectRunHorizontalPositionAlignmentModifier>(AValue);
  }
  static auto CreateFloatingObjectRunVerticalPositionAlignmentModifier(TzaDiveDizuShapeVerticalAlignment AValue) {
    return Make<TdxFloatingObjectRunVerticalPositionAlignmentModifier>(AValue);
  }
  static auto CreateFloatingObjectRunHorizontalPositionTypeModifier(TzaDiveDizuShapeRelativeHorizontalPosition AValue) {
    return Make<TdxFloatingObjectRunHorizontalPositionTypeModifier>(AValue);
  }
  static auto CreateFloatingObjectRunVerticalPositionTypeModifier(TzaDiveDizuShapeRelativeVerticalPosition AValue) {
    return Make<TdxFloatingObjectRunVerticalPositionTypeModifier>(AValue);
  }
  static auto CreateFloatingObjectRunFillColorModifier(TdxAlphaColor AValue) {
    return Make<TdxFloatingObjectRunFillColorModifier>(AValue);
  }
  static auto CreateFloatingObjectRunOutlineColorModifier(TdxAlphaColor AValue) {
    return Make<TdxFloatingObjectRunOutlineColorModifier>(AValue);
  }
  // AValue is the width, not a colour. The class made here also gives a colourless shape a black
  // outline; the plain width modifier it derives from has no creator in this class.
  static auto CreateFloatingObjectRunOutlineWidthAndColorModifier(int32_t AValue) {
    return Make<TdxFloatingObjectRunOutlineWidthAndColorModifier>(AValue);
  }
  // The flag picks the side of the text, and both values end with the wrap type None. To change
  // the wrapping alone, use CreateFloatingObjectRunTextWrapTypeModifier.
  static auto CreateFloatingObjectRunIsBehindDocTextWrapTypeNoneModifier(bool ABehind) {
    return Make<TdxFloatingObjectRunIsBehindDocTextWrapTypeNoneModifier>(ABehind);
  }

  // Inserters.
  static auto CreateTextInserter(TdxSimplePieceTable* APieceTable) { return Make<TdxSimpleTextInserter>(APieceTable); }
  // Inserters are bound to one story when they are made, whereas the modifiers above receive just
  // their values. TdxObjectInserter reads the document model from the piece table in its
  // constructor and stores both as raw pointers, so the piece table must not be null and must
  // outlive the inserter.
  static auto CreateSectionInserter(TdxSimplePieceTable* APieceTable) { return Make<TdxSectionInserter>(APieceTable); }
  static auto CreateFieldSymbolResultInserter(TdxSimplePieceTable* APieceTable) {
    return Make<TdxFieldSymbolResultInserter>(APieceTable);
  }
  static auto CreateFloatingObjectAnchorInserter(TdxSimplePieceTable* APieceTable) {
    return Make<TdxFloatingObjectAnchorInserter>(APieceTable);
  }
  static auto CreateFootNoteRunInserter(TdxSimplePieceTable* APieceTable) {
    return Make<TdxFootNoteRunInserter>(APieceTable);
  }
  static auto CreateEndNoteRunInserter(TdxSimplePieceTable* APieceTable) {
    return Make<TdxEndNoteRunInserter>(APieceTable);
  }

private:
  // T is named by the creator and the argument types are deduced. The result is a unique_ptr to
  // the exact class, which a caller can move into a unique_ptr to a public base.
  template <class T, class... TArgs>
  static std::unique_ptr<T> Make(TArgs&&... AArgs) {
    // Forwarding keeps references as references: a const TdxFontDescription& arrives at the
    // constructor as the caller's own object. If Make took its arguments by value, a modifier that
    // keeps a reference would point at a copy that dies when Make returns.
    return std::make_unique<T>(std::forward<TArgs>(AArgs)...);
  }
};
