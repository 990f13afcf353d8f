#pragma once

#include "formats/doc/zaDiveDizu.Import.Doc.Bookmarks.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Comments.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Fields.h"
#include "formats/doc/zaDiveDizu.Import.Doc.FileInformationBlock.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Objects.h"
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StringTables.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

class TdxDocumentModel;
class TdxPieceTable;

// The story iterator: all stories of a DOC file share one CP space (main text,
// footnotes, headers and footers, macro text, comments, endnotes, text boxes, header
// text boxes). The reader walks the text once from CP 0; the iterator knows at every
// CP which story and which note, comment, header/footer or text box is read, and
// sends each object to the list where it belongs.

// What the reader takes from the importer's options.
struct TdxDocReaderOptions {
  bool IgnoreDeletedText = true;
  bool KeepBookmarksForRemovedRanges = true;
  bool KeepPermissionsForRemovedRanges = true;
};

// One field table (PlcFld): n + 1 CPs and n begin, separator or end entries.
class TdxDocFieldTable {
public:
  static std::unique_ptr<TdxDocFieldTable> FromStream(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize);
  void Write(const TdxBinaryWriter& AWriter) const;
  // Null past the end.
  const IdxDocFieldDescriptor* GetFieldDescriptorByIndex(size_t AIndex) const;
  void AddEntry(int32_t ACharacterPosition, std::unique_ptr<IdxDocFieldDescriptor> AFieldDescriptor);
  void Finish(int32_t ALastCharacterPosition) { FCharacterPositions.push_back(ALastCharacterPosition); }

  const std::vector<int32_t>& CharacterPositions() const { return FCharacterPositions; }
  size_t Count() const { return FFieldDescriptors.size(); }

private:
  std::vector<int32_t> FCharacterPositions;
  std::vector<std::unique_ptr<IdxDocFieldDescriptor>> FFieldDescriptors;
};

// Decides, from a story's field table, which field characters are real.
class TdxDocFieldsIterator {
public:
  explicit TdxDocFieldsIterator(std::unique_ptr<TdxDocFieldTable> AFieldTable) : FFieldTable(std::move(AFieldTable)) {}
  // Takes the next entry: false only for an end entry while no field is open. An end
  // entry copies its flags into the container's field properties.
  bool MoveNext(TdxDocPropertyContainer* APropertyContainer);
  void Reset();
  // The type code of the innermost open field, 0 when none is open.
  uint8_t GetCurrentFieldType() const;
  bool ShapeField() const { return FShapeField; }
  void SetShapeField(bool AValue) { FShapeField = AValue; }
  // The entry a drop-down form field shows, read from its data inside its code, and
  // the run that carried the data: the entry takes the run's formatting.
  struct TDropDownEntry {
    std::u16string Text;
    TdxDocPropertyContainer* Container = nullptr;
  };
  void SetDropDownEntry(std::optional<TDropDownEntry> AValue) { FDropDownEntry = std::move(AValue); }
  std::optional<TDropDownEntry> TakeDropDownEntry() { return std::exchange(FDropDownEntry, std::nullopt); }

private:
  size_t FCurrentFieldIndex = 0;
  std::vector<const TdxDocFieldBeginDescriptor*> FFieldBeginDescriptors;
  std::unique_ptr<TdxDocFieldTable> FFieldTable;
  bool FShapeField = false;
  std::optional<TDropDownEntry> FDropDownEntry;
};

// Footnote and endnote references and the notes' object lists.
class TdxDocNotesIterator {
public:
  TdxDocNotesIterator(const TdxFileInformationBlock& AFib, const TdxBinaryReader& AReader);
  // A footnote reference, an endnote reference or a note number.
  TdxDocObjectPtr GetNoteObject(const TdxDocObjectInfo& AInfo, TdxDocPropertyContainer* APropertyContainer) const;
  // The list stored for a reference CP; an empty one when none is.
  TdxDocObjectCollection& GetFootNoteObjects(int32_t ACharacterPosition);
  TdxDocObjectCollection& GetEndNoteObjects(int32_t ACharacterPosition);

  TdxDocObjectCollectionDictionary FFootNotes, FEndNotes;
  std::vector<int32_t> FFootNotesReferences, FEndNoteReferences;

private:
  std::unordered_set<int32_t> FFootNotesIndex, FEndNotesIndex;
};

// Floating pictures and text boxes by their anchor CP.
class TdxDocFloatingObjectsIterator {
public:
  TdxDocFloatingObjectsIterator(const TdxFileInformationBlock& AFib, const TdxBinaryReader& AReader,
                                TdxOfficeArtContent* AArtContent, TdxDocumentModel& AModel);

  void SetState(TdxDocContentState AState) { FState = AState; }
  // ACharacterPosition relative to the story being read; null without a shape there.
  TdxDocObjectPtr GetFloatingObject(int32_t ACharacterPosition, const TdxDocObjectInfo& AObjectInfo,
                                    TdxDocPropertyContainer* APropertyContainer) const;
  const TdxOfficeDrawingPartBase* GetBlip(int32_t ACharacterPosition) const;
  TdxDocObjectCollection& GetMainTextBoxObjects(int32_t AShapeId);
  TdxDocObjectCollection& GetHeaderTextBoxObjects(int32_t AShapeId);

  std::vector<int32_t> FMainDocumentTextBoxReferences, FHeaderDocumentTextBoxReferences;
  TdxDocObjectCollectionDictionary FMainDocumentTextBoxes, FHeaderDocumentTextBoxes;

private:
  bool InMainDocument() const { return FState == TdxDocContentState::MainDocument; }
  const TdxFileShapeAddress* FindAddress(int32_t ACharacterPosition) const;
  const TdxOfficeArtShapeInfo* FindShape(uint32_t AShapeId) const;
  std::shared_ptr<TdxDocFloatingObjectBase> GroupTextBox(const TdxOfficeArtShapeInfo& AShape,
                                                         const TdxDocObjectInfo& AObjectInfo,
                                                         TdxDocPropertyContainer* APropertyContainer) const;

  TdxDocContentState FState = TdxDocContentState::MainDocument;
  std::unordered_set<int32_t> FMainTextBoxIndex, FHeaderTextBoxIndex;
  TdxDocumentModel& FModel;
  TdxOfficeArtContent* FArtContent;
  std::unique_ptr<TdxFileShapeAddressTable> FMainShapeAddresses, FHeaderShapeAddresses;
  TdxDocObjectCollection FEmpty;
};

class TdxDocContentIterator;

// One story (or story part) being read: where it ends, where its objects go and
// which field table judges its field characters.
class TdxDocIteratorState {
public:
  TdxDocIteratorState(TdxDocContentState AState, int32_t AThreshold, TdxDocObjectCollection* ADestination,
                      std::unique_ptr<TdxDocFieldsIterator> AFieldIterator);
  virtual ~TdxDocIteratorState() = default;

  TdxDocContentState GetCurrentState() const { return FState; }
  bool GetReadingComplete() const { return FState == TdxDocContentState::Final; }
  virtual void AdvanceNext(int32_t) {}
  virtual void UpdateDestination() {}
  bool ShouldChangeState(int32_t ACharacterPosition) const { return ACharacterPosition == FThreshold; }
  // Renumbers unbalanced fields; the closing stories also drop their closing mark.
  virtual void FinishState();

  TdxDocObjectCollection* GetDestination() const { return FDestination; }
  TdxDocFieldsIterator* FieldIterator() const { return FFieldIterator.get(); }
  void SetDropsClosingMark(bool AValue) { FDropsClosingMark = AValue; }

protected:
  virtual void NormalizeFields();
  void NormalizeFieldsCore(TdxDocObjectCollection& AObjects);

  TdxDocContentState FState;
  int32_t FThreshold;
  std::unique_ptr<TdxDocObjectCollection> FOwnedDestination;
  TdxDocObjectCollection* FDestination;
  std::unique_ptr<TdxDocFieldsIterator> FFieldIterator;
  bool FDropsClosingMark = false;
};

// A story split into items (notes, comments, text boxes): each finished item's list
// is stored under its key.
class TdxCompositeObjectIteratorState final : public TdxDocIteratorState {
public:
  TdxCompositeObjectIteratorState(TdxDocContentState AState, int32_t AThreshold,
                                  std::unique_ptr<TdxDocFieldsIterator> AFieldIterator, std::vector<int32_t> APositions,
                                  const std::vector<int32_t>& AReferences, TdxDocObjectCollectionDictionary& AObjects);
  void AdvanceNext(int32_t ALength) override { FCurrentCharacterPosition += ALength; }
  void UpdateDestination() override;

protected:
  void NormalizeFields() override;

private:
  bool IsTextBoxStory() const {
    return FState == TdxDocContentState::TextBoxes || FState == TdxDocContentState::HeaderTextBoxes;
  }
  void UpdateDestinationCore();

  int32_t FCurrentCharacterPosition = 0;
  bool FShouldNormalizeFields = false;
  std::vector<int32_t> FPositions;
  const std::vector<int32_t>& FReferences;
  TdxDocObjectCollectionDictionary& FCompositeObjects;
  size_t FCurrentItemIndex = 0;
};

class TdxDocContentIterator {
public:
  TdxDocContentIterator(IdxDocOfficeImageCreator& AImageCreator, TdxDocumentModel& AModel,
                        const TdxDocReaderOptions& AOptions, const TdxBinaryReader& ATableStreamReader,
                        const TdxBinaryReader& AMainStreamReader, const TdxFileInformationBlock& AFib);
  ~TdxDocContentIterator();

  // Returns the CP reached, then moves on by ALength.
  int32_t AdvanceNext(int32_t ALength);
  // Passes every story that ends at the CP reached.
  void UpdateState();
  TdxDocContentState GetState() const { return FState->GetCurrentState(); }
  // Null once reading is complete.
  TdxDocObjectCollection* GetDestination() const { return FState->GetDestination(); }
  bool ShouldProcessTextRun() const { return !FState->GetReadingComplete(); }
  int32_t CurrentCharacterPosition() const { return FCurrentCharacterPosition; }

  bool AdvanceField(TdxDocPropertyContainer* APropertyContainer);
  bool ShapeField() const;
  uint8_t GetCurrentFieldType() const;
  // After a field separator: whether the field being read is a SHAPE field.
  void CheckShapeField(const TdxDocObjectCollection& ADestination);
  // Inside a drop-down form field's code: the entry its data AOffset in the data stream chooses.
  void ReadDropDownEntry(const TdxBinaryReader& ADataStream, int32_t AOffset, TdxDocPropertyContainer* AContainer);
  // After a field end: a drop-down that has no result shows its entry as one, and a
  // field kept only for its result gives way to it.
  void CheckFieldCompatibility(TdxDocObjectCollection& ADestination);

  TdxDocObjectPtr GetFloatingObject(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer);
  const TdxOfficeDrawingPartBase* GetBlip(int32_t ACharacterPosition) const;
  TdxDocObjectPtr GetNoteObject(const TdxDocObjectInfo& AObjectInfo, TdxDocPropertyContainer* APropertyContainer) const;

  void AdvancePosition(int32_t ALogPosition, int32_t AOriginalPosition, int32_t ALength);
  void InsertBookmarks(TdxPieceTable& APieceTable);
  void BeginEmbeddedContent(const TdxDocObjectCollection& AContent);
  void EndEmbeddedContent();

  TdxDocObjectCollection& MainTextDocObjects() { return FMainTextDocObjects; }
  TdxDocObjectCollection& MacroObjects() { return FMacroObjects; }
  std::vector<std::unique_ptr<TdxDocObjectCollection>>& DocumentHeadersFooters() { return FDocumentHeadersFooters; }
  TdxDocObjectCollectionDictionary& Comments() { return FComments; }
  TdxDocNotesIterator& NotesIterator() { return *FNotesIterator; }
  TdxDocFloatingObjectsIterator& FloatingObjectsIterator() { return *FFloatingObjectsIterator; }
  TdxDocCommentsIterator& CommentsIterator() { return *FCommentsIterator; }
  TdxDocBookmarkIterator& BookmarkIterator() { return *FBookmarkIterator; }
  TdxOfficeArtContent* ArtContent() const { return FArtContent.get(); }

private:
  void InitializePageColor(TdxDocumentModel& AModel);
  std::unique_ptr<TdxDocIteratorState> CreateState(TdxDocContentState AState);
  TdxDocContentState GetNextState(TdxDocContentState AState) const;
  std::unique_ptr<TdxDocFieldsIterator> CreateFieldIterator(int32_t AOffset, int32_t ASize) const;
  std::vector<int32_t> ReadPositions(int32_t AOffset, int32_t ASize, int32_t AEntrySize) const;
  // The first CP of the story being read.
  int32_t GetStoryOrigin() const;

  const TdxFileInformationBlock& FFib;
  const TdxBinaryReader& FTableStreamReader;
  std::unique_ptr<TdxOfficeArtContent> FArtContent;
  int32_t FCurrentCharacterPosition = 0;
  std::unique_ptr<TdxDocBookmarkIterator> FBookmarkIterator;
  std::unique_ptr<TdxDocCommentsIterator> FCommentsIterator;
  std::unique_ptr<TdxDocNotesIterator> FNotesIterator;
  std::unique_ptr<TdxDocFloatingObjectsIterator> FFloatingObjectsIterator;
  std::unique_ptr<TdxDocRangeEditPermissionIterator> FPermissionsIterator;
  std::unique_ptr<TdxDocHeadersFootersPositions> FHeadersFootersPositions;
  TdxDocObjectCollection FMainTextDocObjects;
  TdxDocObjectCollection FMacroObjects;
  std::vector<std::unique_ptr<TdxDocObjectCollection>> FDocumentHeadersFooters;
  TdxDocObjectCollectionDictionary FComments;
  std::unique_ptr<TdxDocIteratorState> FState;
};

// Whether the field marks of a list fail to pair up.
bool DocFieldsUnbalanced(const TdxDocObjectCollection& AObjects);
