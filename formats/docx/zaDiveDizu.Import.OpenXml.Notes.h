#pragma once

// The footnotes and endnotes parts, read before the body so that every note exists when
// the body's references are read, and the reference marks that point to the notes.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"

#include <memory>
#include <string>
#include <vector>

class TdxFootNoteBase;
class TdxFootNoteRunBase;
class TdxOpenXmlImporter;

// What the reader does differently for footnotes and endnotes.
struct TdxOpenXmlFootNoteKind : TdxFootNoteKind {
  static int32_t Register(TdxOpenXmlImporter& AImporter, std::unique_ptr<TNote> ANote, const std::string& AId);
  static int32_t LookupIndex(const TdxOpenXmlImporter& AImporter, const std::string& AId);
  static TdxFootNoteRunBase* InsertRun(TdxPieceTable& AStory, TdxInputPosition& APosition, int32_t ANoteIndex);
};
struct TdxOpenXmlEndNoteKind : TdxEndNoteKind {
  static int32_t Register(TdxOpenXmlImporter& AImporter, std::unique_ptr<TNote> ANote, const std::string& AId);
  static int32_t LookupIndex(const TdxOpenXmlImporter& AImporter, const std::string& AId);
  static TdxFootNoteRunBase* InsertRun(TdxPieceTable& AStory, TdxInputPosition& APosition, int32_t ANoteIndex);
};

// w:footnotes and w:endnotes: the parts' roots.
template <class TKind>
class TdxNotesDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};

using TdxFootNotesDestination = TdxNotesDestination<TdxOpenXmlFootNoteKind>;
using TdxEndNotesDestination = TdxNotesDestination<TdxOpenXmlEndNoteKind>;

// One w:footnote or w:endnote (named apart from the RTF reader's note destinations, which
// share the program), read like body content into the note's own story. Its
// w:type is not read: separators become notes that no reference points to.
class TdxOpenXmlFootNoteDestinationBase : public TdxBodyDestinationBase {
public:
  using TdxBodyDestinationBase::TdxBodyDestinationBase;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  // Registers the note; its own reference marks then get its index.
  void ProcessElementClose(TdxXmlReader& AReader) override;

  virtual std::unique_ptr<TdxFootNoteBase> CreateTargetFootNoteBase() = 0;
  // The note's index in the model's list; -1 for an empty id, which leaves the note out.
  virtual int32_t RegisterNote(std::unique_ptr<TdxFootNoteBase> ANote, const std::string& AId) = 0;
  // The reader of a w:footnoteRef (w:endnoteRef) inside the note; none skips it.
  virtual TdxDestinationPtr OnFootNoteReference() = 0;
  virtual TdxDestinationPtr OnEndNoteReference() = 0;

  // The run table's handlers of w:footnoteRef and w:endnoteRef: the nearest open note
  // answers; outside a note the mark is skipped.
  static TdxDestinationPtr OnFootNoteReferenceElement(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&);
  static TdxDestinationPtr OnEndNoteReferenceElement(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&);

protected:
  std::vector<TdxFootNoteRunBase*>& SelfReferenceRuns() { return FSelfReferenceRuns; }

private:
  std::string FId;
  std::unique_ptr<TdxFootNoteBase> FNewFootNote;
  // The note's own reference marks; the runs belong to its story.
  std::vector<TdxFootNoteRunBase*> FSelfReferenceRuns;
};

template <class TKind>
class TdxOpenXmlNoteDestination : public TdxOpenXmlFootNoteDestinationBase {
public:
  using TdxOpenXmlFootNoteDestinationBase::TdxOpenXmlFootNoteDestinationBase;

  std::unique_ptr<TdxFootNoteBase> CreateTargetFootNoteBase() override;
  int32_t RegisterNote(std::unique_ptr<TdxFootNoteBase> ANote, const std::string& AId) override;
  // A mark of the note's own kind is read; one of the other kind is skipped.
  TdxDestinationPtr OnFootNoteReference() override;
  TdxDestinationPtr OnEndNoteReference() override;

private:
  TdxDestinationPtr OnReference(bool AOwnKind);
};

using TdxOpenXmlFootNoteDestination = TdxOpenXmlNoteDestination<TdxOpenXmlFootNoteKind>;
using TdxOpenXmlEndNoteDestination = TdxOpenXmlNoteDestination<TdxOpenXmlEndNoteKind>;

// w:footnoteReference and w:endnoteReference: a reference run to the note of that id;
// an id that names no note inserts nothing.
template <class TKind>
class TdxNoteReferenceDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

using TdxFootNoteReferenceDestination = TdxNoteReferenceDestination<TdxOpenXmlFootNoteKind>;
using TdxEndNoteReferenceDestination = TdxNoteReferenceDestination<TdxOpenXmlEndNoteKind>;

// w:footnoteRef and w:endnoteRef inside a note: a reference run whose index the note
// fills in when it closes.
template <class TKind>
class TdxNoteSelfReferenceDestination : public TdxLeafElementDestination {
public:
  TdxNoteSelfReferenceDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                  std::vector<TdxFootNoteRunBase*>& ASelfReferenceRuns)
      : TdxLeafElementDestination(AImporter), FSelfReferenceRuns(&ASelfReferenceRuns) {}
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  std::vector<TdxFootNoteRunBase*>* FSelfReferenceRuns;
};

using TdxFootNoteSelfReferenceDestination = TdxNoteSelfReferenceDestination<TdxOpenXmlFootNoteKind>;
using TdxEndNoteSelfReferenceDestination = TdxNoteSelfReferenceDestination<TdxOpenXmlEndNoteKind>;
