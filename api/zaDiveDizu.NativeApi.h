/*
 * Lays the ground that the other API headers build on: the counted base interface, the reference
 * type, the cast back to implementation classes, lists, positions, ranges, search and the story
 * itself. A caller gets positions and ranges from a story and hands them back to its editing,
 * reading and search methods, where ApiCast recovers the implementation. Edits of character
 * properties, paragraph properties and permissions run as Begin and End pairs, with the object
 * from Begin passed to End. Places in the text are log positions, and ranges are half-open.
 */
#pragma once

// The public document objects: reference-counted interfaces over the stories of one
// document. Only the methods return objects; nothing is reached by interface query.
// An argument that is not one of this API's own objects raises the invalid-cast error.

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Options.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Stream.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Document.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The search options and directions are the model's (…DocumentModel.SearchContext.h),
// the merge modes and records the field engine's (…DocumentModel.MailMerge.h).
enum class TzaDiveDizuSubDocumentType : uint8_t { Main = 0, Header = 1, Footer = 2, TextBox = 3 };
// A zeroed value means FixedColumnWidth, whereas the Add of the table collection defaults to
// AutoFitToContents.
enum class TzaDiveDizuAutoFitBehaviorType : uint8_t { FixedColumnWidth = 0, AutoFitToContents = 1, AutoFitToWindow = 2 };

// Every interface shares one reference count with the object behind it.
class IzaDiveDizuInterface : public virtual TdxReferencedObject {};

// A counted interface reference; empty for an absent object.
template <class T>
using TdxApiRef = TdxReference<T>;

// Hands a raw pointer over to a counted reference, so a freshly created object needs no delete.
// Naming T explicitly picks the interface: MakeApiRef<IzaDiveDizuBookmark> on a new
// TdxNativeBookmark gives a reference to the interface, not to the class.
template <class T>
TdxApiRef<T> MakeApiRef(T* AObject) {
  return TdxApiRef<T>(AObject);
}

// The implementation class behind an interface argument.
template <class TTarget, class TSource>
TTarget& ApiCast(TSource* AObject) {
  // It has to be a dynamic_cast: the interfaces inherit virtually, and static_cast cannot go down
  // from a virtual base. A null argument gives null here too, so null and a foreign object end in
  // the same exception.
  auto* result = dynamic_cast<TTarget*>(AObject);
  // Raising before the dereference lets callers use the returned reference without a test of their
  // own.
  if (!result) throw EPlatformInvalidCast();
  return *result;
}

// Valid indexes run from 0 to GetCount() - 1. T may be a class that is only declared at this
// point, which the list aliases below rely on when they name it in a counted reference.
template <class T>
class IdxReadOnlyList : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<T> GetItem(int32_t AIndex) const = 0;
  virtual int32_t GetCount() const = 0;
};

template <class T>
class IzaDiveDizuList : public virtual IdxReadOnlyList<T> {
public:
  virtual int32_t Add(const TdxApiRef<T>& AItem) = 0;
  virtual void Insert(int32_t AIndex, const TdxApiRef<T>& AItem) = 0;
  // The former index, -1 when it was no item.
  virtual int32_t Remove(const TdxApiRef<T>& AItem) = 0;
  virtual void Delete(int32_t AIndex) = 0;
  // Answers the item where Remove answers its index, so the caller holds a reference to it after
  // it has left the list.
  virtual TdxApiRef<T> Extract(const TdxApiRef<T>& AItem) = 0;
};

// Different objects can stand for the same place, so compare with Equals or CompareTo and not by
// pointer. CompareTo gives a distance: position 5 against 12 answers -7, so test the sign and not
// for -1 or 1.
class IzaDiveDizuDocumentPosition : public virtual IzaDiveDizuInterface {
public:
  // True for this object and for any position at the same log position.
  virtual bool Equals(const TdxReferencedObject* AObj) const = 0;
  // The difference of the two log positions.
  virtual int32_t CompareTo(const IzaDiveDizuDocumentPosition* AOther) const = 0;
  // Has to agree with Equals: two objects at log position 10 are equal and therefore need the same
  // hash, or hashed lookups would miss one of them.
  virtual int32_t GetHashCode() const = 0;
  virtual int32_t GetLogPosition() const = 0;
  virtual std::u16string ToString() const = 0;
  virtual int32_t ToInt() const = 0;
  // Not virtual: it forwards to the getter, so an implementation overrides GetLogPosition and both
  // spellings follow. The range's short forms below work the same way.
  int32_t LogPosition() const { return GetLogPosition(); }
};

// The end is exclusive: a range from 5 to 8 has length 3 and contains 5, 6 and 7 but not 8. An
// empty range therefore contains no position, not even its own start.
class IzaDiveDizuDocumentRange : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuDocumentPosition> GetEnd() const = 0;
  virtual int32_t GetLength() const = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentPosition> GetStart() const = 0;
  // Normalized start <= APos < normalized end.
  virtual bool Contains(const IzaDiveDizuDocumentPosition* APos) const = 0;
  TdxApiRef<IzaDiveDizuDocumentPosition> Start() const { return GetStart(); }
  TdxApiRef<IzaDiveDizuDocumentPosition> End() const { return GetEnd(); }
  int32_t Length() const { return GetLength(); }
};

// The wrappers of model objects whose own members come later: each knows its range.
class IzaDiveDizuParagraph : public virtual IzaDiveDizuInterface {
public:
  virtual int32_t GetIndex() const = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const = 0;
};
// Naming these classes is enough for signatures that return counted references. Code that calls
// their members needs the header that defines them.
class IzaDiveDizuField;
class IzaDiveDizuHyperlink;
class IzaDiveDizuTable : public virtual IzaDiveDizuInterface {};
class IzaDiveDizuBookmark;
class IzaDiveDizuShape;
class IzaDiveDizuDocumentImage;
class IzaDiveDizuRangePermissionCollection;

using IzaDiveDizuParagraphCollection = IdxReadOnlyList<IzaDiveDizuParagraph>;
class IzaDiveDizuFieldCollection;
class IzaDiveDizuHyperlinkCollection;
using IzaDiveDizuTableCollection = IdxReadOnlyList<IzaDiveDizuTable>;
class IzaDiveDizuBookmarkCollection;
class IzaDiveDizuShapeCollection;
class IzaDiveDizuDocumentImageCollection;

// ---- search ----

class TdxRegularExpression;
class IzaDiveDizuCharacterProperties;
class IzaDiveDizuParagraphProperties;

// FindNext drives the search: it moves to the next match and answers false when there is none, so
// a loop calls it before touching the result. Reading GetCurrentResult first yields an empty
// reference that must not be dereferenced.
class IzaDiveDizuSearchResult : public virtual IzaDiveDizuInterface {
public:
  // Empty before the first match and after Reset.
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetCurrentResult() = 0;
  virtual void Reset() = 0;
  virtual bool FindNext() = 0;
  // Acts on the match that the last FindNext reached, so a successful FindNext has to come before
  // it.
  virtual void Replace(const std::u16string& AReplaceWith) = 0;
};

class IzaDiveDizuRegexSearchGroup : public virtual IzaDiveDizuInterface {
public:
  virtual int32_t GetLength() = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentPosition> GetPosition() = 0;
  virtual std::u16string GetValue() = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() = 0;
};

using IzaDiveDizuRegexSearchGroupCollection = IdxReadOnlyList<IzaDiveDizuRegexSearchGroup>;

// A match is itself a group, so its inherited position, length and value describe the whole match,
// while GetGroups leads to the parts.
class IzaDiveDizuRegexSearchMatch : public virtual IzaDiveDizuRegexSearchGroup {
public:
  virtual TdxApiRef<IzaDiveDizuRegexSearchGroupCollection> GetGroups() = 0;
};

// Extends the plain result, so a loop written around FindNext and GetCurrentResult serves text and
// regular expression searches alike.
class IzaDiveDizuRegexSearchResult : public virtual IzaDiveDizuSearchResult {
public:
  virtual TdxApiRef<IzaDiveDizuRegexSearchMatch> GetMatch() = 0;
};

using TdxRegularExpressionReference = std::shared_ptr<const TdxRegularExpression>;
using TdxDocumentRangeList = std::vector<TdxApiRef<IzaDiveDizuDocumentRange>>;

// The layout elements see the story behind it.
class IzaDiveDizuSubDocument : public virtual IzaDiveDizuInterface, public virtual IdxSubDocumentStory {
public:
  using TPosition = IzaDiveDizuDocumentPosition;
  using TRange = IzaDiveDizuDocumentRange;

  virtual TdxApiRef<IzaDiveDizuBookmarkCollection> GetBookmarks() = 0;
  virtual TdxApiRef<IzaDiveDizuFieldCollection> GetFields() = 0;
  virtual TdxApiRef<IzaDiveDizuHyperlinkCollection> GetHyperlinks() = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentImageCollection> GetImages() = 0;
  virtual TdxApiRef<TRange> GetRange() = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphCollection> GetParagraphs() = 0;
  virtual int32_t GetLength() = 0;
  virtual TdxApiRef<IzaDiveDizuShapeCollection> GetShapes() = 0;
  virtual TdxApiRef<IzaDiveDizuTableCollection> GetTables() = 0;

  virtual TdxApiRef<TRange> AppendDocumentContent(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                                                  const std::u16string& ASourceUri = {},
                                                  TzaDiveDizuInsertOptions AInsertOptions =
                                                      TzaDiveDizuInsertOptions::MatchDestinationFormatting) = 0;
  // Takes neither a source address nor insert options. To choose how formatting is merged, open
  // the file as a stream and use the overload above.
  virtual TdxApiRef<TRange> AppendDocumentContent(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) = 0;
  virtual TdxApiRef<TRange> AppendDocumentContent(const TRange* ARange, TzaDiveDizuInsertOptions AInsertOptions =
                                                                            TzaDiveDizuInsertOptions::MatchDestinationFormatting) = 0;
  virtual TdxApiRef<TRange> InsertDocumentContent(const TPosition* APos, TdxStream& AStream,
                                                  TzaDiveDizuDocumentFormat AFormat, const std::u16string& ASourceUri = {},
                                                  TzaDiveDizuInsertOptions AInsertOptions =
                                                      TzaDiveDizuInsertOptions::MatchDestinationFormatting) = 0;
  virtual TdxApiRef<TRange> InsertDocumentContent(const TPosition* APos, const std::string& AFileName,
                                                  TzaDiveDizuDocumentFormat AFormat) = 0;
  // The position says where to insert and the range says what to copy; they are separate
  // arguments, and the range is not the place being overwritten.
  virtual TdxApiRef<TRange> InsertDocumentContent(const TPosition* APos, const TRange* ARange,
                                                  TzaDiveDizuInsertOptions AInsertOptions =
                                                      TzaDiveDizuInsertOptions::MatchDestinationFormatting) = 0;
  virtual TdxApiRef<IzaDiveDizuParagraph> AppendParagraph() = 0;
  virtual TdxApiRef<IzaDiveDizuParagraph> InsertParagraph(
      const TPosition* APos, TzaDiveDizuInsertOptions AInsertOptions = TzaDiveDizuInsertOptions::MatchDestinationFormatting) = 0;
  virtual TdxApiRef<TRange> AppendText(const std::u16string& AText) = 0;
  virtual TdxApiRef<TRange> InsertText(const TPosition* APos, const std::u16string& AText) = 0;
  virtual TdxApiRef<TRange> AppendSingleLineText(const std::u16string& AText) = 0;
  virtual TdxApiRef<TRange> InsertSingleLineText(const TPosition* APos, const std::u16string& AText) = 0;
  virtual TdxApiRef<TRange> AppendRtfText(const std::u16string& ARtfText, TzaDiveDizuInsertOptions AInsertOptions =
                                                                               TzaDiveDizuInsertOptions::MatchDestinationFormatting) = 0;
  virtual TdxApiRef<TRange> InsertRtfText(const TPosition* APos, const std::u16string& ARtfText,
                                          TzaDiveDizuInsertOptions AInsertOptions =
                                              TzaDiveDizuInsertOptions::MatchDestinationFormatting) = 0;
  virtual TdxApiRef<TPosition> CreatePosition(int32_t AStart) = 0;
  // The second argument is a length, not an end: CreateRange(5, 3) covers 5, 6 and 7 and ends at
  // 8.
  virtual TdxApiRef<TRange> CreateRange(int32_t AStart, int32_t ALength) = 0;
  virtual TdxApiRef<TRange> CreateRange(const TPosition* AStart, int32_t ALength) = 0;
  virtual void Delete(const TRange* ARange) = 0;
  virtual void SelectAll() = 0;
  virtual TdxApiRef<IzaDiveDizuParagraph> GetParagraph(const TPosition* APos) = 0;
  virtual TdxApiRef<IzaDiveDizuParagraphCollection> GetParagraphs(const TRange* ARange) = 0;
  virtual std::u16string GetText(const TRange* ARange) = 0;
  virtual std::u16string GetText(const TRange* ARange, const TzaDiveDizuTextFragmentOptions& AFragmentOptions) = 0;
  virtual std::u16string GetRtfText(const TRange* ARange) = 0;
  virtual TdxBytes GetOpenXmlBytes(const TRange* ARange) = 0;
  virtual void BeginUpdate() = 0;
  // Closes one BeginUpdate. A caller that can raise between the two must still get here, or the
  // update stays open.
  virtual void EndUpdate() = 0;
  // Each Begin opens an update that its End closes, also when applying raises.
  virtual TdxApiRef<IzaDiveDizuCharacterProperties> BeginUpdateCharacters(int32_t AStart, int32_t ALength) = 0;
  virtual TdxApiRef<IzaDiveDizuCharacterProperties> BeginUpdateCharacters(const TPosition* AStart, int32_t ALength) = 0;
  virtual TdxApiRef<IzaDiveDizuCharacterProperties> BeginUpdateCharacters(const TRange* ARange) = 0;
  // Expects the object that the matching Begin returned. Letting that object go without this call
  // leaves its update open, because releasing a reference does not stand in for End.
  virtual void EndUpdateCharacters(IzaDiveDizuCharacterProperties* AProperties) = 0;
  // Over the whole paragraphs ARange touches.
  virtual TdxApiRef<IzaDiveDizuParagraphProperties> BeginUpdateParagraphs(const TRange* ARange) = 0;
  // The parameter type keeps the two kinds of update apart at compile time: an object from
  // BeginUpdateCharacters does not fit here.
  virtual void EndUpdateParagraphs(IzaDiveDizuParagraphProperties* AProperties) = 0;
  // How many characters the story grew.
  virtual int32_t Replace(const TRange* ARange, const std::u16string& AText) = 0;
  virtual TzaDiveDizuSubDocumentType GetSubDocumentType() = 0;

  // In the API's unit; setting it sets the server's.
  virtual TzaDiveDizuDocumentUnit GetUnit() = 0;
  // Numbers read before the change are in the former unit and are not converted in the caller's
  // hands; read them again before writing them back.
  virtual void SetUnit(TzaDiveDizuDocumentUnit AValue) = 0;

  // A search walks the story (or ARange of it) one FindNext at a time; FindAll and
  // ReplaceAll are loops over one. All replacements are one undo step.
  virtual TdxApiRef<IzaDiveDizuSearchResult> StartSearch(const std::u16string& ATextToFind,
                                                         TzaDiveDizuSearchOptions AOptions,
                                                         TzaDiveDizuSearchDirection ADirection,
                                                         const TRange* ARange = nullptr) = 0;
  // The expression is shared, not borrowed, so a search that spans many FindNext calls can keep it
  // alive after the caller has let go. It is const, so one expression can serve several searches.
  virtual TdxApiRef<IzaDiveDizuRegexSearchResult> StartSearch(TdxRegularExpressionReference ARegex,
                                                              const TRange* ARange = nullptr) = 0;
  virtual TdxDocumentRangeList FindAll(const std::u16string& ATextToFind, TzaDiveDizuSearchOptions AOptions,
                                       const TRange* ARange = nullptr) = 0;
  // Each match is a counted range in a vector returned by value, so the results outlive the search
  // that found them.
  virtual TdxDocumentRangeList FindAll(TdxRegularExpressionReference ARegex, const TRange* ARange = nullptr) = 0;
  // The text to find comes before the replacement; both are strings, so swapping them compiles.
  // Leaving ARange null covers the whole story.
  virtual int32_t ReplaceAll(const std::u16string& ATextToFind, const std::u16string& AReplaceWith,
                             TzaDiveDizuSearchOptions AOptions, const TRange* ARange = nullptr) = 0;
  virtual int32_t ReplaceAll(TdxRegularExpressionReference ARegex, const std::u16string& AReplaceWith,
                             const TRange* ARange = nullptr) = 0;

  // The document's page background, shared by every story.
  virtual TdxAlphaColor GetPageBackColor() = 0;
  virtual void SetPageBackColor(TdxAlphaColor AValue) = 0;
  virtual bool GetShowPageBackground() = 0;
  virtual void SetShowPageBackground(bool AValue) = 0;

  // A detached copy of the story's permissions; only EndUpdateRangePermissions applies it.
  virtual TdxApiRef<IzaDiveDizuRangePermissionCollection> BeginUpdateRangePermissions() = 0;
  virtual void EndUpdateRangePermissions(const IzaDiveDizuRangePermissionCollection* APermissions) = 0;
  // The other way out of BeginUpdateRangePermissions: the changes made to the copy are dropped and
  // the story's permissions stay as they were. Each Begin ends with either this or the End, not
  // both.
  virtual void CancelUpdateRangePermissions(const IzaDiveDizuRangePermissionCollection* APermissions) = 0;
};

#include "api/zaDiveDizu.NativeApi.Fields.h"
#include "api/zaDiveDizu.NativeApi.Hyperlinks.h"
#include "api/zaDiveDizu.NativeApi.Sections.h"
#include "api/zaDiveDizu.NativeApi.Shapes.h"
