#pragma once

// The state of one copy from a source story into a target story: the two stories, the
// target position that advances as content goes in, the copy options and the maps from
// source formatting to the target formatting already made for it.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <cstdint>
#include <map>
#include <tuple>

// Key and value of the character formatting map.
struct TdxRunCharacterFormatting {
  int32_t FCharacterStyleIndex = 0;
  int32_t FCharacterPropertiesIndex = 0;
  bool operator<(const TdxRunCharacterFormatting& AOther) const {
    return std::tie(FCharacterStyleIndex, FCharacterPropertiesIndex) <
           std::tie(AOther.FCharacterStyleIndex, AOther.FCharacterPropertiesIndex);
  }
};

struct TdxRunParagraphFormattingKey {
  int32_t FParagraphStyleIndex = 0;
  int32_t FParagraphPropertiesIndex = 0;
  int32_t FNumberingListIndex = -1;
  int32_t FNumberingListLevel = 0;
  bool operator<(const TdxRunParagraphFormattingKey& AOther) const {
    return std::tie(FParagraphStyleIndex, FParagraphPropertiesIndex, FNumberingListIndex, FNumberingListLevel) <
           std::tie(AOther.FParagraphStyleIndex, AOther.FParagraphPropertiesIndex, AOther.FNumberingListIndex,
                    AOther.FNumberingListLevel);
  }
};

// The target paragraph's formatting made for a key.
struct TdxRunParagraphFormatting {
  int32_t FParagraphStyleIndex = 0;
  int32_t FParagraphPropertiesIndex = 0;
};

class TdxCustomDocumentModelCopyManager {
public:
  // The target position starts at the target story's start.
  TdxCustomDocumentModelCopyManager(
      TdxSimplePieceTable* ASourcePieceTable, TdxSimplePieceTable* ATargetPieceTable,
      TdxParagraphNumerationCopyOptions AParagraphNumerationCopyOptions = TdxParagraphNumerationCopyOptions::CopyAlways,
      TdxFormattingCopyOptions AFormattingCopyOptions = TdxFormattingCopyOptions::UseDestinationStyles);
  TdxCustomDocumentModelCopyManager(const TdxCustomDocumentModelCopyManager&) = delete;
  TdxCustomDocumentModelCopyManager& operator=(const TdxCustomDocumentModelCopyManager&) = delete;
  virtual ~TdxCustomDocumentModelCopyManager() = default;

  virtual void CopyAdditionalInfo(bool /*ACopyBetweenInternalModels*/) {}

  TdxSimplePieceTable* GetSourcePieceTable() const { return FSourcePieceTable; }
  TdxSimplePieceTable* TargetPieceTable() const { return FTargetPieceTable; }
  TdxDocumentModelPosition& TargetPosition() { return FTargetPosition; }
  TdxCustomDocumentModel* GetSourceModel() const { return FSourcePieceTable->DocumentModel(); }
  TdxCustomDocumentModel* GetTargetModel() const { return FTargetPieceTable->DocumentModel(); }
  TdxParagraphNumerationCopyOptions ParagraphNumerationCopyOptions() const { return FParagraphNumerationCopyOptions; }
  TdxFormattingCopyOptions FormattingCopyOptions() const { return FFormattingCopyOptions; }
  bool ParagraphWasInsertedBeforeTable() const { return FParagraphWasInsertedBeforeTable; }
  void SetParagraphWasInsertedBeforeTable(bool AValue) { FParagraphWasInsertedBeforeTable = AValue; }
  const std::map<TdxRunCharacterFormatting, TdxRunCharacterFormatting>& CharacterFormattingMap() const {
    return FMapSourceToTargetCharacterFormatting;
  }
  const std::map<TdxRunParagraphFormattingKey, TdxRunParagraphFormatting>& ParagraphFormattingMap() const {
    return FMapSourceToTargetParagraphFormatting;
  }

protected:
  std::map<TdxRunCharacterFormatting, TdxRunCharacterFormatting>& MapSourceToTargetCharacterFormatting() {
    return FMapSourceToTargetCharacterFormatting;
  }
  std::map<TdxRunParagraphFormattingKey, TdxRunParagraphFormatting>& MapSourceToTargetParagraphFormatting() {
    return FMapSourceToTargetParagraphFormatting;
  }

private:
  TdxSimplePieceTable* FSourcePieceTable;
  TdxSimplePieceTable* FTargetPieceTable;
  TdxParagraphNumerationCopyOptions FParagraphNumerationCopyOptions;
  TdxFormattingCopyOptions FFormattingCopyOptions;
  bool FParagraphWasInsertedBeforeTable = false;
  std::map<TdxRunCharacterFormatting, TdxRunCharacterFormatting> FMapSourceToTargetCharacterFormatting;
  std::map<TdxRunParagraphFormattingKey, TdxRunParagraphFormatting> FMapSourceToTargetParagraphFormatting;
  TdxDocumentModelPosition FTargetPosition;
};

// Told of each insertion in order; advances the target position past it and, with
// KeepSourceFormatting, gives the copy the source's effective look.
class TdxSimpleDocumentModelCopyManager : public TdxCustomDocumentModelCopyManager {
public:
  using TdxCustomDocumentModelCopyManager::TdxCustomDocumentModelCopyManager;

  virtual void OnTargetParagraphInserted(TdxSimpleParagraph& ASourceParagraph, TdxSimpleParagraph& ATargetParagraph,
                                         TdxTextRunBase& ATargetMarkRun, TdxTextRunBase& ASourceMarkRun);
  virtual void OnTargetRunInserted(TdxTextRunBase& ASourceRun, TdxTextRunBase& ATargetRun);
  // A formatting met before costs one lookup; otherwise each effective property that
  // differs is set on the target, and the result is remembered.
  virtual void ApplySourceParagraphFormatting(TdxSimpleParagraph& ASourceParagraph,
                                              TdxSimpleParagraph& ATargetParagraph);
  virtual void ApplySourceCharacterFormatting(TdxTextRunBase& ASourceRun, TdxTextRunBase& ATargetRun);
};
