/*
 * Turns what a reader has collected for one floating object into an anchor run of the piece table,
 * or into runs for the members of a group. The values gather in property objects that stay in an
 * open update from construction on; insertion copies them into the run and then closes the
 * updates. A group takes the same path: its members get their place from the group's properties
 * and go in one after another through the same method, so a member may itself be a group.
 * PrepareGroupMember has to be called beforehand, since insertion does not call it.
 */
#include "formats/core/zaDiveDizu.Import.FloatingObject.h"

#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

// The piece table is set before the property objects are made, as they receive this object as
// their container and may ask it for the table.
TdxFloatingObjectImportInfo::TdxFloatingObjectImportInfo(TdxPieceTable* APieceTable)
    : FPieceTable(APieceTable),
      FFloatingObjectProperties(std::make_unique<TdxFloatingObjectProperties>(
          static_cast<IdxFloatingObjectPropertiesContainer&>(*this))),
      FShape(std::make_unique<TdxShape>(static_cast<IdxShapeContainer&>(*this))),
      FTextBoxProperties(std::make_unique<TdxTextBoxProperties>(static_cast<IdxTextBoxPropertiesContainer&>(*this))) {
  // Each BeginUpdate here is paired with a CancelUpdate in InsertFloatingObject.
  FFloatingObjectProperties->BeginUpdate();
  FShape->BeginUpdate();
  FTextBoxProperties->BeginUpdate();
}

TdxFloatingObjectImportInfo::~TdxFloatingObjectImportInfo() = default;

TdxCustomPieceTable* TdxFloatingObjectImportInfo::GetPieceTable() const { return FPieceTable; }

std::unique_ptr<TdxIndexChangedHistoryItemCore>
TdxFloatingObjectImportInfo::CreateFloatingObjectPropertiesChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(FPieceTable, *FFloatingObjectProperties);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxFloatingObjectImportInfo::CreateShapeChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(FPieceTable, *FShape);
}

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxFloatingObjectImportInfo::CreateTextBoxChangedHistoryItem() {
  return std::make_unique<TdxIndexChangedHistoryItem>(FPieceTable, *FTextBoxProperties);
}

bool TdxFloatingObjectImportInfo::GetIsFloatingObject() const {
  // The capability is asked at the time of the call, not kept. While the reader's flag is false
  // the piece table is not touched.
  return FIsFloatingObject && FPieceTable->GetDocumentModel()->GetDocumentCapabilities()->FloatingObjectsAllowed();
}

bool TdxFloatingObjectImportInfo::InsertFloatingObject(TdxInputPosition& APos) {
  // The insertion comes first because it reads the properties while their updates are still open.
  // Its result is held so that the updates end even when nothing was inserted.
  const bool result = InsertFloatingObjectCore(APos);
  FTextBoxProperties->CancelUpdate();
  FShape->CancelUpdate();
  FFloatingObjectProperties->CancelUpdate();
  return result;
}

bool TdxFloatingObjectImportInfo::InsertFloatingObjectCore(TdxInputPosition& APos) {
  if (!GetIsFloatingObject()) return false;
  // For a group its own picture, story and shape type are not looked at; only the members are
  // inserted.
  if (!FGroupMembers.empty()) return InsertGroupMembers(APos);
  const bool isTextBox = FShapeType == TextBoxShapeType;
  // Refused before the anchor run is made, so an object without content leaves no run behind. A
  // text box needs its story, any other shape type a picture.
  if (isTextBox ? !FTextBoxContent : !FImage) return false;
  TdxFloatingObjectAnchorRun& run = *FPieceTable->InsertFloatingObjectAnchorCore(APos);
  if (isTextBox) {
    auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(run, *FTextBoxContent);
    // Copied before the content is handed to the run, since the pointer is empty after the move.
    content->TextBoxProperties().CopyFrom(FTextBoxProperties->GetInfo());
    run.SetContent(std::move(content));
  } else {
    run.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(run, *FImage));
  }
  run.GetFloatingObjectProperties().CopyFrom(FFloatingObjectProperties->GetInfo());
  run.GetShape().CopyFrom(FShape->GetInfo());
  run.SetName(FName);
  return true;
}

bool TdxFloatingObjectImportInfo::PrepareGroupMember() {
  if (FImage || FTextBoxContent) return true;
  if (TdxAlphaColors::IsTransparentOrEmpty(FShape->GetFillColor()) &&
      TdxAlphaColors::IsTransparentOrEmpty(FShape->GetOutlineColor()))
    return false;
  // Without this type InsertFloatingObjectCore would ask for a picture and insert nothing.
  FShapeType = TextBoxShapeType;
  FTextBoxContent = TdxTextBoxContentType::CreateStory(*FPieceTable->GetDocumentModel());
  return true;
}

bool TdxFloatingObjectImportInfo::InsertGroupMembers(TdxInputPosition& APos) {
  bool inserted = false;
  for (size_t i = 0; i < FGroupMembers.size(); ++i) {
    TdxFloatingObjectImportInfo& member = *FGroupMembers[i].Info;
    // A member passes the same GetIsFloatingObject test as a single object, so the flag is set
    // here whatever the reader left in it.
    member.FIsFloatingObject = true;
    PlaceGroupMember(member.FloatingObjectProperties(), FGroupMembers[i].Bounds, static_cast<int32_t>(i));
    // The call stands to the left of the "or": the other way round, the first success would keep
    // the later members from being inserted.
    inserted = member.InsertFloatingObject(APos) || inserted;
  }
  return inserted;
}

// The group's place moved by the member's place within it. A group aligned at the left
// or top edge places its members by offsets from that edge; any other alignment, and a
// percent position, has no room for an offset, so the member keeps the group's there.
void TdxFloatingObjectImportInfo::PlaceGroupMember(TdxFloatingObjectProperties& AMember, const TdxRect& ABounds,
                                                   int32_t AIndex) const {
  using H = TzaDiveDizuShapeHorizontalAlignment;
  using V = TzaDiveDizuShapeVerticalAlignment;
  const TdxFloatingObjectProperties& group = *FFloatingObjectProperties;
  // Replaces everything the member's properties held, so it has to precede the setters below.
  AMember.CopyFrom(group.GetInfo());
  const H horizontal = group.GetHorizontalPositionAlignment();
  if (horizontal == H::None && group.GetPercentOffsetX() == 0) {
    // With the group at offset 100 and the member 30 from its left edge, the member goes to 130.
    AMember.SetOffsetX(group.GetOffsetX() + ABounds.Left);
  } else if (horizontal == H::Left && ABounds.Left != 0) {
    // The alignment has to go for the offset to count. A member at 0 already lies on the group's
    // edge and keeps the alignment.
    AMember.SetHorizontalPositionAlignment(H::None);
    AMember.SetOffsetX(ABounds.Left);
  }
  const V vertical = group.GetVerticalPositionAlignment();
  if (vertical == V::None && group.GetPercentOffsetY() == 0) {
    AMember.SetOffsetY(group.GetOffsetY() + ABounds.Top);
  } else if (vertical == V::Top && ABounds.Top != 0) {
    AMember.SetVerticalPositionAlignment(V::None);
    AMember.SetOffsetY(ABounds.Top);
  }
  // A flat member, such as a line of height 0, still gets a size of at least 1 each way.
  AMember.SetActualSize({std::max(1, ABounds.Width()), std::max(1, ABounds.Height())});
  // Later members stand in front of earlier ones, as they do within the group, and
  // overlap them where the group has them overlap.
  AMember.SetZOrder(group.GetZOrder() + AIndex);
  AMember.SetAllowOverlap(true);
  // Of three members, index 2 is the last; it keeps the wrap type copied from the group.
  if (AIndex + 1 == static_cast<int32_t>(FGroupMembers.size()))
    KeepGroupRoom(AMember, ABounds);
  else
    AMember.SetTextWrapType(TdxFloatingObjectTextWrapType::None);
}

// Text flows around the group as a whole: the last member's distances from the text
// reach the group's edges, and the other members leave the text alone. The last, so
// that the room it takes moves no line the others stand on.
void TdxFloatingObjectImportInfo::KeepGroupRoom(TdxFloatingObjectProperties& AMember, const TdxRect& ABounds) const {
  const TdxFloatingObjectProperties& group = *FFloatingObjectProperties;
  const TdxSize size = group.GetActualSize();
  // In a group 200 wide with distances of 10, a member from 50 to 120 gets 10 + 50 = 60 on the
  // left and 10 + 80 = 90 on the right: 60 + 70 + 90 is the group's 200 and its two distances. A
  // member that sticks out past an edge keeps the group's distance there.
  AMember.SetLeftDistance(group.GetLeftDistance() + std::max(0, ABounds.Left));
  AMember.SetTopDistance(group.GetTopDistance() + std::max(0, ABounds.Top));
  AMember.SetRightDistance(group.GetRightDistance() + std::max(0, size.cx - ABounds.Right));
  AMember.SetBottomDistance(group.GetBottomDistance() + std::max(0, size.cy - ABounds.Bottom));
}
