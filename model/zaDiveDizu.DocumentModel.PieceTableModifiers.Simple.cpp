#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

bool TdxSimpleTextInserter::CanMerge(int32_t ALogPosition) {
  return ALogPosition == FPieceTable->GetLastInsertedRunInfo().LogPosition();
}

void TdxSimpleTextInserter::Merge(int32_t ALogPosition, int32_t AParagraphIndex) {
  auto item = std::make_unique<TdxTextRunAppendTextHistoryItem>(FPieceTable);
  item->FParagraphIndex = AParagraphIndex;
  item->FRunIndex = FPieceTable->GetLastInsertedRunInfo().RunIndex();
  item->FLogPosition = ALogPosition;
  item->FTextLength = FTextLength;
  // Executed before it is handed over: outside a transaction the history keeps no
  // reference to it.
  item->Execute();
  if (auto* history = dynamic_cast<TzaDiveDizuDocumentHistory*>(FDocumentModel->History()))
    history->AddRangeTextAppendedHistoryItem(std::move(item));
  else
    FDocumentModel->AddHistoryItem(std::move(item));
}

void TdxSimpleTextInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                                          bool AForceVisible) {
  auto item = std::make_unique<TdxTextRunInsertedHistoryItem>(FPieceTable);
  item->FNewLength = FTextLength;
  AddInsertedItem(std::move(item), AParagraph, ARunIndex, AForceVisible, FTextLength);
  FPieceTable->GetLastInsertedRunInfo().SetLogPosition(ALogPosition + FTextLength);
}

void TdxParagraphInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t ALogPosition,
                                         bool AForceVisible) {
  const int32_t paragraphIndex = AParagraph.GetIndex();
  AddInsertedItem(std::make_unique<TdxParagraphRunInsertedHistoryItem>(FPieceTable), AParagraph, ARunIndex,
                  AForceVisible, 1);
  auto item = std::make_unique<TdxParagraphInsertedBaseHistoryItem>(FPieceTable);
  item->FParagraphIndex = paragraphIndex;
  item->FLogPosition = ALogPosition;
  item->FParagraphMarkRunIndex = ARunIndex;
  TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
}

TdxInlinePictureInserter::TdxInlinePictureInserter(TdxSimplePieceTable* APieceTable,
                                                   const TdxOfficeImageReference& AImage, float AScaleX, float AScaleY,
                                                   TdxAlphaColor AFillColor, bool AUseScreenDpi)
    : TdxObjectInserter(APieceTable),
      FFillColor(AFillColor),
      FImage(std::make_unique<TdxOfficeImageReference>(AImage.Owner(), AImage.Image())),
      FScaleX(AScaleX),
      FScaleY(AScaleY),
      FUseScreenDpi(AUseScreenDpi) {
  FTextLength = 1;
}

void TdxInlinePictureInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t,
                                             bool AForceVisible) {
  auto item = std::make_unique<TdxInlinePictureRunInsertedHistoryItem>(FPieceTable);
  item->SetImage(*FImage);
  item->FScaleX = FScaleX;
  item->FScaleY = FScaleY;
  item->FFillColor = FFillColor;
  AddInsertedItem(std::move(item), AParagraph, ARunIndex, AForceVisible, 1);
}

void TdxSeparatorTextRunInserter::PerformInsert(TdxSimpleParagraph& AParagraph, int32_t ARunIndex, int32_t,
                                                bool AForceVisible) {
  AddInsertedItem(std::make_unique<TdxSeparatorRunInsertedHistoryItem>(FPieceTable), AParagraph, ARunIndex,
                  AForceVisible, 1);
}

std::unique_ptr<TdxObjectInserter> CreateSeparatorTextRunInserter(TdxSimplePieceTable* APieceTable) {
  return std::make_unique<TdxSeparatorTextRunInserter>(APieceTable);
}
