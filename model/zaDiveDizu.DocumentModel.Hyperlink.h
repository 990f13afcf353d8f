#pragma once

// Hyperlinks: the target of a HYPERLINK field kept beside the field, keyed by the
// field's index in its story; the builder of the field's instruction; the undo items
// that store, drop and replace the information.

#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TdxHyperlinkInfo : public TdxCloneable<TdxHyperlinkInfo> {
public:
  // The shared record answered for a field that has none.
  static const TdxHyperlinkInfo& Empty();

  virtual ~TdxHyperlinkInfo() = default;
  virtual void CopyFrom(const TdxHyperlinkInfo& ASource);

  const TdxString& Anchor() const { return FAnchor; }
  void SetAnchor(const TdxString& AValue) { FAnchor = AValue; }
  const TdxString& NavigateUri() const { return FNavigateUri; }
  void SetNavigateUri(const TdxString& AValue) { FNavigateUri = AValue; }
  const TdxString& Target() const { return FTarget; }
  void SetTarget(const TdxString& AValue) { FTarget = AValue; }
  const TdxString& ToolTip() const { return FToolTip; }
  void SetToolTip(const TdxString& AValue) { FToolTip = AValue; }
  bool Visited() const { return FVisited; }
  void SetVisited(bool AValue) { FVisited = AValue; }

  // The address, with "#" and the anchor when there is one; empty without an address.
  TdxString CreateUrl() const;
  // The tooltip; without one, "Current Document" for a hidden bookmark of this
  // document, else the address and the anchor.
  TdxString GetActualToolTip() const;

private:
  TdxString FAnchor;
  TdxString FNavigateUri;
  TdxString FTarget;
  TdxString FToolTip;
  bool FVisited = false;
};

// Records keyed by field index. A record stays held after its key is dropped, so that
// undo and redo can map it again.
class TdxHyperlinkInfoCollection {
public:
  // Takes AInfo over. Add raises "Duplicates not allowed" for a
  // mapped field index; SetItem replaces the mapping.
  TdxHyperlinkInfo* Add(int32_t AFieldIndex, std::unique_ptr<TdxHyperlinkInfo> AInfo);
  TdxHyperlinkInfo* SetItem(int32_t AFieldIndex, std::unique_ptr<TdxHyperlinkInfo> AInfo);
  // AInfo must be a record this collection holds.
  void Add(int32_t AFieldIndex, TdxHyperlinkInfo* AInfo);
  void SetItem(int32_t AFieldIndex, TdxHyperlinkInfo* AInfo);
  // Drops the mapping; the record stays held.
  void Remove(int32_t AFieldIndex) { FHyperlinkIndexes.erase(AFieldIndex); }
  // A field index without a record raises the argument error naming "fieldIndex".
  TdxHyperlinkInfo* GetItem(int32_t AFieldIndex) const;
  bool TryGetHyperlinkInfo(int32_t AFieldIndex, TdxHyperlinkInfo*& AInfo) const;
  bool IsHyperlink(int32_t AFieldIndex) const { return FHyperlinkIndexes.contains(AFieldIndex); }
  int32_t GetCount() const { return static_cast<int32_t>(FHyperlinkInfos.size()); }
  void Clear();
  // Every field index at or above AFrom moves by ADeltaIndex.
  void RecalcKeys(int32_t AFrom, int32_t ADeltaIndex);
  // The mapped field indexes, ascending.
  std::vector<int32_t> FieldIndexes() const;

private:
  int32_t Hold(std::unique_ptr<TdxHyperlinkInfo> AInfo);
  int32_t PositionOf(const TdxHyperlinkInfo* AInfo) const;

  std::vector<std::unique_ptr<TdxHyperlinkInfo>> FHyperlinkInfos;
  std::map<int32_t, int32_t> FHyperlinkIndexes;
};

// Kinds of addresses and their normal forms, and addresses inside field codes. The
// patterns match case-sensitively: "HTTP://host" is no web address.
class TdxHyperlinkUriHelper {
public:
  // The normal form of the first kind that matches, in the order file address, web
  // address, local path, network path, mail address, relative path; other texts as they are.
  static TdxString EnsureUriIsValid(const TdxString& AUri);
  // A local or network path as a file address; anything else as it is.
  static TdxString ConvertToUrl(const TdxString& AUri);
  // ARelativePath beside the file ABasePath names, "." and ".." resolved, as a local path.
  static TdxString ConvertRelativePathToAbsolute(const TdxString& ARelativePath, const TdxString& ABasePath);
  static bool IsFileUri(const TdxString& AUri);
  static bool IsUrl(const TdxString& AUri);
  static bool IsMailAddress(const TdxString& AUri);
  static bool IsLocalPath(const TdxString& AUri);
  static bool IsRemotePath(const TdxString& AUri);
  static bool IsRelativePath(const TdxString& AUri);

  // The address inside the field code has every backslash doubled.
  static TdxString ConvertToHyperlinkUri(const TdxString& AUri);
  static TdxString ConvertFromHyperlinkUri(const TdxString& AUri);
  // A value as it stands between the quotes of a field argument, so that the
  // field-code scanner reads it back whole.
  static TdxString EscapeHyperlinkFieldParameterString(const TdxString& AValue);
};

// The HYPERLINK instruction of a record: address, then the "l", "o", "t" switches.
class TdxHyperlinkInstructionBuilder {
public:
  using TdxSwitchValue = TdxString (*)(const TdxHyperlinkInfo&);
  struct TdxSwitchAttribute {
    char16_t Switch;
    TdxSwitchValue Value;
  };

  explicit TdxHyperlinkInstructionBuilder(const TdxHyperlinkInfo& AInfo) : FHyperlinkInfo(AInfo) {}
  virtual ~TdxHyperlinkInstructionBuilder() = default;

  virtual const std::vector<TdxSwitchAttribute>& GetAttributes() const;
  virtual TdxString GetFieldType() const { return u"HYPERLINK"; }
  virtual TdxString GetIndividualSwitches() const;
  virtual TdxString GetArgument() const;
  virtual TdxString GetFieldInstruction() const;

private:
  const TdxHyperlinkInfo& FHyperlinkInfo;
};

// The address and anchor of the hyperlink around a run, for a walk over one story's
// runs in increasing order. A snapshot of the story's hyperlinks at creation.
class TdxHyperlinkCalculator {
public:
  explicit TdxHyperlinkCalculator(const TdxSimplePieceTable& APieceTable);
  // Empty for a run outside every hyperlink.
  TdxString GetUrl(int32_t ARunIndex);
  TdxString GetAnchor(int32_t ARunIndex);

private:
  struct TdxUrlEntry {
    int32_t FirstRunIndex;
    int32_t LastRunIndex;
    TdxString Url;
    TdxString Anchor;
  };
  const TdxUrlEntry* Find(int32_t ARunIndex);

  std::vector<TdxUrlEntry> FUrls;  // in field order
  int32_t FCurrent = -1;
};

// ---- undo items ----

class TdxInsertHyperlinkInfoHistoryItem : public TzaDiveDizuHistoryItem {
public:
  TdxInsertHyperlinkInfoHistoryItem(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex,
                                    std::unique_ptr<TdxHyperlinkInfo> AInfo);
  int32_t FFieldIndex;
  TdxHyperlinkInfo* HyperlinkInfo() const { return FHyperlinkInfo; }

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxHyperlinkInfo* FHyperlinkInfo;
  std::unique_ptr<TdxHyperlinkInfo> FOwnedInfo;  // until the collection holds it
};

class TdxDeleteHyperlinkInfoHistoryItem : public TzaDiveDizuHistoryItem {
public:
  TdxDeleteHyperlinkInfoHistoryItem(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex)
      : TzaDiveDizuHistoryItem(APieceTable), FFieldIndex(AFieldIndex) {}
  int32_t FFieldIndex;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxHyperlinkInfo* FDeletedHyperlinkInfo = nullptr;
};

class TdxReplaceHyperlinkInfoHistoryItem : public TzaDiveDizuHistoryItem {
public:
  TdxReplaceHyperlinkInfoHistoryItem(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex,
                                     std::unique_ptr<TdxHyperlinkInfo> ANewInfo);
  int32_t FFieldIndex;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxHyperlinkInfo* FOldInfo = nullptr;
  TdxHyperlinkInfo* FNewInfo;
  std::unique_ptr<TdxHyperlinkInfo> FOwnedNewInfo;  // until the collection holds it
};
