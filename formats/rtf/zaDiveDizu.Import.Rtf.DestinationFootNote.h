#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"

#include <memory>
#include <vector>

class TdxFootNoteBase;
class TdxFootNoteRunBase;
class TdxRtfInputPosition;
struct TdxFootNoteKind;
struct TdxEndNoteKind;

// The text of a footnote or an endnote, read into the note's own story. The note
// joins its collection when its group ends; its reference then goes where the group
// stood in the enclosing story, so the note is shown and written again.
class TdxFootNoteDestinationBase : public TdxDestinationPieceTable {
public:
  // What a note's destination and the clones of its nested groups share.
  struct TNoteState {
    std::unique_ptr<TdxFootNoteBase> FNote;  // owned until the note joins its collection
    std::vector<TdxFootNoteRunBase*> FSelfReferenceRuns;
    // The story that holds the note group: its info may leave the state stack before
    // the note ends, when a destination of another story replaced it in the same group.
    TdxRtfPieceTableInfoPtr FReferenceStory;
  };

  void FinalizePieceTableCreation() override;

  // "footnote": a new footnote; with notes disallowed the group is skipped.
  static void FootNoteKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
  static const TdxKeywordTranslatorTable& NoteKeywordHT();

protected:
  TdxFootNoteDestinationBase(TdxRtfImporter& AImporter, std::shared_ptr<TNoteState> AState);

  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &NoteKeywordHT(); }
  // "chftn": a reference to this note in its own text.
  virtual void OnSelfReference() = 0;
  // Moves the note into its collection; answers its index there.
  virtual int32_t AppendNoteToCollection() = 0;
  virtual void InsertReference(TdxRtfInputPosition& APosition, int32_t ANoteIndex) = 0;

  TNoteState& State() const { return *FState; }
  std::shared_ptr<TNoteState> SharedState() const { return FState; }

private:
  static void SelfReferenceKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);
  static void ConvertToEndNoteKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

  std::shared_ptr<TNoteState> FState;
};

template <class TKind>
class TdxNoteDestination final : public TdxFootNoteDestinationBase {
public:
  TdxNoteDestination(TdxRtfImporter& AImporter, std::shared_ptr<TNoteState> AState)
      : TdxFootNoteDestinationBase(AImporter, std::move(AState)) {}
  // A new, empty note of this kind referred to from the input position of AReferenceStory.
  static std::shared_ptr<TdxNoteDestination> Create(TdxRtfImporter& AImporter,
                                                    TdxRtfPieceTableInfoPtr AReferenceStory);

  TdxRtfDestinationPtr CreateClone() override;

protected:
  void OnSelfReference() override;
  int32_t AppendNoteToCollection() override;
  void InsertReference(TdxRtfInputPosition& APosition, int32_t ANoteIndex) override;
};

using TdxFootNoteDestination = TdxNoteDestination<TdxFootNoteKind>;
using TdxEndNoteDestination = TdxNoteDestination<TdxEndNoteKind>;
