#pragma once

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <map>
#include <memory>
#include <optional>
#include <stack>

class TdxField;
class TdxPieceTable;
class TdxRangePermissionInfo;
class TdxTable;
class TdxParagraphFormattingBase;
class TdxParagraphFrameFormattingBase;
class TdxTabFormattingInfo;

// What a reader collects about a range before it can insert it; both ends are log
// positions, -1 until read.
class TdxImportBookmarkInfoCore {
public:
  virtual ~TdxImportBookmarkInfoCore() = default;
  // False while an end is missing; otherwise orders the ends and clamps them to one
  // past the story's end.
  virtual bool Validate(const TdxPieceTable& APieceTable);

  int32_t Start() const { return FStart; }
  void SetStart(int32_t AValue) { FStart = AValue; }
  int32_t End() const { return FEnd; }
  void SetEnd(int32_t AValue) { FEnd = AValue; }

private:
  int32_t FStart = -1;
  int32_t FEnd = -1;
};

class TdxImportBookmarkInfo : public TdxImportBookmarkInfoCore {
public:
  // Also needs a name that the story has not given to a bookmark yet.
  bool Validate(const TdxPieceTable& APieceTable) override;

  const TdxString& Name() const { return FName; }
  void SetName(const TdxString& AValue) { FName = AValue; }

private:
  TdxString FName;
};

class TdxImportRangePermissionInfo : public TdxImportBookmarkInfoCore {
public:
  TdxImportRangePermissionInfo();
  ~TdxImportRangePermissionInfo() override;
  // Also needs a user or group and a range that is not empty, its ends in either order.
  bool Validate(const TdxPieceTable& APieceTable) override;

  TdxRangePermissionInfo& PermissionInfo() const { return *FPermissionInfo; }

private:
  std::unique_ptr<TdxRangePermissionInfo> FPermissionInfo;
};

// A field being read. The info owns its field until the field is handed on
// (SetField, which marks it used).
class TdxImportFieldInfo {
public:
  explicit TdxImportFieldInfo(TdxSimplePieceTable* APieceTable);
  TdxImportFieldInfo(const TdxImportFieldInfo&) = delete;
  TdxImportFieldInfo& operator=(const TdxImportFieldInfo&) = delete;
  virtual ~TdxImportFieldInfo();

  TdxField* Field() const { return FField; }
  void SetField(TdxField* AValue);
  // Hands the info's own field on (to the story's collection) and marks it used.
  std::unique_ptr<TdxField> ReleaseField();
  bool IsFieldUsed() const { return FIsFieldUsed; }

  int32_t CodeStartIndex() const { return FCodeStartIndex; }
  void SetCodeStartIndex(int32_t AValue) { FCodeStartIndex = AValue; }
  int32_t CodeEndIndex() const { return FCodeEndIndex; }
  void SetCodeEndIndex(int32_t AValue) { FCodeEndIndex = AValue; }
  int32_t ResultEndIndex() const { return FResultEndIndex; }
  void SetResultEndIndex(int32_t AValue) { FResultEndIndex = AValue; }
  bool DisableUpdate() const { return FDisableUpdate; }
  void SetDisableUpdate(bool AValue) { FDisableUpdate = AValue; }
  bool HideByParent() const { return FHideByParent; }
  void SetHideByParent(bool AValue) { FHideByParent = AValue; }
  bool Locked() const { return FLocked; }
  void SetLocked(bool AValue) { FLocked = AValue; }

private:
  std::unique_ptr<TdxField> FOwnedField;
  TdxField* FField = nullptr;
  int32_t FCodeStartIndex = 0;
  int32_t FCodeEndIndex = 0;
  int32_t FResultEndIndex = 0;
  bool FDisableUpdate = false;
  bool FHideByParent = false;
  bool FLocked = false;
  bool FIsFieldUsed = false;
};

// The reader's input position with the formatting of the next paragraph.
class TdxImportInputPosition : public TdxInputPosition {
public:
  explicit TdxImportInputPosition(TdxSimplePieceTable* APieceTable);
  ~TdxImportInputPosition();

  bool IsContainsParagraphFrame() const { return FIsContainsParagraphFrame; }
  void SetIsContainsParagraphFrame(bool AValue) { FIsContainsParagraphFrame = AValue; }
  TdxCharacterFormattingBase& ParagraphMarkCharacterFormatting() const { return *FParagraphMarkCharacterFormatting; }
  TdxParagraphFormattingBase& ParagraphFormatting() const { return *FParagraphFormatting; }
  TdxParagraphFrameFormattingBase& ParagraphFrameFormatting() const { return *FParagraphFrameFormatting; }
  TdxTabFormattingInfo& ParagraphTabs() const { return *FParagraphTabs; }
  int32_t ParagraphStyleIndex() const { return FParagraphStyleIndex; }
  void SetParagraphStyleIndex(int32_t AValue) { FParagraphStyleIndex = AValue; }
  int32_t ParagraphMarkCharacterStyleIndex() const { return FParagraphMarkCharacterStyleIndex; }
  void SetParagraphMarkCharacterStyleIndex(int32_t AValue) { FParagraphMarkCharacterStyleIndex = AValue; }
  int32_t TableCellStyleIndex() const { return FTableCellStyleIndex; }
  void SetTableCellStyleIndex(int32_t AValue) { FTableCellStyleIndex = AValue; }

private:
  bool FIsContainsParagraphFrame = false;
  std::unique_ptr<TdxCharacterFormattingBase> FParagraphMarkCharacterFormatting;
  std::unique_ptr<TdxParagraphFormattingBase> FParagraphFormatting;
  std::unique_ptr<TdxParagraphFrameFormattingBase> FParagraphFrameFormatting;
  std::unique_ptr<TdxTabFormattingInfo> FParagraphTabs;
  int32_t FParagraphStyleIndex = 0;
  int32_t FParagraphMarkCharacterStyleIndex = 0;
  int32_t FTableCellStyleIndex = 0;
};

// What a reader keeps for one story while reading it.
class TdxImportPieceTableInfoBase {
public:
  using TBookmarks = std::map<TdxString, std::unique_ptr<TdxImportBookmarkInfo>>;
  using TRangePermissions = std::map<TdxString, std::unique_ptr<TdxImportRangePermissionInfo>>;

  explicit TdxImportPieceTableInfoBase(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxImportPieceTableInfoBase(const TdxImportPieceTableInfoBase&) = delete;
  TdxImportPieceTableInfoBase& operator=(const TdxImportPieceTableInfoBase&) = delete;
  virtual ~TdxImportPieceTableInfoBase() = default;

  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }
  TBookmarks& Bookmarks() { return FBookmarks; }
  TRangePermissions& RangePermissions() { return FRangePermissions; }

private:
  TdxSimplePieceTable* FPieceTable;
  TBookmarks FBookmarks;
  TRangePermissions FRangePermissions;
};

class TdxImportPieceTableInfo : public TdxImportPieceTableInfoBase {
public:
  explicit TdxImportPieceTableInfo(TdxSimplePieceTable* APieceTable);
  ~TdxImportPieceTableInfo() override;

  // The tables being read, innermost on top; the story owns them.
  std::stack<TdxTable*>& TableStack() { return FTableStack; }
  std::stack<std::unique_ptr<TdxImportFieldInfo>>& FieldInfoStack() { return FFieldInfoStack; }
  TdxImportInputPosition& Position() const { return *FPosition; }

private:
  std::stack<TdxTable*> FTableStack;
  std::stack<std::unique_ptr<TdxImportFieldInfo>> FFieldInfoStack;
  std::unique_ptr<TdxImportInputPosition> FPosition;
};

// Creates the collected bookmarks and range permissions of a story that validate; the
// others are dropped. Bookmarks only where the document's capabilities allow them.
void InsertImportedBookmarks(TdxPieceTable& APieceTable, TdxImportPieceTableInfoBase& AInfo);
void InsertImportedRangePermissions(TdxPieceTable& APieceTable, TdxImportPieceTableInfoBase& AInfo);
// Every table over more than one paragraph gives all its paragraphs one frame, so a
// loaded table is never split between frames.
void FixParagraphFramesInTables(TdxPieceTable& APieceTable);

// Turns a shading into the one background colour that formats without patterns show.
class TdxShadingHelper {
public:
  TdxShadingHelper() = delete;
  // The share of the fore colour in thousandths; none for the stripe and cross patterns and Nil.
  static std::optional<int32_t> GetMultiplier(TdxShadingPattern APattern);
  static TdxAlphaColor GetActualBackColor(TdxAlphaColor ABackColor, TdxAlphaColor AForeColor,
                                          TdxShadingPattern APattern);
};
