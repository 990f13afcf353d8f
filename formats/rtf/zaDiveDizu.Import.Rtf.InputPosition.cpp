#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"

#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxRtfInputPositionState::TdxRtfInputPositionState(const TdxRtfInputPosition& APosition)
    : FRtfFormattingInfo(APosition.RtfFormattingInfo().Clone()) {}

TdxRtfInputPositionState::~TdxRtfInputPositionState() = default;

TdxRtfInputPosition::TdxRtfInputPosition(TdxPieceTable* APieceTable)
    : TdxInputPosition(APieceTable),
      FRtfFormattingInfo(std::make_unique<TdxRtfFormattingInfo>(static_cast<uint32_t>(GetAnsiCodePage()))) {}

TdxRtfInputPosition::~TdxRtfInputPosition() = default;

void TdxRtfInputPosition::SetRtfFormattingInfo(std::unique_ptr<TdxRtfFormattingInfo> AValue) {
  FRtfFormattingInfo = std::move(AValue);
}

std::unique_ptr<TdxRtfInputPositionState> TdxRtfInputPosition::GetState() const {
  return std::make_unique<TdxRtfInputPositionState>(*this);
}

void TdxRtfInputPosition::SetState(TdxRtfInputPositionState& AState) {
  FRtfFormattingInfo = std::move(AState.FRtfFormattingInfo);
}

void TdxRtfInputPosition::SetFont(const TdxString& AValue) { CharacterFormatting().SetFontName(AValue); }

TdxRtfDocumentProperties::TdxRtfDocumentProperties() : FDefaultCodePage(static_cast<uint32_t>(GetAnsiCodePage())) {}
