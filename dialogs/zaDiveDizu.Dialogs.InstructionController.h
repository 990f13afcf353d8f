#pragma once

// Edits the code of one field in place: switches and arguments are set, replaced or
// removed by queuing the edits first and applying them together, as one update and
// one undo step, after which the field is calculated again. Nothing changes before
// ApplyDeferredActions, so a refused edit leaves the code as it was.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class TdxPieceTable;

// The argument as a field code holds it: trimmed unless asked otherwise, and quoted
// with backslashes and quotes escaped when it holds a space, a backslash or a quote.
TdxString EscapeFieldArgument(const TdxString& AArgument, bool ATrim = true);
// A field name: brackets and parentheses escaped first, then as an argument.
TdxString EscapeFieldName(const TdxString& AName);

// ---- queued insertions, appended at the end of the code ----

class TdxInsertFieldInfo {
public:
  virtual ~TdxInsertFieldInfo() = default;
  virtual void Insert(TdxPieceTable& APieceTable, int32_t APosition) = 0;
};

class TdxInsertStringFieldInfo : public TdxInsertFieldInfo {
public:
  explicit TdxInsertStringFieldInfo(TdxString AText) : FText(std::move(AText)) {}
  void Insert(TdxPieceTable& APieceTable, int32_t APosition) override;
  const TdxString& Text() const { return FText; }

private:
  TdxString FText;
};

// A document's main story as rich content: wrapped into a field that is never
// updated, or as it is.
class TdxInsertDocumentModelFieldInfo : public TdxInsertFieldInfo {
public:
  TdxInsertDocumentModelFieldInfo(std::shared_ptr<TdxDocumentModel> AModel, bool AWrapToField)
      : FModel(std::move(AModel)), FWrapToField(AWrapToField) {}
  void Insert(TdxPieceTable& APieceTable, int32_t APosition) override;

private:
  std::shared_ptr<TdxDocumentModel> FModel;
  bool FWrapToField;
};

// A switch ("\name ") followed by rich content as its argument.
class TdxInsertStringWithDocumentModelFieldInfoBase : public TdxInsertFieldInfo {
public:
  TdxInsertStringWithDocumentModelFieldInfoBase(const TdxString& ASwitchName, std::shared_ptr<TdxDocumentModel> AModel,
                                                bool AWrapToField);
  void Insert(TdxPieceTable& APieceTable, int32_t APosition) override;

private:
  TdxInsertStringFieldInfo FSwitch;
  TdxInsertDocumentModelFieldInfo FContent;
};

class TdxInsertStringWithDocumentModelAsField : public TdxInsertStringWithDocumentModelFieldInfoBase {
public:
  TdxInsertStringWithDocumentModelAsField(const TdxString& ASwitchName, std::shared_ptr<TdxDocumentModel> AModel)
      : TdxInsertStringWithDocumentModelFieldInfoBase(ASwitchName, std::move(AModel), true) {}
};

class TdxInsertStringWithDocumentModel : public TdxInsertStringWithDocumentModelFieldInfoBase {
public:
  TdxInsertStringWithDocumentModel(const TdxString& ASwitchName, std::shared_ptr<TdxDocumentModel> AModel)
      : TdxInsertStringWithDocumentModelFieldInfoBase(ASwitchName, std::move(AModel), false) {}
};

// ---- queued replacements of a part of the code ----

class TdxUpdateFieldInfo {
public:
  explicit TdxUpdateFieldInfo(TdxDocumentLogInterval AInterval) : FInterval(AInterval) {}
  virtual ~TdxUpdateFieldInfo() = default;
  const TdxDocumentLogInterval& Interval() const { return FInterval; }
  // Deletes the interval, then puts the kind's content at its start.
  void Update(TdxPieceTable& APieceTable);

protected:
  virtual void UpdateCore(TdxPieceTable& APieceTable) = 0;

private:
  TdxDocumentLogInterval FInterval;
};

// New text; with none, one of the two spaces that surrounded the removed text goes too.
class TdxUpdateStringFieldInfo : public TdxUpdateFieldInfo {
public:
  TdxUpdateStringFieldInfo(TdxDocumentLogInterval AInterval, TdxString AText)
      : TdxUpdateFieldInfo(AInterval), FText(std::move(AText)) {}

protected:
  void UpdateCore(TdxPieceTable& APieceTable) override;

private:
  TdxString FText;
};

class TdxUpdateDocumentModelFieldInfo : public TdxUpdateFieldInfo {
public:
  TdxUpdateDocumentModelFieldInfo(TdxDocumentLogInterval AInterval, std::shared_ptr<TdxDocumentModel> AModel,
                                  bool AWrapToField)
      : TdxUpdateFieldInfo(AInterval), FContent(std::move(AModel), AWrapToField) {}

protected:
  void UpdateCore(TdxPieceTable& APieceTable) override { FContent.Insert(APieceTable, Interval().FStart); }

private:
  TdxInsertDocumentModelFieldInfo FContent;
};

class TdxUpdateDocumentModelAsField : public TdxUpdateDocumentModelFieldInfo {
public:
  TdxUpdateDocumentModelAsField(TdxDocumentLogInterval AInterval, std::shared_ptr<TdxDocumentModel> AModel)
      : TdxUpdateDocumentModelFieldInfo(AInterval, std::move(AModel), true) {}
};

class TdxUpdateDocumentModel : public TdxUpdateDocumentModelFieldInfo {
public:
  TdxUpdateDocumentModel(TdxDocumentLogInterval AInterval, std::shared_ptr<TdxDocumentModel> AModel)
      : TdxUpdateDocumentModelFieldInfo(AInterval, std::move(AModel), false) {}
};

// Later intervals first, so that applying one leaves the earlier ones where they were.
struct TdxUpdateFieldInfoComparer {
  bool operator()(const std::unique_ptr<TdxUpdateFieldInfo>& AFirst,
                  const std::unique_ptr<TdxUpdateFieldInfo>& ASecond) const {
    return AFirst->Interval().FStart > ASecond->Interval().FStart;
  }
};

// The queue: at most one pending change per switch, each argument changed once, the
// field type replaced once.
class TdxDeferredChanges {
public:
  void AddInsertion(std::unique_ptr<TdxInsertFieldInfo> AInsertion) { FDeferredInsertions.push_back(std::move(AInsertion)); }
  void AddUpdate(std::unique_ptr<TdxUpdateFieldInfo> AUpdate) { FDeferredUpdates.push_back(std::move(AUpdate)); }
  // The switch's pending change, replacing any earlier one.
  void AddSwitchInsertion(const TdxString& AName, std::unique_ptr<TdxInsertFieldInfo> AInsertion);
  void AddSwitchUpdate(const TdxString& AName, std::unique_ptr<TdxUpdateFieldInfo> AUpdate);
  void RemoveSwitchChanges(const TdxString& AName);
  bool HasSwitchChange(const TdxString& AName) const {
    return FInsertingSwitches.contains(AName) || FUpdatingSwitches.contains(AName);
  }
  // A second change of the same index is refused.
  void RegisterArgumentChange(int32_t AIndex);
  // A second replacement of the type is refused.
  void RegisterFieldTypeChange();

  std::vector<std::unique_ptr<TdxInsertFieldInfo>> TakeInsertions() { return std::exchange(FDeferredInsertions, {}); }
  std::vector<std::unique_ptr<TdxUpdateFieldInfo>> TakeUpdates();
  void Clear();

private:
  std::vector<std::unique_ptr<TdxInsertFieldInfo>> FDeferredInsertions;
  std::vector<std::unique_ptr<TdxUpdateFieldInfo>> FDeferredUpdates;
  std::map<TdxString, TdxInsertFieldInfo*> FInsertingSwitches;
  std::map<TdxString, TdxUpdateFieldInfo*> FUpdatingSwitches;
  std::set<int32_t> FArgumentPositions;
  bool FCanUpdateFieldType = true;
};

class TdxInstructionController {
public:
  // The parsed field describes AField's current code.
  TdxInstructionController(TdxPieceTable& APieceTable, TdxField& AField, TdxCalculatedFieldPtr AParsedInfo);

  TdxString GetFieldType() const;
  void UpdateFieldType(const TdxString& AName);

  // Switch names come without the backslash.
  void SetSwitch(const TdxString& AName) { SetSwitchCore(AName, nullptr, true); }
  void SetSwitch(const TdxString& AName, const TdxString& AArgument, bool ATrim = true) {
    SetSwitchCore(AName, &AArgument, ATrim);
  }
  void SetSwitch(const TdxString& AName, std::shared_ptr<TdxDocumentModel> AArgument, bool AWrapToField = true);
  void RemoveSwitch(const TdxString& AName);
  bool ContainsSwitch(const TdxString& AName) const;
  bool IsSwitchRemoving(const TdxString& AName) const { return FRemovingSwitches.contains(AName); }
  bool WillContainSwitch(const TdxString& AName) const { return ContainsSwitch(AName) && !IsSwitchRemoving(AName); }

  void SetArgument(int32_t AIndex, const TdxString& AText);
  void SetArgument(int32_t AIndex, std::shared_ptr<TdxDocumentModel> AArgument);
  TdxString GetArgumentAsString(int32_t AIndex) const { return FInstructions.GetArgumentAsString(AIndex); }

  void ApplyDeferredActions();

  bool SuppressFieldsUpdateAfterUpdateInstruction() const { return FSuppressFieldsUpdateAfterUpdateInstruction; }
  void SetSuppressFieldsUpdateAfterUpdateInstruction(bool AValue) { FSuppressFieldsUpdateAfterUpdateInstruction = AValue; }

private:
  void SetSwitchCore(const TdxString& AName, const TdxString* AArgument, bool ATrim);
  bool HasSwitch(const TdxString& AName) const { return FInstructions.GetBool(AName); }
  // The switch's own text, from its backslash.
  TdxDocumentLogInterval SwitchInterval(const TdxString& AName) const;
  // Quotes and nested-field marks included.
  TdxDocumentLogInterval SwitchArgumentInterval(const TdxString& AName) const;
  TdxDocumentLogInterval ArgumentInterval(int32_t AIndex) const;
  void RefreshFieldCodeEnd();
  void RemoveTrailingSpace();

  TdxPieceTable& FPieceTable;
  TdxField& FField;
  TdxCalculatedFieldPtr FParsedInfo;
  const TdxInstructionCollection& FInstructions;
  int32_t FFieldCodeEnd = 0;
  TdxDeferredChanges FDeferredChanges;
  std::set<TdxString> FRemovingSwitches;
  bool FSuppressFieldsUpdateAfterUpdateInstruction = false;
};
