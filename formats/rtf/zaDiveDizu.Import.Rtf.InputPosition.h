#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.CharacterDecoding.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <memory>
#include <vector>

class TdxPieceTable;
class TdxRtfInputPosition;

// The formatting of a story snapshotted at an opening brace and put back at the
// matching closing brace.
class TdxRtfInputPositionState {
public:
  explicit TdxRtfInputPositionState(const TdxRtfInputPosition& APosition);
  ~TdxRtfInputPositionState();

  // Taken by the position when the state is restored.
  std::unique_ptr<TdxRtfFormattingInfo> FRtfFormattingInfo;
};

// The reader's position in one story with the formatting for what comes next.
class TdxRtfInputPosition : public TdxInputPosition {
public:
  explicit TdxRtfInputPosition(TdxPieceTable* APieceTable);
  ~TdxRtfInputPosition();

  TdxRtfFormattingInfo& RtfFormattingInfo() const { return *FRtfFormattingInfo; }
  void SetRtfFormattingInfo(std::unique_ptr<TdxRtfFormattingInfo> AValue);
  std::unique_ptr<TdxRtfInputPositionState> GetState() const;
  // Restores the snapshot; its formatting info becomes the current one.
  void SetState(TdxRtfInputPositionState& AState);
  // The font name of a font reference.
  void SetFont(const TdxString& AValue);

private:
  std::unique_ptr<TdxRtfFormattingInfo> FRtfFormattingInfo;
};

// What the whole document declares: code page, fonts, colours, user names.
class TdxRtfDocumentProperties {
public:
  TdxRtfDocumentProperties();

  TdxRtfColorCollection& Colors() { return FColors; }
  TdxRtfFontInfoCollection& Fonts() { return FFonts; }
  uint32_t DefaultCodePage() const { return FDefaultCodePage; }
  void SetDefaultCodePage(uint32_t AValue) { FDefaultCodePage = AValue; }
  int32_t DefaultFontNumber() const { return FDefaultFontNumber; }
  void SetDefaultFontNumber(int32_t AValue) { FDefaultFontNumber = AValue; }
  std::vector<TdxString>& UserNames() { return FUserNames; }
  const std::vector<TdxString>& UserNames() const { return FUserNames; }

private:
  TdxRtfColorCollection FColors;
  uint32_t FDefaultCodePage;
  int32_t FDefaultFontNumber = 0;
  TdxRtfFontInfoCollection FFonts;
  std::vector<TdxString> FUserNames;
};
