/*
 * Splits the character stream of a document into stories and gives each one the collection its
 * objects go to. TdxDocContentIterator holds one TdxDocIteratorState at a time: AdvanceNext moves
 * the position, and UpdateState then closes finished stories and opens the next in the order set
 * by GetNextState. Notes, comments and text boxes use TdxCompositeObjectIteratorState, which cuts
 * the story into items and files each under a key from its reference list. The note and floating
 * object iterators keep the dictionaries for notes and text boxes, and also turn a character
 * position into a note or shape object.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.ContentIterator.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <limits>

namespace {

// InitializePageColor accepts a background shape only if it carries this identifier.
constexpr uint32_t PageBackgroundShapeId = 1025;
constexpr int32_t TextBoxEntrySize = 22;
// The shape identifier fills bytes 14 to 17 of each 22-byte entry.
constexpr int32_t TextBoxShapeIdOffset = 14;

TdxDocObjectCollection& StoredOrEmpty(TdxDocObjectCollectionDictionary& AObjects, int32_t AKey) {
  // Looking up a key creates its slot, so callers get a valid reference in any case, and an
  // unknown key yields an empty collection.
  auto& slot = AObjects[AKey];
  if (!slot) slot = std::make_unique<TdxDocObjectCollection>();
  return *slot;
}

void DropLast(TdxDocObjectCollection* AObjects) {
  if (AObjects && !AObjects->empty()) AObjects->pop_back();
}

// The shape identifiers of the text boxes of a story, from its FTXBXS entries.
std::vector<int32_t> ReadTextBoxReferences(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  std::vector<int32_t> result;
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return result;
  // n entries take n + 1 positions of 4 bytes followed by n records of 22. With 56 bytes, count is
  // 52 / 26 = 2 and the records start 12 bytes in, so the identifiers are read at 26 and 48 from
  // AOffset.
  const int32_t count = (ASize - 4) / (4 + TextBoxEntrySize);
  const int64_t entries = static_cast<int64_t>(AOffset) + 4 * (static_cast<int64_t>(count) + 1);
  for (int32_t i = 0; i < count; ++i) {
    AReader.Seek(entries + static_cast<int64_t>(i) * TextBoxEntrySize + TextBoxShapeIdOffset);
    result.push_back(AReader.ReadInt32());
  }
  return result;
}

// The note reference CPs of a PLC with 2-byte data.
std::vector<int32_t> ReadReferences(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  std::vector<int32_t> result;
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return result;
  // The final position closes the table and refers to no note, so it is not read: 16 bytes hold 3
  // positions and give 2 references.
  const int32_t count = (ASize - 4) / 6;
  AReader.Seek(AOffset);
  for (int32_t i = 0; i < count; ++i) result.push_back(AReader.ReadInt32());
  return result;
}

}  // namespace

// ---------------------------------------------------------------- notes

TdxDocNotesIterator::TdxDocNotesIterator(const TdxFileInformationBlock& AFib, const TdxBinaryReader& AReader)
    : FFootNotesReferences(ReadReferences(AReader, AFib.FFootNotesReferenceOffset, AFib.FFootNotesReferenceSize)),
      FEndNoteReferences(ReadReferences(AReader, AFib.FEndNotesReferenceOffset, AFib.FEndNotesReferenceSize)),
      FFootNotesIndex(FFootNotesReferences.begin(), FFootNotesReferences.end()),
      FEndNotesIndex(FEndNoteReferences.begin(), FEndNoteReferences.end()) {}

// The indexes hold the same positions as the reference vectors and only answer membership; the
// vectors keep the file order by which the composite state pairs each note with its text.
// Footnotes are tried first, and a position found in neither becomes a note number.
TdxDocObjectPtr TdxDocNotesIterator::GetNoteObject(const TdxDocObjectInfo& AInfo,
                                                   TdxDocPropertyContainer* APropertyContainer) const {
  if (FFootNotesIndex.contains(AInfo.Position))
    return std::make_shared<TdxDocAutoNumberedFootnoteReference>(AInfo, APropertyContainer);
  if (FEndNotesIndex.contains(AInfo.Position))
    return std::make_shared<TdxDocEndnoteReference>(AInfo, APropertyContainer);
  return std::make_shared<TdxDocNoteNumber>(AInfo, APropertyContainer);
}

// The key is the position of the note's reference, under which the composite state stored the
// note's text, and not a position inside that text.
TdxDocObjectCollection& TdxDocNotesIterator::GetFootNoteObjects(int32_t ACharacterPosition) {
  return StoredOrEmpty(FFootNotes, ACharacterPosition);
}

TdxDocObjectCollection& TdxDocNotesIterator::GetEndNoteObjects(int32_t ACharacterPosition) {
  return StoredOrEmpty(FEndNotes, ACharacterPosition);
}

// ---------------------------------------------------------------- floating objects

TdxDocFloatingObjectsIterator::TdxDocFloatingObjectsIterator(const TdxFileInformationBlock& AFib,
                                                             const TdxBinaryReader& AReader,
                                                             TdxOfficeArtContent* AArtContent, TdxDocumentModel& AModel)
    : FMainDocumentTextBoxReferences(
          ReadTextBoxReferences(AReader, AFib.FMainDocumentTextBoxesTextOffset, AFib.FMainDocumentTextBoxesTextSize)),
      FHeaderDocumentTextBoxReferences(
          ReadTextBoxReferences(AReader, AFib.FHeaderTextBoxesTextOffset, AFib.FHeaderTextBoxesTextSize)),
      FMainTextBoxIndex(FMainDocumentTextBoxReferences.begin(), FMainDocumentTextBoxReferences.end()),
      FHeaderTextBoxIndex(FHeaderDocumentTextBoxReferences.begin(), FHeaderDocumentTextBoxReferences.end()),
      FModel(AModel), FArtContent(AArtContent),
      FMainShapeAddresses(TdxFileShapeAddressTable::FromStream(AReader, AFib.FMainDocumentFileShapeTableOffset,
                                                               AFib.FMainDocumentFileShapeTableSize)),
      FHeaderShapeAddresses(TdxFileShapeAddressTable::FromStream(AReader, AFib.FHeadersFootersFileShapeTableOffset,
                                                                 AFib.FHeadersFootersFileShapeTableSize)) {}

const TdxFileShapeAddress* TdxDocFloatingObjectsIterator::FindAddress(int32_t ACharacterPosition) const {
  // The current story picks the table, so the same position can give different shapes. UpdateState
  // reports each change of story through SetState, and a lookup is right only after that.
  const auto& table = InMainDocument() ? FMainShapeAddresses : FHeaderShapeAddresses;
  return table ? table->Find(ACharacterPosition) : nullptr;
}

const TdxOfficeArtShapeInfo* TdxDocFloatingObjectsIterator::FindShape(uint32_t AShapeId) const {
  if (!FArtContent) return nullptr;
  return (InMainDocument() ? FArtContent->MainDocumentBlips() : FArtContent->HeadersBlips()).Find(AShapeId);
}

// Each link may be missing: no address at the position, no shape for its identifier, or a shape
// without a picture. All of them give null.
const TdxOfficeDrawingPartBase* TdxDocFloatingObjectsIterator::GetBlip(int32_t ACharacterPosition) const {
  const TdxFileShapeAddress* address = FindAddress(ACharacterPosition);
  const TdxOfficeArtShapeInfo* shape = address ? FindShape(address->FShapeIdentifier) : nullptr;
  return shape ? shape->Blip : nullptr;
}

TdxDocObjectPtr TdxDocFloatingObjectsIterator::GetFloatingObject(int32_t ACharacterPosition,
                                                                 const TdxDocObjectInfo& AObjectInfo,
                                                                 TdxDocPropertyContainer* APropertyContainer) const {
  const TdxFileShapeAddress* address = FindAddress(ACharacterPosition);
  if (!address) return nullptr;
  const uint32_t shapeId = address->FShapeIdentifier;
  const TdxOfficeArtShapeInfo* shape = FindShape(shapeId);
  std::shared_ptr<TdxDocFloatingObjectBase> object;
  // A shape with a picture starts out as a picture. A text box with the same identifier replaces
  // it, unless the shape is flagged as an OLE object and has its picture. A group is tried only
  // when neither applies.
  if (shape && shape->Blip) object = std::make_shared<TdxDocPictureFloatingObject>(AObjectInfo, *shape->Blip, APropertyContainer);
  const auto& textBoxes = InMainDocument() ? FMainTextBoxIndex : FHeaderTextBoxIndex;
  const bool olePicture = object && shape->ShapeRecord && shape->ShapeRecord->GetFlag(TdxOfficeArtShapeRecord::IsOleShape);
  // A text box needs only its identifier, so it is made even when FindShape found nothing, for
  // example because the document has no drawing data.
  if (textBoxes.contains(static_cast<int32_t>(shapeId)) && !olePicture)
    object = std::make_shared<TdxDocTextBoxFloatingObject>(AObjectInfo, shapeId, APropertyContainer);
  if (!object && shape) object = GroupTextBox(*shape, AObjectInfo, APropertyContainer);
  if (!object) return nullptr;
  // The object gets its own clone of the default formatting before the address and the art
  // properties are applied, so the cached default is not shared between objects.
  object->SetFormatting(TdxDocumentCache::Of(FModel).FloatingObjectFormattingCache().GetDefaultItem().Clone());
  const TdxDocumentModelUnitConverter& units = FModel.UnitConverter();
  object->ApplyFileShapeAddress(*address, units);
  if (shape && shape->ArtProperties) object->SetOfficeArtProperties(*shape->ArtProperties, units);
  if (shape && shape->ArtTertiaryProperties) object->SetOfficeArtTertiaryProperties(*shape->ArtTertiaryProperties);
  return object;
}

// A group whose shapes include text boxes shows their text in one text box of its size.
std::shared_ptr<TdxDocFloatingObjectBase> TdxDocFloatingObjectsIterator::GroupTextBox(
    const TdxOfficeArtShapeInfo& AShape, const TdxDocObjectInfo& AObjectInfo,
    TdxDocPropertyContainer* APropertyContainer) const {
  const auto& textBoxes = InMainDocument() ? FMainTextBoxIndex : FHeaderTextBoxIndex;
  std::vector<uint32_t> members;
  std::copy_if(AShape.Members.begin(), AShape.Members.end(), std::back_inserter(members),
               [&](uint32_t AId) { return textBoxes.contains(static_cast<int32_t>(AId)); });
  // A group without text boxes, like a shape that is no group, gives no object here.
  if (members.empty()) return nullptr;
  // The object carries the group's own identifier. The identifiers of the boxes inside, in the
  // order of Members, go along separately.
  auto textBox = std::make_shared<TdxDocTextBoxFloatingObject>(AObjectInfo, AShape.ShapeRecord->FShapeIdentifier,
                                                               APropertyContainer);
  textBox->SetGroupTextBoxes(std::move(members));
  return textBox;
}

// AShapeId must be an identifier from the text box entries of the main document. One that was
// never stored gives an empty collection.
TdxDocObjectCollection& TdxDocFloatingObjectsIterator::GetMainTextBoxObjects(int32_t AShapeId) {
  return StoredOrEmpty(FMainDocumentTextBoxes, AShapeId);
}

TdxDocObjectCollection& TdxDocFloatingObjectsIterator::GetHeaderTextBoxObjects(int32_t AShapeId) {
  return StoredOrEmpty(FHeaderDocumentTextBoxes, AShapeId);
}

// ---------------------------------------------------------------- states

TdxDocIteratorState::TdxDocIteratorState(TdxDocContentState AState, int32_t AThreshold,
                                         TdxDocObjectCollection* ADestination,
                                         std::unique_ptr<TdxDocFieldsIterator> AFieldIterator)
    : FState(AState), FThreshold(AThreshold), FDestination(ADestination), FFieldIterator(std::move(AFieldIterator)) {
  // A state either borrows the collection it is given or owns one that ends with it. Final gets
  // neither, so FDestination is null there and its users must allow for that.
  if (!FDestination && AState != TdxDocContentState::Final) {
    FOwnedDestination = std::make_unique<TdxDocObjectCollection>();
    FDestination = FOwnedDestination.get();
  }
}

// Fields are normalized while the story is still complete, and only then is the closing mark
// dropped.
void TdxDocIteratorState::FinishState() {
  NormalizeFields();
  if (FDropsClosingMark) DropLast(FDestination);
}

void TdxDocIteratorState::NormalizeFields() {
  // A balanced story is left alone. Otherwise reading has already moved the iterator through the
  // table, so it is reset to replay the descriptors from the first one.
  if (!FFieldIterator || !FDestination || !DocFieldsUnbalanced(*FDestination)) return;
  FFieldIterator->Reset();
  NormalizeFieldsCore(*FDestination);
}

void TdxDocIteratorState::NormalizeFieldsCore(TdxDocObjectCollection& AObjects) {
  for (const TdxDocObjectPtr& object : AObjects) {
    switch (object->GetDocObjectType()) {
      case TdxDocObjectType::FieldBegin:
      case TdxDocObjectType::FieldSeparator:
      case TdxDocObjectType::FieldEnd:
        // A real mark does not change here but must still use up its descriptor, or the expected
        // marks after it would be tested against the wrong one. The null container means this
        // second pass writes no field properties.
        FFieldIterator->MoveNext(nullptr);
        break;
      case TdxDocObjectType::ExpectedFieldBegin:
      case TdxDocObjectType::ExpectedFieldSeparator:
      case TdxDocObjectType::ExpectedFieldEnd:
        // An expected mark becomes a real one unless MoveNext refuses it, which happens for an end
        // with no open begin; that mark stays as it was.
        if (FFieldIterator->MoveNext(nullptr)) static_cast<TdxExpectedDocObject&>(*object).SetActualType();
        break;
      default:
        break;
    }
  }
}

// Passes no destination, so the base creates an owned collection, which UpdateDestinationCore
// later moves into AObjects. AObjects must therefore outlive the state.
TdxCompositeObjectIteratorState::TdxCompositeObjectIteratorState(
    TdxDocContentState AState, int32_t AThreshold, std::unique_ptr<TdxDocFieldsIterator> AFieldIterator,
    std::vector<int32_t> APositions, const std::vector<int32_t>& AReferences, TdxDocObjectCollectionDictionary& AObjects)
    : TdxDocIteratorState(AState, AThreshold, nullptr, std::move(AFieldIterator)), FPositions(std::move(APositions)),
      FReferences(AReferences), FCompositeObjects(AObjects) {}

void TdxCompositeObjectIteratorState::UpdateDestination() {
  // Item i ends where position i + 1 stands. The test is for equality, so reading must stop at
  // each boundary; a step across one would leave the item open. The loop is for empty items: with
  // positions 0, 5, 5 and two references, character 5 closes item 0 and then the empty item 1.
  while (FCurrentItemIndex + 1 < FPositions.size() && FCurrentItemIndex < FReferences.size() &&
         FPositions[FCurrentItemIndex + 1] == FCurrentCharacterPosition) {
    // Checked before the collection is moved away. The repair itself waits for the end of the
    // story, because the replay has to pass through the items from the first.
    if (DocFieldsUnbalanced(*FDestination)) FShouldNormalizeFields = true;
    UpdateDestinationCore();
  }
}

void TdxCompositeObjectIteratorState::UpdateDestinationCore() {
  const int32_t key = FReferences[FCurrentItemIndex];
  // Each text box's text ends with a mark of its own that the box does not show.
  if (IsTextBoxStory()) DropLast(FDestination);
  // Text box entries with an identifier of 0 or less are not stored, and their objects go when
  // FOwnedDestination is replaced below. If a key repeats, the later item takes the place of the
  // earlier one.
  if (!IsTextBoxStory() || key > 0) FCompositeObjects[key] = std::move(FOwnedDestination);
  FOwnedDestination = std::make_unique<TdxDocObjectCollection>();
  // FDestination still points at the collection just handed over, so it must be set anew before
  // the next object is added.
  FDestination = FOwnedDestination.get();
  ++FCurrentItemIndex;
}

void TdxCompositeObjectIteratorState::NormalizeFields() {
  if (!FFieldIterator || !FShouldNormalizeFields) return;
  FFieldIterator->Reset();
  // Follows FReferences, the order in which the items were read, because the descriptors come in
  // that order and the dictionary's own order need not match. Only closed items are visited, and
  // find avoids creating slots for items that were not stored.
  for (size_t i = 0; i < FCurrentItemIndex; ++i) {
    const auto found = FCompositeObjects.find(FReferences[i]);
    if (found != FCompositeObjects.end() && found->second) NormalizeFieldsCore(*found->second);
  }
}

// ---------------------------------------------------------------- content iterator

TdxDocContentIterator::TdxDocContentIterator(IdxDocOfficeImageCreator& AImageCreator, TdxDocumentModel& AModel,
                                             const TdxDocReaderOptions& AOptions,
                                             const TdxBinaryReader& ATableStreamReader,
                                             const TdxBinaryReader& AMainStreamReader,
                                             const TdxFileInformationBlock& AFib)
    : FFib(AFib), FTableStreamReader(ATableStreamReader) {
  // The helpers must exist before the first state. When the main document is empty, the
  // UpdateState call below can already move on through later stories, and CreateState and
  // GetNextState then reach into the notes, comments, floating objects and header positions.
  FBookmarkIterator = TdxDocBookmarkIterator::Create(AFib, AOptions.KeepBookmarksForRemovedRanges, ATableStreamReader);
  FCommentsIterator = TdxDocCommentsIterator::Create(AFib, ATableStreamReader);
  FNotesIterator = std::make_unique<TdxDocNotesIterator>(AFib, ATableStreamReader);
  if (AFib.FDrawingObjectTableSize != 0)
    FArtContent = TdxOfficeArtContent::FromStream(ATableStreamReader, AMainStreamReader, AFib.FDrawingObjectTableOffset,
                                                  AFib.FDrawingObjectTableSize, AImageCreator);
  // Borrows the art content, so that has to be loaded first. It stays null when the document has
  // no drawing table.
  FFloatingObjectsIterator =
      std::make_unique<TdxDocFloatingObjectsIterator>(AFib, ATableStreamReader, FArtContent.get(), AModel);
  FPermissionsIterator =
      TdxDocRangeEditPermissionIterator::Create(AFib, AOptions.KeepPermissionsForRemovedRanges, ATableStreamReader);
  InitializePageColor(AModel);
  FHeadersFootersPositions = TdxDocHeadersFootersPositions::FromStream(
      ATableStreamReader, AFib.FHeadersFootersPositionsOffset, AFib.FHeadersFootersPositionsSize);
  // A table with fewer than two positions holds no story.
  if (FHeadersFootersPositions->CharacterPositions().size() < 2) FHeadersFootersPositions->CharacterPositions().clear();
  FState = CreateState(TdxDocContentState::MainDocument);
  UpdateState();
}

TdxDocContentIterator::~TdxDocContentIterator() = default;

void TdxDocContentIterator::InitializePageColor(TdxDocumentModel& AModel) {
  if (!FArtContent) return;
  for (const TdxOfficeArtWordDrawing& drawing : FArtContent->Drawings()) {
    const TdxOfficeArtShapeContainer* background =
        drawing.FDrawingContainer ? drawing.FDrawingContainer->GetBackgroundShape() : nullptr;
    // The first drawing that has this shape settles the matter, even if its color is 0 and the
    // model therefore keeps the page color it had.
    if (!background || background->FShapeRecord.FShapeIdentifier != PageBackgroundShapeId) continue;
    const TdxAlphaColor color = background->FArtProperties.FFillColor;
    if (color != 0) AModel.DocumentProperties().SetPageBackColor(color);
    return;
  }
}

std::unique_ptr<TdxDocFieldsIterator> TdxDocContentIterator::CreateFieldIterator(int32_t AOffset, int32_t ASize) const {
  return std::make_unique<TdxDocFieldsIterator>(TdxDocFieldTable::FromStream(FTableStreamReader, AOffset, ASize));
}

std::vector<int32_t> TdxDocContentIterator::ReadPositions(int32_t AOffset, int32_t ASize, int32_t AEntrySize) const {
  std::vector<int32_t> result;
  // An empty result gives a composite state no boundaries, so it stores no items.
  if (ASize <= 0 || !FTableStreamReader.Contains(AOffset, ASize)) return result;
  // Without entry data the whole size is positions, so 20 bytes give 5. With entries of 22 bytes,
  // 56 bytes give 52 / 26 + 1 = 3: the closing position is included here, since item i ends at
  // position i + 1.
  const int32_t count = AEntrySize == 0 ? ASize / 4 : (ASize - 4) / (4 + AEntrySize) + 1;
  FTableStreamReader.Seek(AOffset);
  for (int32_t i = 0; i < count; ++i) result.push_back(FTableStreamReader.ReadInt32());
  return result;
}

std::unique_ptr<TdxDocIteratorState> TdxDocContentIterator::CreateState(TdxDocContentState AState) {
  using S = TdxDocContentState;
  const TdxFileInformationBlock& f = FFib;
  // AThreshold is the place in the whole document where the story ends, whereas the positions of a
  // composite state are matched against its own count, which starts with the story.
  auto simple = [&](int32_t AThreshold, TdxDocObjectCollection* ADestination,
                    std::unique_ptr<TdxDocFieldsIterator> AFields) {
    return std::make_unique<TdxDocIteratorState>(AState, AThreshold, ADestination, std::move(AFields));
  };
  auto composite = [&](int32_t AThreshold, int32_t AFieldsOffset, int32_t AFieldsSize, std::vector<int32_t> APositions,
                       const std::vector<int32_t>& AKeys, TdxDocObjectCollectionDictionary& AObjects,
                       bool ADropsClosingMark) {
    auto state = std::make_unique<TdxCompositeObjectIteratorState>(
        AState, AThreshold, CreateFieldIterator(AFieldsOffset, AFieldsSize), std::move(APositions), AKeys, AObjects);
    state->SetDropsClosingMark(ADropsClosingMark);
    return state;
  };
  switch (AState) {
    case S::MainDocument:
      return simple(f.FMainDocumentLength, &FMainTextDocObjects,
                    CreateFieldIterator(f.FMainDocumentFieldTableOffset, f.FMainDocumentFieldTableSize));
    case S::Footnotes:
      return composite(f.GetHeadersFootersStart(), f.FFootNotesFieldTableOffset, f.FFootNotesFieldTableSize,
                       ReadPositions(f.FFootNotesTextOffset, f.FFootNotesTextSize, 0),
                       FNotesIterator->FFootNotesReferences, FNotesIterator->FFootNotes, true);
    case S::HeadersFootersStory: {
      // One collection for each story, in story order. They are held by pointer, so the address
      // given to the state stays valid while the vector grows.
      FDocumentHeadersFooters.push_back(std::make_unique<TdxDocObjectCollection>());
      // Story positions count from the start of the headers and footers, so that start is added to
      // get a threshold.
      auto state = simple(f.GetHeadersFootersStart() + FHeadersFootersPositions->GetNextStoryPosition(),
                          FDocumentHeadersFooters.back().get(),
                          CreateFieldIterator(f.FHeadersFootersFieldTableOffset, f.FHeadersFootersFieldTableSize));
      state->SetDropsClosingMark(true);
      return state;
    }
    case S::HeadersFootersEnd:
      // No destination is given, so whatever stands between the last story and the macro part goes
      // into a collection that ends with the state.
      return simple(f.GetMacroStart(), nullptr, nullptr);
    case S::Macro:
      return simple(f.GetCommentsStart(), &FMacroObjects, nullptr);
    case S::Comments:
      return composite(f.GetEndnotesStart(), f.FCommentsFieldTableOffset, f.FCommentsFieldTableSize,
                       ReadPositions(f.FCommentsTextOffset, f.FCommentsTextSize, 0),
                       FCommentsIterator->CommentsReferences(), FComments, true);
    case S::Endnotes:
      return composite(f.GetMainDocumentTextBoxesStart(), f.FEndNotesFieldTableOffset, f.FEndNotesFieldTableSize,
                       ReadPositions(f.FEndnotesTextOffset, f.FEndnotesTextSize, 0),
                       FNotesIterator->FEndNoteReferences, FNotesIterator->FEndNotes, true);
    case S::TextBoxes:
      // The closing mark is not dropped at the end of the story, because UpdateDestinationCore
      // already removes the mark of each box.
      return composite(f.GetHeaderTextBoxesStart(), f.FMainDocumentTextBoxesFieldTableOffset,
                       f.FMainDocumentTextBoxesFieldTableSize,
                       ReadPositions(f.FMainDocumentTextBoxesTextOffset, f.FMainDocumentTextBoxesTextSize,
                                     TextBoxEntrySize),
                       FFloatingObjectsIterator->FMainDocumentTextBoxReferences,
                       FFloatingObjectsIterator->FMainDocumentTextBoxes, false);
    case S::HeaderTextBoxes:
      return composite(f.GetHeaderTextBoxesStart() + f.FHeaderTextBoxesLength, f.FHeaderTextBoxesFieldTableOffset,
                       f.FHeaderTextBoxesFieldTableSize,
                       ReadPositions(f.FHeaderTextBoxesTextOffset, f.FHeaderTextBoxesTextSize, TextBoxEntrySize),
                       FFloatingObjectsIterator->FHeaderDocumentTextBoxReferences,
                       FFloatingObjectsIterator->FHeaderDocumentTextBoxes, false);
    case S::Final:
      break;
  }
  // The largest possible threshold lets UpdateState come to rest in Final, which has neither a
  // destination nor fields.
  return std::make_unique<TdxDocIteratorState>(S::Final, std::numeric_limits<int32_t>::max(), nullptr, nullptr);
}

TdxDocContentState TdxDocContentIterator::GetNextState(TdxDocContentState AState) const {
  using S = TdxDocContentState;
  switch (AState) {
    case S::MainDocument: return S::Footnotes;
    // With no header positions both header states are skipped, so CreateState does not ask an
    // empty table for a story position.
    case S::Footnotes: return FHeadersFootersPositions->IsEmpty() ? S::Macro : S::HeadersFootersStory;
    case S::HeadersFootersStory: {
      // The last interval of the positions is no story of its own.
      const size_t next = static_cast<size_t>(FHeadersFootersPositions->CurrentStoryIndex()) + 2;
      return next >= FHeadersFootersPositions->CharacterPositions().size() ? S::HeadersFootersEnd
                                                                           : S::HeadersFootersStory;
    }
    case S::HeadersFootersEnd: return S::Macro;
    case S::Macro: return S::Comments;
    case S::Comments: return S::Endnotes;
    case S::Endnotes: return S::TextBoxes;
    case S::TextBoxes: return S::HeaderTextBoxes;
    default: return S::Final;
  }
}

void TdxDocContentIterator::UpdateState() {
  // Comes first because an item can end exactly where its story ends; it must be filed before the
  // state that holds it is replaced.
  FState->UpdateDestination();
  // A story of length 0 ends where it starts, so one call may have to pass through several states.
  while (FState->ShouldChangeState(FCurrentCharacterPosition)) {
    const TdxDocContentState current = FState->GetCurrentState();
    FState->FinishState();
    // Must precede GetNextState and CreateState, which both rely on the current story of these
    // positions.
    if (current == TdxDocContentState::HeadersFootersStory) FHeadersFootersPositions->AdvanceNext();
    const TdxDocContentState next = GetNextState(current);
    FState.reset();
    FState = CreateState(next);
    FFloatingObjectsIterator->SetState(next);
  }
}

int32_t TdxDocContentIterator::AdvanceNext(int32_t ALength) {
  // The result is the position before the step, where the object just read starts. The document
  // position and the state's own count move by the same length, but the story changes only with
  // the next UpdateState.
  const int32_t result = FCurrentCharacterPosition;
  FCurrentCharacterPosition += ALength;
  FState->AdvanceNext(ALength);
  return result;
}

bool TdxDocContentIterator::AdvanceField(TdxDocPropertyContainer* APropertyContainer) {
  TdxDocFieldsIterator* fields = FState->FieldIterator();
  // False has two causes: the story has no field iterator, as with the macro story, or an end mark
  // came without an open begin.
  return fields && fields->MoveNext(APropertyContainer);
}

bool TdxDocContentIterator::ShapeField() const {
  const TdxDocFieldsIterator* fields = FState->FieldIterator();
  return fields && fields->ShapeField();
}

uint8_t TdxDocContentIterator::GetCurrentFieldType() const {
  const TdxDocFieldsIterator* fields = FState->FieldIterator();
  // 0 stands for a story without fields as well as for a place outside any open field.
  return fields ? fields->GetCurrentFieldType() : 0;
}

int32_t TdxDocContentIterator::GetStoryOrigin() const {
  // The FIB's story starts, which count the macro story: origins that left it out
  // would miss every floating object after it.
  switch (FState->GetCurrentState()) {
    case TdxDocContentState::Footnotes: return FFib.FMainDocumentLength;
    case TdxDocContentState::HeadersFootersStory: return FFib.GetHeadersFootersStart();
    case TdxDocContentState::Comments: return FFib.GetCommentsStart();
    case TdxDocContentState::Endnotes: return FFib.GetEndnotesStart();
    case TdxDocContentState::TextBoxes: return FFib.GetMainDocumentTextBoxesStart();
    case TdxDocContentState::HeaderTextBoxes: return FFib.GetHeaderTextBoxesStart();
    default: return 0;
  }
}

TdxDocObjectPtr TdxDocContentIterator::GetFloatingObject(const TdxDocObjectInfo& AObjectInfo,
                                                         TdxDocPropertyContainer* APropertyContainer) {
  // Shape addresses count from the start of the story: if the main document has 1000 characters, a
  // footnote position of 1025 is looked up as 25. AObjectInfo is passed on unchanged, so the
  // object keeps its place in the whole document.
  return FFloatingObjectsIterator->GetFloatingObject(AObjectInfo.Position - GetStoryOrigin(), AObjectInfo,
                                                     APropertyContainer);
}

const TdxOfficeDrawingPartBase* TdxDocContentIterator::GetBlip(int32_t ACharacterPosition) const {
  return FFloatingObjectsIterator->GetBlip(ACharacterPosition - GetStoryOrigin());
}

TdxDocObjectPtr TdxDocContentIterator::GetNoteObject(const TdxDocObjectInfo& AObjectInfo,
                                                     TdxDocPropertyContainer* APropertyContainer) const {
  // Unlike floating objects, notes are looked up by the position as it stands, with no story
  // origin taken off.
  return FNotesIterator->GetNoteObject(AObjectInfo, APropertyContainer);
}

void TdxDocContentIterator::AdvancePosition(int32_t ALogPosition, int32_t AOriginalPosition, int32_t ALength) {
  // All three get the same step, so that bookmarks, comments and permissions stay in line with one
  // another. A step given to only one of them would shift its ranges.
  FBookmarkIterator->AdvanceNext(ALogPosition, AOriginalPosition, ALength);
  FCommentsIterator->AdvanceNext(ALogPosition, AOriginalPosition, ALength);
  FPermissionsIterator->AdvanceNext(ALogPosition, AOriginalPosition, ALength);
}

void TdxDocContentIterator::InsertBookmarks(TdxPieceTable& APieceTable) {
  // The sink serves this call only and covers bookmarks and permissions; comments are not inserted
  // here.
  TdxDocPieceTableRangeSink sink(APieceTable);
  FBookmarkIterator->InsertBookmarks(sink);
  FPermissionsIterator->InsertRangeEditPermissions(sink);
}

void TdxDocContentIterator::BeginEmbeddedContent(const TdxDocObjectCollection& AContent) {
  // The range includes both ends: a first object at 200 and a last one at 250 of length 3 give 200
  // to 252. Empty content gives 0 to -1, a range that holds no position.
  const int32_t start = AContent.empty() ? 0 : AContent.front()->GetPosition();
  const int32_t end = AContent.empty() ? -1 : AContent.back()->GetPosition() + AContent.back()->GetLength() - 1;
  FBookmarkIterator->BeginEmbeddedContent(start, end);
  FPermissionsIterator->BeginEmbeddedContent(start, end);
  FCommentsIterator->BeginEmbeddedContent(start, end);
}

// Ends what BeginEmbeddedContent started in the same three iterators, so the two calls belong in
// pairs.
void TdxDocContentIterator::EndEmbeddedContent() {
  FBookmarkIterator->EndEmbeddedContent();
  FPermissionsIterator->EndEmbeddedContent();
  FCommentsIterator->EndEmbeddedContent();
}
