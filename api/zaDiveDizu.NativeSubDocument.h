/*
 * Declares the story object that programs work with and ties it to the life cycle of its base
 * class. Objects come from Create, which constructs, then builds and subscribes the collections,
 * then picks the unit converters. The collections, the subscriptions and the converters are the
 * state kept here, while the story, the server and the validity flag live in the base. Public
 * calls reach the model through the base's accessors, so pending typed text is inserted before
 * they read or change anything.
 */
#pragma once

// The API object of one story (the main body, a header, a footer, a text box): its
// positions and ranges, content in and out in every format, and the collections of
// its paragraphs, fields and other wrappers, kept in step with the model's events.
// Topics: .Positions.cpp (factories and checks), .Content.cpp (insert, append,
// delete, replace), .Out.cpp (text, RTF and OpenXml of a range), .Search.cpp (find and
// replace through search results), .Permissions.cpp (the range permissions' update),
// .Formatting.cpp (the character and paragraph formatting brackets), .Shapes.cpp (shape inserts).

#include "api/zaDiveDizu.NativeBookmarks.h"
#include "api/zaDiveDizu.NativeDocumentImages.h"
#include "api/zaDiveDizu.NativeDocumentPosition.h"
#include "api/zaDiveDizu.NativeFields.h"
#include "api/zaDiveDizu.NativeHyperlinks.h"
#include "api/zaDiveDizu.NativeParagraphs.h"
#include "api/zaDiveDizu.NativeShapes.h"
#include "api/zaDiveDizu.NativeSubDocumentBase.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.MulticastEvent.h"

#include <memory>

// A forward declaration is enough for the declarations below, but code that receives the
// std::unique_ptr of this type needs the full class to destroy it.
class TdxCopySelectionManager;
class TdxDocumentContentInserter;
class TdxEventArgs;
class TdxNativeRangePermission;
class TdxUnitConverter;

// The base brings the state and the life cycle, the interface the calls a program makes. Some
// names exist in both, so an override here may have to lead back to the base's version, as
// GetPieceTable does.
class TdxNativeSubDocument : public TdxNativeSubDocumentBase, public IzaDiveDizuSubDocument {
public:
  using TRangeRef = TdxApiRef<IzaDiveDizuDocumentRange>;
  using TPositionRef = TdxApiRef<IzaDiveDizuDocumentPosition>;

  // The virtual constructor: the object stands, then builds and subscribes its collections.
  template <class T = TdxNativeSubDocument>
  static TdxReference<T> Create(TdxPieceTable* APieceTable, TdxInnerDiveDizuDocumentServer* AServer) {
    // A derived T has to let this function reach its constructor, by making it public or by
    // friendship, because the object is made here and not in T.
    TdxReference<T> result(new T(APieceTable, AServer));
    // This cannot move into a constructor: while the base part is being built, virtual calls stop
    // at the base's empty CreateApiObjects and DoInitialize, and the collections would stay null.
    result->AfterConstruction();
    // The converters are still null while AfterConstruction runs, so nothing called from there, a
    // wrapper's constructor included, may convert units.
    result->OnUnitsChanged();
    return result;
  }
  // Finalizes and releases the collections itself. A derived class's own overrides of the life
  // cycle methods are no longer reached at that point, so its extra resources need its own
  // destructor.
  ~TdxNativeSubDocument() override;

  // Answers the interface's call with the base's function, which is not virtual itself and inserts
  // the pending text first.
  TdxPieceTable* GetPieceTable() override { return TdxNativeSubDocumentBase::GetPieceTable(); }
  // The declaration above hides the base's function of the same name; without this const form,
  // const methods could not call GetPieceTable unqualified.
  TdxPieceTable* GetPieceTable() const { return TdxNativeSubDocumentBase::GetPieceTable(); }

  // ---- collections ----
  TdxApiRef<IzaDiveDizuBookmarkCollection> GetBookmarks() override;
  // As with the other getters of this group, the result is the collection of the moment. After
  // Invalidate a getter gives a new collection, and one taken earlier is no longer updated.
  TdxApiRef<IzaDiveDizuFieldCollection> GetFields() override;
  TdxApiRef<IzaDiveDizuHyperlinkCollection> GetHyperlinks() override;
  TdxApiRef<IzaDiveDizuDocumentImageCollection> GetImages() override;
  TdxApiRef<IzaDiveDizuParagraphCollection> GetParagraphs() override;
  TdxApiRef<IzaDiveDizuShapeCollection> GetShapes() override;
  TdxApiRef<IzaDiveDizuTableCollection> GetTables() override;
  // The shape inserts of the story's shape collection (.Shapes.cpp); a text box's story refuses them.
  virtual TdxApiRef<IzaDiveDizuShape> InsertTextBox(const IzaDiveDizuDocumentPosition* APos);
  virtual TdxApiRef<IzaDiveDizuShape> InsertPicture(const IzaDiveDizuDocumentPosition* APos,
                                                    const TdxSmartImage* AImage);

  // ---- positions and ranges ----
  TRangeRef GetRange() override;
  int32_t GetLength() override;
  TPositionRef CreatePosition(int32_t AStart) override;
  // A literal 0 as the start picks this form, since int is an exact match and a null pointer would
  // need a conversion; nullptr picks the form below.
  TRangeRef CreateRange(int32_t AStart, int32_t ALength) override;
  TRangeRef CreateRange(const IzaDiveDizuDocumentPosition* AStart, int32_t ALength) override;
  TPositionRef GetEndPosition();
  TPositionRef CreatePositionCore(int32_t ALogPosition);
  TPositionRef CreateNativePosition(const TdxDocumentModelPosition& APos);
  TRangeRef CreateNativeRange(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd);
  TRangeRef CreateZeroLengthRange(int32_t ALogPosition);
  int32_t NormalizeLogPosition(int32_t ALogPosition) const;
  // Takes the story as an argument, so it also serves code that has a piece table but no
  // sub-document object.
  static int32_t NormalizeLogPosition(const TdxPieceTable& APieceTable, int32_t ALogPosition);
  // The implementation behind the argument, of this story; raises otherwise.
  const TdxNativeDocumentPosition& CheckDocumentPosition(const IzaDiveDizuDocumentPosition* APos) const;
  // The reference leads into the caller's argument and holds nothing alive, so it may be used only
  // as long as that argument lives.
  const TdxNativeDocumentRange& CheckDocumentRange(const IzaDiveDizuDocumentRange* ARange) const;
  // Has to raise on every path, because returning from a noreturn function is undefined behaviour.
  // Callers in turn need no return statement after the call.
  [[noreturn]] static void ThrowDocumentPositionPieceTableMismatch();
  TdxParagraphRange CalculateParagraphsRange(const IzaDiveDizuDocumentRange* ARange) const;
  // In the active story: the start clamped to it, the end to one past its last character.
  void SetSelectionCore(int32_t AStart, int32_t AEnd, bool AForceUpdateTableSelection);

  // ---- content ----
  TRangeRef AppendDocumentContent(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat,
                                  const std::u16string& ASourceUri, TzaDiveDizuInsertOptions AInsertOptions) override;
  // File names are byte strings, whereas text and source addresses are UTF-16. This form has no
  // parameter for a source address or insert options, unlike the stream form above.
  TRangeRef AppendDocumentContent(const std::string& AFileName, TzaDiveDizuDocumentFormat AFormat) override;
  TRangeRef AppendDocumentContent(const IzaDiveDizuDocumentRange* ARange,
                                  TzaDiveDizuInsertOptions AInsertOptions) override;
  TRangeRef InsertDocumentContent(const IzaDiveDizuDocumentPosition* APos, TdxStream& AStream,
                                  TzaDiveDizuDocumentFormat AFormat, const std::u16string& ASourceUri,
                                  TzaDiveDizuInsertOptions AInsertOptions) override;
  TRangeRef InsertDocumentContent(const IzaDiveDizuDocumentPosition* APos, const std::string& AFileName,
                                  TzaDiveDizuDocumentFormat AFormat) override;
  TRangeRef InsertDocumentContent(const IzaDiveDizuDocumentPosition* APos, const IzaDiveDizuDocumentRange* ARange,
                                  TzaDiveDizuInsertOptions AInsertOptions) override;
  TdxApiRef<IzaDiveDizuParagraph> AppendParagraph() override;
  TdxApiRef<IzaDiveDizuParagraph> InsertParagraph(const IzaDiveDizuDocumentPosition* APos,
                                                  TzaDiveDizuInsertOptions AInsertOptions) override;
  TRangeRef AppendText(const std::u16string& AText) override;
  TRangeRef InsertText(const IzaDiveDizuDocumentPosition* APos, const std::u16string& AText) override;
  TRangeRef AppendSingleLineText(const std::u16string& AText) override;
  TRangeRef InsertSingleLineText(const IzaDiveDizuDocumentPosition* APos, const std::u16string& AText) override;
  TRangeRef AppendRtfText(const std::u16string& ARtfText, TzaDiveDizuInsertOptions AInsertOptions) override;
  TRangeRef InsertRtfText(const IzaDiveDizuDocumentPosition* APos, const std::u16string& ARtfText,
                          TzaDiveDizuInsertOptions AInsertOptions) override;
  void Delete(const IzaDiveDizuDocumentRange* ARange) override;
  int32_t Replace(const IzaDiveDizuDocumentRange* ARange, const std::u16string& AText) override;
  void SelectAll() override;
  TdxApiRef<IzaDiveDizuParagraph> GetParagraph(const IzaDiveDizuDocumentPosition* APos) override;
  TdxApiRef<IzaDiveDizuParagraphCollection> GetParagraphs(const IzaDiveDizuDocumentRange* ARange) override;

  // ---- content out ----
  std::u16string GetText(const IzaDiveDizuDocumentRange* ARange) override;
  std::u16string GetText(const IzaDiveDizuDocumentRange* ARange,
                         const TzaDiveDizuTextFragmentOptions& AFragmentOptions) override;
  std::u16string GetRtfText(const IzaDiveDizuDocumentRange* ARange) override;
  TdxBytes GetOpenXmlBytes(const IzaDiveDizuDocumentRange* ARange) override;
  // Nothing for a range without characters in this story.
  TdxSelectionRangeCollection GetSelectionRangeCollection(const IzaDiveDizuDocumentRange* ARange) const;

  // ---- search (.Search.cpp) ----
  TdxApiRef<IzaDiveDizuSearchResult> StartSearch(const std::u16string& ATextToFind, TzaDiveDizuSearchOptions AOptions,
                                                 TzaDiveDizuSearchDirection ADirection,
                                                 const IzaDiveDizuDocumentRange* ARange = nullptr) override;
  // A default argument is taken from the static type at the call: the nullptr here counts only for
  // calls through this class, and a call through the interface uses the interface's own default.
  // Keep the two alike.
  TdxApiRef<IzaDiveDizuRegexSearchResult> StartSearch(TdxRegularExpressionReference ARegex,
                                                      const IzaDiveDizuDocumentRange* ARange = nullptr) override;
  TdxDocumentRangeList FindAll(const std::u16string& ATextToFind, TzaDiveDizuSearchOptions AOptions,
                               const IzaDiveDizuDocumentRange* ARange = nullptr) override;
  TdxDocumentRangeList FindAll(TdxRegularExpressionReference ARegex,
                               const IzaDiveDizuDocumentRange* ARange = nullptr) override;
  int32_t ReplaceAll(const std::u16string& ATextToFind, const std::u16string& AReplaceWith,
                     TzaDiveDizuSearchOptions AOptions, const IzaDiveDizuDocumentRange* ARange = nullptr) override;
  int32_t ReplaceAll(TdxRegularExpressionReference ARegex, const std::u16string& AReplaceWith,
                     const IzaDiveDizuDocumentRange* ARange = nullptr) override;

  // ---- brackets, units, kind ----
  void BeginUpdate() override;
  void EndUpdate() override;
  // Here too a literal 0 as the start selects the integer form over the position pointer.
  TdxApiRef<IzaDiveDizuCharacterProperties> BeginUpdateCharacters(int32_t AStart, int32_t ALength) override;
  TdxApiRef<IzaDiveDizuCharacterProperties> BeginUpdateCharacters(const IzaDiveDizuDocumentPosition* AStart,
                                                                  int32_t ALength) override;
  TdxApiRef<IzaDiveDizuCharacterProperties> BeginUpdateCharacters(const IzaDiveDizuDocumentRange* ARange) override;
  // Takes a bare pointer to the properties, so the caller has to keep its reference from
  // BeginUpdateCharacters until this returns.
  void EndUpdateCharacters(IzaDiveDizuCharacterProperties* AProperties) override;
  TdxApiRef<IzaDiveDizuParagraphProperties> BeginUpdateParagraphs(const IzaDiveDizuDocumentRange* ARange) override;
  void EndUpdateParagraphs(IzaDiveDizuParagraphProperties* AProperties) override;
  TzaDiveDizuSubDocumentType GetSubDocumentType() override;
  TzaDiveDizuDocumentUnit GetUnit() override;
  void SetUnit(TzaDiveDizuDocumentUnit AValue) override;
  TdxAlphaColor GetPageBackColor() override;
  void SetPageBackColor(TdxAlphaColor AValue) override;
  bool GetShowPageBackground() override;
  void SetShowPageBackground(bool AValue) override;

  // ---- range permissions (.Permissions.cpp) ----
  TdxApiRef<IzaDiveDizuRangePermissionCollection> BeginUpdateRangePermissions() override;
  void EndUpdateRangePermissions(const IzaDiveDizuRangePermissionCollection* APermissions) override;
  void CancelUpdateRangePermissions(const IzaDiveDizuRangePermissionCollection* APermissions) override;

  // Lets the server's side announce a new unit through the base class, whose own version does
  // nothing. SetUnit does not wait for it and refreshes the converters directly.
  void UnitsChanged() override { OnUnitsChanged(); }
  // The whole-number form rounds and the F form keeps the fraction: a value that converts to 2.5
  // gives 2 here and 2.5 there. Use the F form for steps in between, so that rounding happens
  // once.
  int32_t UnitsToModelUnits(float AValue) const;
  float UnitsToModelUnitsF(float AValue) const;
  float ModelUnitsToUnits(int32_t AValue) const;
  float ModelUnitsToUnitsF(float AValue) const;
  // Works in points whatever unit the program has chosen, so its results do not change with
  // SetUnit.
  float PointsToModelUnitsF(float AValue) const;
  float ModelUnitsToPointsF(float AValue) const;

  // Raises "this document is no longer valid" for an empty reference.
  static void CheckValid(const TdxNativeSubDocument* ADocument);
  // Rebuilds every collection from the story; wrappers taken before stay detached.
  void Invalidate();

protected:
  // Leaves the collections and converters null and the object invalid; it is protected so that
  // outside code goes through Create.
  TdxNativeSubDocument(TdxPieceTable* APieceTable, TdxInnerDiveDizuDocumentServer* AServer)
      : TdxNativeSubDocumentBase(APieceTable, AServer) {}

  void CreateApiObjects() override;
  // Has to cope with null collections and run after Finalize, since unsubscribing still uses them.
  void DestroyApiObjects() override;
  // Expects the collections to exist; it fills them and does not create them.
  void DoInitialize() override;
  void DoSubscribeInternalAPIEvents() override;
  void DoUnsubscribeInternalAPIEvents() override;
  // Virtual, so a derived class can supply another manager; the caller owns the result.
  virtual std::unique_ptr<TdxCopySelectionManager> CreateCopySelectionManagerForGetContent();

private:
  void OnUnitsChanged();
  void PopulateParagraphs();
  void PopulateFields();
  void OnParagraphInserted(const TdxEventArgs& AArgs);
  // Serves both the removed and the merged event, so a change made for one of them also changes
  // the other.
  void OnParagraphRemovedCore(const TdxEventArgs& AArgs);
  void OnFieldInserted(const TdxEventArgs& AArgs);
  void OnFieldRemoved(const TdxEventArgs& AArgs);
  // Subscribed for the main story alone; objects of other stories are not rebuilt by this event.
  void OnDocumentReplaced(const TdxEventArgs& AArgs);
  TRangeRef InsertContentCore(const IzaDiveDizuDocumentPosition* APos, TdxDocumentContentInserter& AInserter);
  TRangeRef AppendDocumentContentCore(TdxDocumentContentInserter& AInserter);
  TRangeRef InsertStreamContent(const IzaDiveDizuDocumentPosition* APos, TdxStream& AStream,
                                TzaDiveDizuDocumentFormat AFormat, const std::u16string& ASourceUri,
                                TzaDiveDizuInsertOptions AInsertOptions, bool AAppend);
  TRangeRef InsertFileContent(const IzaDiveDizuDocumentPosition* APos, const std::string& AFileName,
                              TzaDiveDizuDocumentFormat AFormat, bool AAppend);
  int32_t DocumentEndLogPosition() const;
  TRangeRef SearchRange(const IzaDiveDizuDocumentRange* ARange);
  static TdxDocumentRangeList FindAllCore(IzaDiveDizuSearchResult& AResult);
  int32_t ReplaceAllCore(IzaDiveDizuSearchResult& AResult, const std::u16string& AReplaceWith);
  // Takes an end where the public form takes a length. Both are int32_t, so the compiler will not
  // notice if one is passed for the other.
  TdxApiRef<IzaDiveDizuCharacterProperties> BeginUpdateCharactersCore(int32_t AStart, int32_t AEnd);
  // Closes the update of a Begin call whether AApply raises or not.
  template <class TApply>
  void EndUpdateFormatting(TApply&& AApply);
  void ApplyNewRangePermission(const TdxNativeRangePermission& APermission);

  // Item i wraps the model's paragraph i. Every handler that adds or removes an item has to keep
  // this so, or later events hit the wrong wrapper.
  TdxReference<TdxNativeParagraphCollection> FParagraphs;
  TdxReference<TdxNativeFieldCollection> FFields;
  TdxReference<TdxNativeHyperlinkCollection> FHyperlinks;
  TdxReference<TdxNativeTableCollection> FTables;
  TdxReference<TdxNativeBookmarkCollection> FBookmarks;
  // The shapes and images are released without an InvalidateAll, unlike the collections above.
  TdxReference<TdxNativeShapeCollection> FShapes;
  TdxReference<TdxNativeDocumentImageCollection> FImages;
  // Null until OnUnitsChanged has run; the conversion methods use it without a test.
  const TdxUnitConverter* FUnitConverter = nullptr;    // the internal API's
  const TdxUnitConverter* FPointsConverter = nullptr;  // the internal API's
  // Pairs each event with the token that removes the handler. The event pointers own nothing, so
  // the events have to live until DoUnsubscribeInternalAPIEvents has run.
  std::vector<std::pair<TdxMulticastEvent<void*, const TdxEventArgs&>*, uint64_t>> FSubscriptions;
};
