#pragma once

// What a reader collects for one floating object (a picture or a text box anchored in
// the text) before it inserts it: position, wrapping and stacking, the outline and
// fill, the text box settings, the picture or the text box's story and the name.
// Format-neutral: the RTF and DOCX readers fill it.

#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class TdxOfficeImageReference;
class TdxPieceTable;
class TdxInputPosition;
class TdxTextBoxContentType;

class TdxFloatingObjectImportInfo;

// A shape or picture of a group, read on its own; its place and size (model units) are
// within the group's.
struct TdxFloatingObjectGroupMember {
  std::unique_ptr<TdxFloatingObjectImportInfo> Info;
  TdxRect Bounds;
};

class TdxFloatingObjectImportInfo : public IdxFloatingObjectPropertiesContainer,
                                    public IdxShapeContainer,
                                    public IdxTextBoxPropertiesContainer {
public:
  static constexpr int16_t PictureFrameShapeType = 75;
  static constexpr int16_t TextBoxShapeType = 202;

  // The three property objects stay in an update from here on, so setting them
  // records no history.
  explicit TdxFloatingObjectImportInfo(TdxPieceTable* APieceTable);
  TdxFloatingObjectImportInfo(const TdxFloatingObjectImportInfo&) = delete;
  TdxFloatingObjectImportInfo& operator=(const TdxFloatingObjectImportInfo&) = delete;
  virtual ~TdxFloatingObjectImportInfo();

  // Set by the reader and allowed by the document's capabilities.
  bool GetIsFloatingObject() const;
  // An anchor run at APos with the collected properties and the picture or text box;
  // false when nothing was inserted. Call it once: it ends the property updates.
  bool InsertFloatingObject(TdxInputPosition& APos);

  TdxFloatingObjectProperties& FloatingObjectProperties() const { return *FFloatingObjectProperties; }
  TdxShape& Shape() const { return *FShape; }
  TdxTextBoxProperties& TextBoxProperties() const { return *FTextBoxProperties; }
  TdxPieceTable* PieceTable() const { return FPieceTable; }

  TdxCustomPieceTable* GetPieceTable() const override;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateFloatingObjectPropertiesChangedHistoryItem() override;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateShapeChangedHistoryItem() override;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateTextBoxChangedHistoryItem() override;
  void OnFloatingObjectChanged() override {}
  void OnShapeChanged() override {}
  void OnTextBoxChanged() override {}

  // Not owned: the story of a text box, which the document owns.
  TdxTextBoxContentType* FTextBoxContent = nullptr;
  // Not set while the lowest value.
  int32_t FWidth = std::numeric_limits<int32_t>::min();
  int32_t FHeight = std::numeric_limits<int32_t>::min();
  // Not owned: the picture of a picture object.
  TdxOfficeImageReference* FImage = nullptr;
  std::u16string FName;
  bool FIsFloatingObject = false;
  int16_t FShapeType = 0;
  bool FShouldIgnore = false;
  // A group is inserted as its members instead: each one anchored where the group is,
  // with the group's stacking, in the group's order; text flows around the whole group.
  std::vector<TdxFloatingObjectGroupMember> FGroupMembers;
  // Readies a member of a group: a shape without text or picture still draws its fill or
  // outline, as a text box without text. False when it has nothing to draw.
  bool PrepareGroupMember();

private:
  bool InsertFloatingObjectCore(TdxInputPosition& APos);
  bool InsertGroupMembers(TdxInputPosition& APos);
  void PlaceGroupMember(TdxFloatingObjectProperties& AMember, const TdxRect& ABounds, int32_t AIndex) const;
  void KeepGroupRoom(TdxFloatingObjectProperties& AMember, const TdxRect& ABounds) const;

  TdxPieceTable* FPieceTable;
  std::unique_ptr<TdxFloatingObjectProperties> FFloatingObjectProperties;
  std::unique_ptr<TdxShape> FShape;
  std::unique_ptr<TdxTextBoxProperties> FTextBoxProperties;
};
