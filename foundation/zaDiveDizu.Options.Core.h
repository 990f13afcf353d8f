/*
 * Keeps groups of document settings as objects that report their changes. A setter hands its value
 * to SetOption, which stores it when it differs and passes an identifier to DoChanged, where
 * update brackets gather identifiers into one set for the subscribers. Each class level describes
 * its settings in a static Properties() table, and reset and assignment walk these tables from the
 * base level down, writing through the same setters. An object has to come from Create, because
 * inner objects and defaults are set up by virtual calls that cannot run inside a constructor. The
 * concrete groups cover what a user may do with a document and which formatting marks are shown.
 */
#pragma once

#include "foundation/zaDiveDizu.Types.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.EnumSet.h"
#include "platform/Platform.MulticastEvent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// What a change of an option is about: the kind of setting, not the class, so
// several classes share an identifier (every encoding reports Encoding). 0..165
// run in alphabetical order; DisposeConvertedImagesImmediately got its own
// identifier after them, so that the others keep their numbers.
enum class TzaDiveDizuOptionsAction : uint8_t {
  AllCaps = 0,
  AllowAlternateStyleNames = 1,
  AllowCopy = 2,
  AllowCreateNew = 3,
  AllowCut = 4,
  AllowDrag = 5,
  AllowDrop = 6,
  AllowNameResolution = 7,
  AllowNonLinkedListDefinitions = 8,
  AllowOfficeScrolling = 9,
  AllowOpen = 10,
  AllowPaste = 11,
  AllowPrinting = 12,
  AllowSave = 13,
  AllowSaveAs = 14,
  AllowShowPopupMenu = 15,
  AllowTablesToExtendIntoMargins = 16,
  AllowTouch = 17,
  AllowZooming = 18,
  AlternateImageFolder = 19,
  AsyncImageLoading = 20,
  AuthenticationEMail = 21,
  AuthenticationGroup = 22,
  AuthenticationPassword = 23,
  AuthenticationUserName = 24,
  AutoDetectDocumentCulture = 25,
  AutoDetectEncoding = 26,
  BackColor = 27,
  BackColorExportMode = 28,
  BookmarkColor = 29,
  Bookmarks = 30,
  BookmarkVisibility = 31,
  Bulleted = 32,
  CharacterFormatting = 33,
  CharacterStyle = 34,
  CssPropertiesExportType = 35,
  CurrentFileName = 36,
  CurrentFormat = 37,
  DataSource = 38,
  Date = 39,
  DefaultCharacterPropertiesExportToCss = 40,
  DefaultFileName = 41,
  DefaultFormat = 42,
  DefaultTableCellMargin = 43,
  DefaultTableCellSpacing = 44,
  DetectUrls = 45,
  DuplicateObjectAsMetafile = 46,
  EmbedImages = 47,
  EnablePageBackgroundOnPrint = 48,
  Encoding = 49,
  EndNoteNamePrefix = 50,
  EndNoteNumberStringFormat = 51,
  EndNotes = 52,
  EndNoteSeparator = 53,
  ExportBulletsAndNumbering = 54,
  ExportFinalParagraphMark = 55,
  ExportHiddenText = 56,
  ExportImageSize = 57,
  ExportRootTag = 58,
  ExportToClipboard = 59,
  ExternalResourceTimeout = 60,
  FallbackFormat = 61,
  FieldCodeEndMarker = 62,
  FieldCodeStartMarker = 63,
  FieldResultEndMarker = 64,
  Fields = 65,
  FloatingObjects = 66,
  FontBold = 67,
  FontItalic = 68,
  FontName = 69,
  FontSize = 70,
  FontSource = 71,
  FontStrikeout = 72,
  FontUnderline = 73,
  FontUnit = 74,
  FootNoteNamePrefix = 75,
  FootNoteNumberStringFormat = 76,
  FootNotes = 77,
  FootNoteSeparator = 78,
  ForeColor = 79,
  ForeColorSource = 80,
  GridLines = 81,
  HeadersFooters = 82,
  Hidden = 83,
  HiddenText = 84,
  HighlightColor = 85,
  HighlightMode = 86,
  HtmlNumberingListExportFormat = 87,
  Hyperlinks = 88,
  IgnoreDeletedText = 89,
  IgnoreFloatProperty = 90,
  IgnoreInsertedText = 91,
  IgnoreMetaCharset = 92,
  IgnoreNoProof = 93,
  IgnoreParagraphOutlineLevel = 94,
  IgnoreParseErrors = 95,
  InlinePictures = 96,
  InsertOptions = 97,
  KeepBookmarksForRemovedRanges = 98,
  KeepExternalImageSize = 99,
  KeepLastParagraph = 100,
  KeepPermissionsForRemovedRanges = 101,
  LimitBookmarkNameTo40Chars = 102,
  LimitFontNameTo31Chars = 103,
  LimitStyleNameTo253Chars = 104,
  ListExportFormat = 105,
  MaintainDocumentSectionSettings = 106,
  MatchHorizontalTableIndentsToTextEdge = 107,
  MaxZoomFactor = 108,
  MergeParagraphsContent = 109,
  MergeUseFirstParagraphStyle = 110,
  MinZoomFactor = 111,
  ModifierKeys = 112,
  MultiLevel = 113,
  OverrideImageResolution = 114,
  OvertypeAllowed = 115,
  PageBreakInsertMode = 116,
  ParagraphFormatting = 117,
  ParagraphFrames = 118,
  ParagraphMark = 119,
  Paragraphs = 120,
  ParagraphStyle = 121,
  ParagraphTabs = 122,
  PasteLineBreakSubstitution = 123,
  PasteSingleCellAsText = 124,
  RangePermissionsBracketsColor = 125,
  RangePermissionsColor = 126,
  RangePermissionsHighlightBracketsColor = 127,
  RangePermissionsHighlightColor = 128,
  RangePermissionsVisibility = 129,
  RegExResultMaxGuaranteedLength = 130,
  ReplaceSpaceWithNonBreakingSpaceInsidePre = 131,
  Script = 132,
  Sections = 133,
  Separator = 134,
  ShowHiddenText = 135,
  ShowLeftIndent = 136,
  ShowRightIndent = 137,
  ShowTabs = 138,
  ShowToolTip = 139,
  Simple = 140,
  Space = 141,
  StrikeoutColor = 142,
  StrikeoutWordsOnly = 143,
  TabCharacter = 144,
  TableCellStyle = 145,
  Tables = 146,
  TableStyle = 147,
  TabMarker = 148,
  TabSymbol = 149,
  ThrowExceptionOnInvalidFormatSwitch = 150,
  Time = 151,
  UnderlineColor = 152,
  UnderlineTocHyperlinks = 153,
  UnderlineWordsOnly = 154,
  Undo = 155,
  UpdateDocVariablesBeforeCopy = 156,
  UpdateDocVariablesBeforePrint = 157,
  UpdateFieldsOnPaste = 158,
  UriExportType = 159,
  UseCurrentCultureForDateTimeFormatting = 160,
  UseFontSubstitution = 161,
  UseHtml5 = 162,
  ViewMergedData = 163,
  Visibility = 164,
  WrapContentInGroup = 165,
  DisposeConvertedImagesImmediately = 166,
};
// One more than the highest identifier, 166, and the size given to the set type. An identifier
// added as 167 needs 168 here, otherwise it lies outside the range the set is declared for.
inline constexpr size_t zaDiveDizuOptionsActionCount = 167;
using TzaDiveDizuOptionsActions = TdxEnumSet<TzaDiveDizuOptionsAction, zaDiveDizuOptionsActionCount>;

// What a subscriber receives with the sender: the set of identifiers and no old or new values. A
// handler that needs the current value reads it from the sender's getter.
class TzaDiveDizuNotificationOptionsChangedArgs : public TdxOptionChangedEventArgs {
public:
  // Explicit, so a bare set is not turned into event arguments by an implicit conversion.
  explicit TzaDiveDizuNotificationOptionsChangedArgs(const TzaDiveDizuOptionsActions& AActions) : FActions(AActions) {}
  const TzaDiveDizuOptionsActions& Actions() const { return FActions; }

private:
  // Held by value, so the arguments do not depend on the sender's own set, which may be refilled
  // while handlers run. Actions() hands out a reference into this object, so a handler that keeps
  // the set for later has to copy it.
  TzaDiveDizuOptionsActions FActions;
};

// Declared ahead because the event type names the class as its sender, while the class itself
// holds a member of that event type.
class TzaDiveDizuNotificationOptions;
using TzaDiveDizuNotificationOptionsChangedEvent =
    TdxMulticastEvent<TzaDiveDizuNotificationOptions* /*ASender*/,
                      const TzaDiveDizuNotificationOptionsChangedArgs& /*AArgs*/>;

// Default and Enabled allow a feature; Disabled and Hidden do not.
constexpr bool IsAllowed(TdxDocumentCapability ACapability) {
  // Tests for the two allowing values instead of excluding the two others, so a value added to the
  // enumeration later counts as not allowed until it is listed here.
  return ACapability == TdxDocumentCapability::Default || ACapability == TdxDocumentCapability::Enabled;
}

// Single values count as the same within 1e-4 of the smaller magnitude, never less than 1e-4.
inline bool SameValue(float A, float B) {
  // For 1000 and 1000.05 the tolerance is 0.1, so they are the same; for 0 and 0.00005 the
  // relative part is 0 and the floor of 0.0001 makes them the same. For 0 and 0.001 the floor is
  // too small and they differ.
  const float epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-4f, 1e-4f);
  // With a NaN on either side the difference is NaN and the comparison is false, so NaN differs
  // even from itself.
  return std::fabs(A - B) <= epsilon;
}

// The base of every group of settings. A setter stores a different value and
// reports its identifier; reports made between BeginUpdate and the outermost
// EndUpdate go out once, as one set. Objects are made by Create, which builds the
// inner option objects and sets the defaults before anyone can subscribe.
class TzaDiveDizuNotificationOptions {
public:
  // Values are transferred with Assign. A member-wise copy would also take over the lock depth,
  // the collected changes and the subscribers, which belong to one object.
  TzaDiveDizuNotificationOptions(const TzaDiveDizuNotificationOptions&) = delete;
  TzaDiveDizuNotificationOptions& operator=(const TzaDiveDizuNotificationOptions&) = delete;
  // Has to be virtual: Create returns a pointer to T that really owns a class derived from T, and
  // the pointer deletes it through T.
  virtual ~TzaDiveDizuNotificationOptions() = default;

  // T is named by the caller and the arguments go to its constructor. The template is defined
  // below the class.
  template <class T, class... TArgs>
  static std::unique_ptr<T> Create(TArgs&&... AArgs);

  // Brackets nest by counting, so each call needs exactly one EndUpdate or CancelUpdate. Updating
  // does the pairing by itself and also copes with exceptions.
  void BeginUpdate() { ++FLockCount; }
  void EndUpdate();
  // Closes a level without delivering; what was collected goes out with the next delivery.
  void CancelUpdate() { --FLockCount; }
  void Reset();
  // Copies the values of ASource that this object's classes hold, as one
  // notification; a null source resets.
  virtual void Assign(const TzaDiveDizuNotificationOptions* ASource);
  // Virtual, so a derived class can replace the condition. Code that needs to know whether reports
  // are held back should ask this method and not the counter.
  virtual bool IsLocked() const { return FLockCount > 0; }

  // Returns the event itself by reference so that callers can subscribe to it. Nobody can hold
  // this reference before Create has returned, which is why the writes of the first reset go
  // unheard.
  TzaDiveDizuNotificationOptionsChangedEvent& Changed() { return FOnChanged; }

protected:
  // Protected along with the constructors of the option classes below, which leaves Create as the
  // way to make an object. One constructed directly would keep null inner objects and
  // zero-initialized fields instead of its defaults.
  TzaDiveDizuNotificationOptions() = default;

  // Empty here because many groups own no inner objects. A class that does own some overrides this
  // together with SubscribeInnerOptions, and usually DoReset and AssignValues too, since the
  // property table does not cover inner objects.
  virtual void CreateInnerOptions() {}
  virtual void DoInnerOptionsChanged(TzaDiveDizuNotificationOptions* ASender,
                                     const TzaDiveDizuNotificationOptionsChangedArgs& AArgs);
  virtual void SubscribeInnerOptions() {}
  // Every report of a setter arrives here, single identifiers included, as a set of one. One
  // override of this version is therefore enough to see or redirect them all.
  virtual void DoChanged(const TzaDiveDizuOptionsActions& AActions);
  // Wraps the identifier in a set and calls the virtual version. A derived class that overrides
  // that version hides this overload by name in its own scope; SetOption still finds it, because
  // it is a member of this class.
  void DoChanged(TzaDiveDizuOptionsAction AAction) { DoChanged(TzaDiveDizuOptionsActions{AAction}); }
  // The hook that writes the default values. Overrides call the level above first, so the base
  // values are in place before the derived ones.
  virtual void DoReset() {}
  virtual void Initialize();
  // Copies what this class level holds when ASource is of that level; each level
  // calls the level above first.
  virtual void AssignValues(const TzaDiveDizuNotificationOptions& ASource) { (void)ASource; }

  // The setter pattern: store a different value and report it.
  template <class T, class TValue>
  void SetOption(T& AField, TValue&& AValue, TzaDiveDizuOptionsAction AAction);
  // Runs AAction inside one update bracket, closed also when it raises.
  template <class F>
  void Updating(F&& AAction);
  // Runs AAction with its reports dropped, for values written without notification.
  template <class F>
  void Silently(F&& AAction);
  // Passes the changes of an owned option object on to this object's subscribers.
  void WatchInnerOptions(TzaDiveDizuNotificationOptions& AInner);
  // Lets an owner reset an object it holds. DoReset is protected, so a derived class may not call
  // it on an object of another class, while this member of the base may. The call is virtual and
  // reaches the full reset of the inner object's real class.
  static void ResetInnerOptions(TzaDiveDizuNotificationOptions& AInner) { AInner.DoReset(); }

private:
  // Identifiers collected while the object is locked. As a set it holds an identifier once however
  // often the option was changed inside the bracket.
  TzaDiveDizuOptionsActions FChanges;
  // Nesting depth of the update brackets, raised for a moment by Silently as well. Any value above
  // zero means locked, so a bracket left open holds back all later reports.
  int32_t FLockCount = 0;
  TzaDiveDizuNotificationOptionsChangedEvent FOnChanged;
};

// The steps run in a fixed order: construct, Initialize, then DoReset. If one of the later two
// raises, the local pointer frees the object and the caller receives nothing half built.
template <class T, class... TArgs>
std::unique_ptr<T> TzaDiveDizuNotificationOptions::Create(TArgs&&... AArgs) {
  // Reaches the protected constructor; the object is complete before its virtual set-up runs.
  class TCreated final : public T {
  public:
    // The types come from the enclosing function, so reference collapsing keeps each argument's
    // kind: an int lvalue makes TArgs int&, and int& && becomes int& again, while a temporary
    // stays movable.
    explicit TCreated(TArgs&&... AArgs) : T(std::forward<TArgs>(AArgs)...) {}
  };
  std::unique_ptr<T> result = std::make_unique<TCreated>(std::forward<TArgs>(AArgs)...);
  // Access is checked against the static type. Initialize and DoReset are protected, and may be
  // overridden as protected in T, so this member of the base class can reach them only through a
  // reference to the base.
  TzaDiveDizuNotificationOptions& options = *result;
  // Run after construction because a virtual call made from a base constructor would stop at the
  // base version and never reach the overrides in T.
  options.Initialize();
  // Comes after Initialize, so that a reset which also covers inner objects has objects to work
  // on.
  options.DoReset();
  return result;
}

template <class T, class TValue>
void TzaDiveDizuNotificationOptions::SetOption(T& AField, TValue&& AValue, TzaDiveDizuOptionsAction AAction) {
  // Decided at compile time. Floating-point fields use the tolerance, and since SameValue takes
  // float, a double would be compared in single precision. A value within the tolerance is not
  // stored either: with 10 in the field, setting 10.0005 stays below the tolerance of 0.001 and
  // the field keeps 10.
  if constexpr (std::is_floating_point_v<T>) {
    if (SameValue(AField, AValue)) return;
  } else {
    // Equal values end here without a report. This keeps repeated assignment quiet and stops a
    // handler that sets the same value again from starting an endless round of notifications.
    if (AField == AValue) return;
  }
  // Stored before the report, so a handler that reads the getter already sees the new value.
  AField = std::forward<TValue>(AValue);
  DoChanged(AAction);
}

template <class F>
void TzaDiveDizuNotificationOptions::Updating(F&& AAction) {
  // Opened outside the try block, so the catch branch closes only a bracket that was really
  // opened.
  BeginUpdate();
  try {
    AAction();
  } catch (...) {
    // Closes the level before the exception travels on; otherwise the count would stay raised and
    // the object would hold back its reports from then on. Values written before the failure are
    // kept, as nothing here rolls them back.
    EndUpdate();
    throw;
  }
  // An ordinary call and not the work of a destructor, because ending the bracket may run
  // subscribers. An exception from one of them reaches the caller here, whereas leaving a
  // destructor it would end the program.
  EndUpdate();
}

template <class F>
void TzaDiveDizuNotificationOptions::Silently(F&& AAction) {
  // A guard that puts the state back on normal exit and on an exception alike. It lowers the count
  // directly instead of calling EndUpdate, since EndUpdate could deliver what was collected.
  struct TSilence {
    TzaDiveDizuNotificationOptions& Options;
    TzaDiveDizuOptionsActions Pending;
    ~TSilence() {
      // Puts back the set as it was before the action. With Undo already collected and Simple
      // changed inside, the set goes from Undo to Undo and Simple, and then to Undo again, so an
      // outer bracket still reports Undo and nothing else.
      Options.FChanges = Pending;
      --Options.FLockCount;
    }
  } silence{*this, FChanges};
  // Raised after the guard has copied the set, so a failure in that copy leaves the count
  // untouched. Only this object's count is raised; an inner option object has its own count and
  // its own subscribers.
  ++FLockCount;
  AAction();
}

// How reset and assignment write one property.
enum class TzaDiveDizuOptionWrite : uint8_t {
  Setter,  // through the setter, which reports a change
  Silent,  // through the setter, without notification
  None,    // left as it is
};

// One row of an option class's property table: the accessors, the value that
// creation and reset give, the identifier a change reports (none for a plain
// field) and how reset and assignment treat it.
template <class TOwner, class TValue>
struct TzaDiveDizuOptionProperty {
  using TValueType = TValue;
  using TParam = std::conditional_t<std::is_class_v<TValue>, const TValue&, TValue>;
  using TDefault = std::conditional_t<std::is_same_v<TValue, TdxString>, std::u16string_view, TValue>;

  const char* Name;
  // Getter and setter have to use the same form, TParam: by value for enumerations and bool, by
  // const reference for class types. An accessor declared in another form does not fit these
  // pointers and fails to compile.
  TParam (TOwner::*Get)() const;
  void (TOwner::*Set)(TParam);
  // For a TdxString property this is a view, which lets the table stay constexpr. The view owns no
  // characters, so it has to refer to storage that outlives the table, such as a literal.
  TDefault Default;
  // The table walk does not use this to report; the report comes from the identifier written in
  // the setter. A row and its setter therefore have to name the same identifier, and the compiler
  // does not check it.
  std::optional<TzaDiveDizuOptionsAction> Action;
  TzaDiveDizuOptionWrite Reset;
  TzaDiveDizuOptionWrite Copy;
};

// TOwner and TParam are deduced from both accessors, which have to agree. ADefault takes no part
// in the deduction, so it converts freely, for example from a char16_t literal to the view of a
// string property. Leaving out the last two arguments makes reset and assignment go through the
// setter.
template <class TOwner, class TParam>
constexpr auto OptionProperty(
    const char* AName, TParam (TOwner::*AGet)() const, void (TOwner::*ASet)(TParam),
    typename TzaDiveDizuOptionProperty<TOwner, std::remove_cvref_t<TParam>>::TDefault ADefault,
    std::optional<TzaDiveDizuOptionsAction> AAction, TzaDiveDizuOptionWrite AReset = TzaDiveDizuOptionWrite::Setter,
    TzaDiveDizuOptionWrite ACopy = TzaDiveDizuOptionWrite::Setter) {
  // Filled by position, in the order of the struct's fields. Reset and Copy have the same type, so
  // swapping them would still compile and exchange the two behaviours.
  return TzaDiveDizuOptionProperty<TOwner, std::remove_cvref_t<TParam>>{AName,   AGet,   ASet, ADefault,
                                                                        AAction, AReset, ACopy};
}

// An option class level whose properties are its table TSelf::Properties(): reset
// and assignment walk the table, so the class itself is declarations plus what
// is its own.
template <class TSelf, class TBase = TzaDiveDizuNotificationOptions>
class TzaDiveDizuNotificationOptionsT : public TBase {
protected:
  using TBase::TBase;

  // The level above runs first. A TdxSimpleDocumentCapabilitiesOptions writes Paragraphs and Undo
  // from the custom level and then the four rows of its own table.
  void DoReset() override {
    TBase::DoReset();
    ResetProperties();
  }
  // Works like DoReset, from the base level down, with each level deciding for itself whether the
  // source has values for it.
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override {
    TBase::AssignValues(ASource);
    // A source that is not of this level is skipped here, while the levels above may still have
    // copied. Assigning a TdxSimpleDocumentCapabilitiesOptions to a TdxDocumentCapabilitiesOptions
    // copies 2 + 4 properties and leaves the 15 rows of the last level as they were. A source from
    // an unrelated group matches no level and changes nothing.
    if (const auto* source = dynamic_cast<const TSelf*>(&ASource)) CopyProperties(*source);
  }

  void ResetProperties() {
    // The comma fold writes the rows one after another in table order. The lambda is generic
    // because rows may differ in type, as an enumeration row and a bool row do.
    std::apply([&](const auto&... ARow) { (Write(ARow, ARow.Reset, ValueOf(ARow.Default)), ...); },
               TSelf::Properties());
  }
  // Reads with the source's getters and writes with this object's setters, so only values that
  // really differ are reported. Each row's Copy mode applies here, independently of its Reset
  // mode.
  void CopyProperties(const TSelf& ASource) {
    std::apply([&](const auto&... ARow) { (Write(ARow, ARow.Copy, (ASource.*ARow.Get)()), ...); }, TSelf::Properties());
  }

private:
  // Turns a row's default into the type its setter takes. Only string defaults need it, because
  // they are held as views while the setter expects a TdxString; any other default is passed
  // through.
  template <class TDefault>
  static auto ValueOf(TDefault ADefault) {
    if constexpr (std::is_same_v<TDefault, std::u16string_view>)
      return TdxString(ADefault);
    else
      return ADefault;
  }
  // The one place where a row's mode is carried out. None matches neither test, so such a property
  // keeps its value.
  template <class TRow, class TValue>
  void Write(const TRow& ARow, TzaDiveDizuOptionWrite AMode, const TValue& AValue) {
    // Valid because TSelf derives from this template with itself as the argument. It needs a fully
    // constructed object, which holds as the walks start from Create or from calls made later.
    TSelf& self = static_cast<TSelf&>(*this);
    if (AMode == TzaDiveDizuOptionWrite::Setter) (self.*ARow.Set)(AValue);
    // Silent still stores the value, as the setter runs in full and only its report is dropped.
    // The this-> is required: Silently lives in a base that depends on a template parameter, where
    // an unqualified name is not looked up.
    if (AMode == TzaDiveDizuOptionWrite::Silent) this->Silently([&] { (self.*ARow.Set)(AValue); });
  }
};

// What the user may do with a document. A capability that a class level does
// not hold counts as not allowed.
class TdxCustomDocumentCapabilitiesOptions
    : public TzaDiveDizuNotificationOptionsT<TdxCustomDocumentCapabilitiesOptions> {
public:
  TdxDocumentCapability Paragraphs() const { return FParagraphs; }
  // Like the other setters in these classes, this only records the value under its identifier. It
  // does not change other options, so any dependency between features is left to the code that
  // asks.
  void SetParagraphs(TdxDocumentCapability AValue) {
    SetOption(FParagraphs, AValue, TzaDiveDizuOptionsAction::Paragraphs);
  }
  TdxDocumentCapability Undo() const { return FUndo; }
  void SetUndo(TdxDocumentCapability AValue) { SetOption(FUndo, AValue, TzaDiveDizuOptionsAction::Undo); }

  // All questions are declared at this level, so code that holds only this base type can ask about
  // any feature and gets false where the object's class has no such setting. A new capability
  // needs its question here and an override in the level that stores it.
  virtual bool BookmarksAllowed() const { return false; }
  virtual bool CharacterFormattingAllowed() const { return false; }
  virtual bool CharacterStyleAllowed() const { return false; }
  virtual bool EndNotesAllowed() const { return false; }
  virtual bool FieldsAllowed() const { return false; }
  virtual bool FloatingObjectsAllowed() const { return false; }
  virtual bool FootNotesAllowed() const { return false; }
  virtual bool HeadersFootersAllowed() const { return false; }
  virtual bool HyperlinksAllowed() const { return false; }
  virtual bool InlinePicturesAllowed() const { return false; }
  virtual bool ParagraphFormattingAllowed() const { return false; }
  // Paragraphs and Undo are the two capabilities stored at this level, so their questions are
  // answered from the fields and not with a fixed false.
  virtual bool ParagraphsAllowed() const { return IsAllowed(FParagraphs); }
  virtual bool ParagraphFramesAllowed() const { return false; }
  virtual bool ParagraphStyleAllowed() const { return false; }
  virtual bool ParagraphTabsAllowed() const { return false; }
  virtual bool SectionsAllowed() const { return false; }
  virtual bool TableCellStyleAllowed() const { return false; }
  virtual bool TablesAllowed() const { return false; }
  virtual bool TableStyleAllowed() const { return false; }
  virtual bool TabSymbolAllowed() const { return false; }
  virtual bool UndoAllowed() const { return IsAllowed(FUndo); }

  // Lists this level's own properties only. Derived levels have tables of their own that hide this
  // one by name, and every level is still covered because each walk calls its base first.
  static constexpr auto Properties() {
    using T = TdxCustomDocumentCapabilitiesOptions;
    using A = TzaDiveDizuOptionsAction;
    constexpr auto Default = TdxDocumentCapability::Default;
    return std::make_tuple(OptionProperty("Paragraphs", &T::Paragraphs, &T::SetParagraphs, Default, A::Paragraphs),
                           OptionProperty("Undo", &T::Undo, &T::SetUndo, Default, A::Undo));
  }

protected:
  TdxCustomDocumentCapabilitiesOptions() = default;

private:
  // The braces zero-initialize the field, which matters because the first reset goes through the
  // setter and SetOption reads the old value before writing. The real starting value is the one in
  // the table.
  TdxDocumentCapability FParagraphs{};
  TdxDocumentCapability FUndo{};
};

// Adds four capabilities to the custom level and overrides the matching questions, which answer
// false there. Its objects also count as the custom level when they are the source of an
// assignment.
class TdxSimpleDocumentCapabilitiesOptions
    : public TzaDiveDizuNotificationOptionsT<TdxSimpleDocumentCapabilitiesOptions,
                                             TdxCustomDocumentCapabilitiesOptions> {
public:
  TdxDocumentCapability CharacterFormatting() const { return FCharacterFormatting; }
  void SetCharacterFormatting(TdxDocumentCapability AValue) {
    SetOption(FCharacterFormatting, AValue, TzaDiveDizuOptionsAction::CharacterFormatting);
  }
  TdxDocumentCapability InlinePictures() const { return FInlinePictures; }
  void SetInlinePictures(TdxDocumentCapability AValue) {
    SetOption(FInlinePictures, AValue, TzaDiveDizuOptionsAction::InlinePictures);
  }
  TdxDocumentCapability Hyperlinks() const { return FHyperlinks; }
  void SetHyperlinks(TdxDocumentCapability AValue) {
    SetOption(FHyperlinks, AValue, TzaDiveDizuOptionsAction::Hyperlinks);
  }
  TdxDocumentCapability ParagraphFormatting() const { return FParagraphFormatting; }
  void SetParagraphFormatting(TdxDocumentCapability AValue) {
    SetOption(FParagraphFormatting, AValue, TzaDiveDizuOptionsAction::ParagraphFormatting);
  }

  // Disabled and Hidden both give false here. Code that has to treat a hidden feature differently
  // from a disabled one reads the getter, which returns the value itself.
  bool CharacterFormattingAllowed() const override { return IsAllowed(FCharacterFormatting); }
  bool HyperlinksAllowed() const override { return IsAllowed(FHyperlinks); }
  bool InlinePicturesAllowed() const override { return IsAllowed(FInlinePictures); }
  bool ParagraphFormattingAllowed() const override { return IsAllowed(FParagraphFormatting); }

  static constexpr auto Properties() {
    using T = TdxSimpleDocumentCapabilitiesOptions;
    using A = TzaDiveDizuOptionsAction;
    constexpr auto Default = TdxDocumentCapability::Default;
    // The order of the rows, not that of the fields below, decides the order in which reset and
    // assignment write.
    return std::make_tuple(
        OptionProperty("CharacterFormatting", &T::CharacterFormatting, &T::SetCharacterFormatting, Default,
                       A::CharacterFormatting),
        OptionProperty("Hyperlinks", &T::Hyperlinks, &T::SetHyperlinks, Default, A::Hyperlinks),
        OptionProperty("InlinePictures", &T::InlinePictures, &T::SetInlinePictures, Default, A::InlinePictures),
        OptionProperty("ParagraphFormatting", &T::ParagraphFormatting, &T::SetParagraphFormatting, Default,
                       A::ParagraphFormatting));
  }

protected:
  TdxSimpleDocumentCapabilitiesOptions() = default;

private:
  TdxDocumentCapability FCharacterFormatting{};
  TdxDocumentCapability FInlinePictures{};
  TdxDocumentCapability FHyperlinks{};
  TdxDocumentCapability FParagraphFormatting{};
};

// A group of its own, derived straight from the notification base, so it cannot be copied to or
// from the capability levels. Its questions are not virtual, since no other level shares them.
class TdxNumberingOptions : public TzaDiveDizuNotificationOptionsT<TdxNumberingOptions> {
public:
  TdxDocumentCapability Bulleted() const { return FBulleted; }
  void SetBulleted(TdxDocumentCapability AValue) { SetOption(FBulleted, AValue, TzaDiveDizuOptionsAction::Bulleted); }
  TdxDocumentCapability Simple() const { return FSimple; }
  void SetSimple(TdxDocumentCapability AValue) { SetOption(FSimple, AValue, TzaDiveDizuOptionsAction::Simple); }
  TdxDocumentCapability MultiLevel() const { return FMultiLevel; }
  void SetMultiLevel(TdxDocumentCapability AValue) {
    SetOption(FMultiLevel, AValue, TzaDiveDizuOptionsAction::MultiLevel);
  }

  bool BulletedAllowed() const { return IsAllowed(FBulleted); }
  bool SimpleAllowed() const { return IsAllowed(FSimple); }
  bool MultiLevelAllowed() const { return IsAllowed(FMultiLevel); }

  // Reset writes the three values without notification.
  static constexpr auto Properties() {
    using T = TdxNumberingOptions;
    using A = TzaDiveDizuOptionsAction;
    constexpr auto Default = TdxDocumentCapability::Default;
    // Goes into the Reset column; the Copy column keeps its default, Setter. With Bulleted
    // disabled, a reset stores Default and drops the report, while assigning from an object with
    // another value reports Bulleted as usual.
    constexpr auto Silent = TzaDiveDizuOptionWrite::Silent;
    return std::make_tuple(
        OptionProperty("Bulleted", &T::Bulleted, &T::SetBulleted, Default, A::Bulleted, Silent),
        OptionProperty("Simple", &T::Simple, &T::SetSimple, Default, A::Simple, Silent),
        OptionProperty("MultiLevel", &T::MultiLevel, &T::SetMultiLevel, Default, A::MultiLevel, Silent));
  }

protected:
  TdxNumberingOptions() = default;

private:
  TdxDocumentCapability FBulleted{};
  TdxDocumentCapability FSimple{};
  TdxDocumentCapability FMultiLevel{};
};

// Permissions for single character attributes, kept apart from the general CharacterFormatting
// capability. Neither consults the other: with CharacterFormatting disabled, FontBoldAllowed still
// answers from its own field, so a caller that wants both conditions has to ask both objects.
class TdxCharacterFormattingDetailedOptions
    : public TzaDiveDizuNotificationOptionsT<TdxCharacterFormattingDetailedOptions> {
public:
  TdxDocumentCapability AllCaps() const { return FAllCaps; }
  void SetAllCaps(TdxDocumentCapability AValue) { SetOption(FAllCaps, AValue, TzaDiveDizuOptionsAction::AllCaps); }
  TdxDocumentCapability BackColor() const { return FBackColor; }
  // Concerns whether the attribute may be used, not the colour itself. The identifier names only
  // the kind of setting, so a handler that listens to several groups has to look at the sender
  // too.
  void SetBackColor(TdxDocumentCapability AValue) {
    SetOption(FBackColor, AValue, TzaDiveDizuOptionsAction::BackColor);
  }
  TdxDocumentCapability FontBold() const { return FFontBold; }
  void SetFontBold(TdxDocumentCapability AValue) { SetOption(FFontBold, AValue, TzaDiveDizuOptionsAction::FontBold); }
  TdxDocumentCapability FontItalic() const { return FFontItalic; }
  void SetFontItalic(TdxDocumentCapability AValue) {
    SetOption(FFontItalic, AValue, TzaDiveDizuOptionsAction::FontItalic);
  }
  TdxDocumentCapability FontName() const { return FFontName; }
  void SetFontName(TdxDocumentCapability AValue) { SetOption(FFontName, AValue, TzaDiveDizuOptionsAction::FontName); }
  TdxDocumentCapability FontSize() const { return FFontSize; }
  void SetFontSize(TdxDocumentCapability AValue) { SetOption(FFontSize, AValue, TzaDiveDizuOptionsAction::FontSize); }
  TdxDocumentCapability FontStrikeout() const { return FFontStrikeout; }
  void SetFontStrikeout(TdxDocumentCapability AValue) {
    SetOption(FFontStrikeout, AValue, TzaDiveDizuOptionsAction::FontStrikeout);
  }
  TdxDocumentCapability FontUnderline() const { return FFontUnderline; }
  void SetFontUnderline(TdxDocumentCapability AValue) {
    SetOption(FFontUnderline, AValue, TzaDiveDizuOptionsAction::FontUnderline);
  }
  TdxDocumentCapability ForeColor() const { return FForeColor; }
  void SetForeColor(TdxDocumentCapability AValue) {
    SetOption(FForeColor, AValue, TzaDiveDizuOptionsAction::ForeColor);
  }
  // The name of an attribute, not to be confused with the value TdxDocumentCapability::Hidden.
  // This getter can return Hidden, and HiddenAllowed is then false.
  TdxDocumentCapability Hidden() const { return FHidden; }
  void SetHidden(TdxDocumentCapability AValue) { SetOption(FHidden, AValue, TzaDiveDizuOptionsAction::Hidden); }
  TdxDocumentCapability Script() const { return FScript; }
  void SetScript(TdxDocumentCapability AValue) { SetOption(FScript, AValue, TzaDiveDizuOptionsAction::Script); }
  TdxDocumentCapability StrikeoutColor() const { return FStrikeoutColor; }
  void SetStrikeoutColor(TdxDocumentCapability AValue) {
    SetOption(FStrikeoutColor, AValue, TzaDiveDizuOptionsAction::StrikeoutColor);
  }
  TdxDocumentCapability StrikeoutWordsOnly() const { return FStrikeoutWordsOnly; }
  void SetStrikeoutWordsOnly(TdxDocumentCapability AValue) {
    SetOption(FStrikeoutWordsOnly, AValue, TzaDiveDizuOptionsAction::StrikeoutWordsOnly);
  }
  TdxDocumentCapability UnderlineColor() const { return FUnderlineColor; }
  void SetUnderlineColor(TdxDocumentCapability AValue) {
    SetOption(FUnderlineColor, AValue, TzaDiveDizuOptionsAction::UnderlineColor);
  }
  TdxDocumentCapability UnderlineWordsOnly() const { return FUnderlineWordsOnly; }
  void SetUnderlineWordsOnly(TdxDocumentCapability AValue) {
    SetOption(FUnderlineWordsOnly, AValue, TzaDiveDizuOptionsAction::UnderlineWordsOnly);
  }

  // Plain questions without a virtual base version, so they can be asked only through this class,
  // which TdxDocumentCapabilitiesOptions hands out as CharacterFormattingDetailed.
  bool AllCapsAllowed() const { return IsAllowed(FAllCaps); }
  bool BackColorAllowed() const { return IsAllowed(FBackColor); }
  bool FontBoldAllowed() const { return IsAllowed(FFontBold); }
  bool FontItalicAllowed() const { return IsAllowed(FFontItalic); }
  bool FontNameAllowed() const { return IsAllowed(FFontName); }
  bool FontSizeAllowed() const { return IsAllowed(FFontSize); }
  bool FontStrikeoutAllowed() const { return IsAllowed(FFontStrikeout); }
  bool FontUnderlineAllowed() const { return IsAllowed(FFontUnderline); }
  bool ForeColorAllowed() const { return IsAllowed(FForeColor); }
  bool HiddenAllowed() const { return IsAllowed(FHidden); }
  bool ScriptAllowed() const { return IsAllowed(FScript); }
  bool StrikeoutColorAllowed() const { return IsAllowed(FStrikeoutColor); }
  bool StrikeoutWordsOnlyAllowed() const { return IsAllowed(FStrikeoutWordsOnly); }
  bool UnderlineColorAllowed() const { return IsAllowed(FUnderlineColor); }
  bool UnderlineWordsOnlyAllowed() const { return IsAllowed(FUnderlineWordsOnly); }

  // A property added to this class needs a row here besides its field and accessors. Without the
  // row everything compiles, but creation leaves the field at its zero value, a reset does not
  // restore it and an assignment does not copy it.
  static constexpr auto Properties() {
    using T = TdxCharacterFormattingDetailedOptions;
    using A = TzaDiveDizuOptionsAction;
    constexpr auto Default = TdxDocumentCapability::Default;
    return std::make_tuple(
        OptionProperty("AllCaps", &T::AllCaps, &T::SetAllCaps, Default, A::AllCaps),
        OptionProperty("BackColor", &T::BackColor, &T::SetBackColor, Default, A::BackColor),
        OptionProperty("FontBold", &T::FontBold, &T::SetFontBold, Default, A::FontBold),
        OptionProperty("FontItalic", &T::FontItalic, &T::SetFontItalic, Default, A::FontItalic),
        OptionProperty("FontName", &T::FontName, &T::SetFontName, Default, A::FontName),
        OptionProperty("FontSize", &T::FontSize, &T::SetFontSize, Default, A::FontSize),
        OptionProperty("FontStrikeout", &T::FontStrikeout, &T::SetFontStrikeout, Default, A::FontStrikeout),
        OptionProperty("FontUnderline", &T::FontUnderline, &T::SetFontUnderline, Default, A::FontUnderline),
        OptionProperty("ForeColor", &T::ForeColor, &T::SetForeColor, Default, A::ForeColor),
        OptionProperty("Hidden", &T::Hidden, &T::SetHidden, Default, A::Hidden),
        OptionProperty("Script", &T::Script, &T::SetScript, Default, A::Script),
        OptionProperty("StrikeoutColor", &T::StrikeoutColor, &T::SetStrikeoutColor, Default, A::StrikeoutColor),
        OptionProperty("StrikeoutWordsOnly", &T::StrikeoutWordsOnly, &T::SetStrikeoutWordsOnly, Default,
                       A::StrikeoutWordsOnly),
        OptionProperty("UnderlineColor", &T::UnderlineColor, &T::SetUnderlineColor, Default, A::UnderlineColor),
        OptionProperty("UnderlineWordsOnly", &T::UnderlineWordsOnly, &T::SetUnderlineWordsOnly, Default,
                       A::UnderlineWordsOnly));
  }

protected:
  TdxCharacterFormattingDetailedOptions() = default;

private:
  TdxDocumentCapability FAllCaps{};
  TdxDocumentCapability FBackColor{};
  TdxDocumentCapability FFontBold{};
  TdxDocumentCapability FFontItalic{};
  TdxDocumentCapability FFontName{};
  TdxDocumentCapability FFontSize{};
  TdxDocumentCapability FFontStrikeout{};
  TdxDocumentCapability FFontUnderline{};
  TdxDocumentCapability FForeColor{};
  TdxDocumentCapability FHidden{};
  TdxDocumentCapability FScript{};
  TdxDocumentCapability FStrikeoutColor{};
  TdxDocumentCapability FStrikeoutWordsOnly{};
  TdxDocumentCapability FUnderlineColor{};
  TdxDocumentCapability FUnderlineWordsOnly{};
};

// The last of the three capability levels. With the two inherited ones it holds 2 + 4 + 15
// capabilities, and it also owns two inner groups whose changes are reported by objects of their
// own.
class TdxDocumentCapabilitiesOptions
    : public TzaDiveDizuNotificationOptionsT<TdxDocumentCapabilitiesOptions, TdxSimpleDocumentCapabilitiesOptions> {
public:
  TdxDocumentCapability Bookmarks() const { return FBookmarks; }
  void SetBookmarks(TdxDocumentCapability AValue) {
    SetOption(FBookmarks, AValue, TzaDiveDizuOptionsAction::Bookmarks);
  }
  TdxDocumentCapability CharacterStyle() const { return FCharacterStyle; }
  void SetCharacterStyle(TdxDocumentCapability AValue) {
    SetOption(FCharacterStyle, AValue, TzaDiveDizuOptionsAction::CharacterStyle);
  }
  TdxDocumentCapability EndNotes() const { return FEndNotes; }
  void SetEndNotes(TdxDocumentCapability AValue) { SetOption(FEndNotes, AValue, TzaDiveDizuOptionsAction::EndNotes); }
  TdxDocumentCapability Fields() const { return FFields; }
  void SetFields(TdxDocumentCapability AValue) { SetOption(FFields, AValue, TzaDiveDizuOptionsAction::Fields); }
  TdxDocumentCapability FloatingObjects() const { return FFloatingObjects; }
  void SetFloatingObjects(TdxDocumentCapability AValue) {
    SetOption(FFloatingObjects, AValue, TzaDiveDizuOptionsAction::FloatingObjects);
  }
  TdxDocumentCapability FootNotes() const { return FFootNotes; }
  void SetFootNotes(TdxDocumentCapability AValue) {
    SetOption(FFootNotes, AValue, TzaDiveDizuOptionsAction::FootNotes);
  }
  TdxDocumentCapability HeadersFooters() const { return FHeadersFooters; }
  void SetHeadersFooters(TdxDocumentCapability AValue) {
    SetOption(FHeadersFooters, AValue, TzaDiveDizuOptionsAction::HeadersFooters);
  }
  TdxDocumentCapability ParagraphFrames() const { return FParagraphFrames; }
  void SetParagraphFrames(TdxDocumentCapability AValue) {
    SetOption(FParagraphFrames, AValue, TzaDiveDizuOptionsAction::ParagraphFrames);
  }
  TdxDocumentCapability ParagraphStyle() const { return FParagraphStyle; }
  void SetParagraphStyle(TdxDocumentCapability AValue) {
    SetOption(FParagraphStyle, AValue, TzaDiveDizuOptionsAction::ParagraphStyle);
  }
  TdxDocumentCapability ParagraphTabs() const { return FParagraphTabs; }
  void SetParagraphTabs(TdxDocumentCapability AValue) {
    SetOption(FParagraphTabs, AValue, TzaDiveDizuOptionsAction::ParagraphTabs);
  }
  TdxDocumentCapability Sections() const { return FSections; }
  void SetSections(TdxDocumentCapability AValue) { SetOption(FSections, AValue, TzaDiveDizuOptionsAction::Sections); }
  TdxDocumentCapability TableCellStyle() const { return FTableCellStyle; }
  void SetTableCellStyle(TdxDocumentCapability AValue) {
    SetOption(FTableCellStyle, AValue, TzaDiveDizuOptionsAction::TableCellStyle);
  }
  TdxDocumentCapability Tables() const { return FTables; }
  void SetTables(TdxDocumentCapability AValue) { SetOption(FTables, AValue, TzaDiveDizuOptionsAction::Tables); }
  TdxDocumentCapability TableStyle() const { return FTableStyle; }
  void SetTableStyle(TdxDocumentCapability AValue) {
    SetOption(FTableStyle, AValue, TzaDiveDizuOptionsAction::TableStyle);
  }
  TdxDocumentCapability TabSymbol() const { return FTabSymbol; }
  void SetTabSymbol(TdxDocumentCapability AValue) {
    SetOption(FTabSymbol, AValue, TzaDiveDizuOptionsAction::TabSymbol);
  }

  // These overrides replace the fixed false of the custom level, so the same question asked
  // through a base reference now depends on the stored value.
  bool BookmarksAllowed() const override { return IsAllowed(FBookmarks); }
  bool CharacterStyleAllowed() const override { return IsAllowed(FCharacterStyle); }
  bool EndNotesAllowed() const override { return IsAllowed(FEndNotes); }
  bool FieldsAllowed() const override { return IsAllowed(FFields); }
  bool FloatingObjectsAllowed() const override { return IsAllowed(FFloatingObjects); }
  bool FootNotesAllowed() const override { return IsAllowed(FFootNotes); }
  bool HeadersFootersAllowed() const override { return IsAllowed(FHeadersFooters); }
  bool ParagraphFramesAllowed() const override { return IsAllowed(FParagraphFrames); }
  bool ParagraphStyleAllowed() const override { return IsAllowed(FParagraphStyle); }
  bool ParagraphTabsAllowed() const override { return IsAllowed(FParagraphTabs); }
  bool SectionsAllowed() const override { return IsAllowed(FSections); }
  bool TableCellStyleAllowed() const override { return IsAllowed(FTableCellStyle); }
  bool TablesAllowed() const override { return IsAllowed(FTables); }
  bool TableStyleAllowed() const override { return IsAllowed(FTableStyle); }
  bool TabSymbolAllowed() const override { return IsAllowed(FTabSymbol); }

  // Refers to the owned object, which exists once the inner options have been created and lives as
  // long as this object. A caller must not keep the reference longer than that.
  const TdxNumberingOptions& Numbering() const { return *FNumbering; }
  TdxNumberingOptions& Numbering() { return *FNumbering; }
  // Copies the values into the existing object instead of replacing it, so references and
  // subscriptions to it remain valid. The address of a reference is never null, so this does not
  // take the path in Assign that resets.
  void SetNumbering(const TdxNumberingOptions& AValue) { FNumbering->Assign(&AValue); }
  const TdxCharacterFormattingDetailedOptions& CharacterFormattingDetailed() const {
    return *FCharacterFormattingDetailed;
  }
  // The group has no setter here; callers change it through this reference or call Assign on it.
  TdxCharacterFormattingDetailedOptions& CharacterFormattingDetailed() { return *FCharacterFormattingDetailed; }

  // Numbering and CharacterFormattingDetailed have no rows, so the table walk does not touch them.
  // They are objects with tables of their own and need separate handling in the overrides of
  // DoReset and AssignValues.
  static constexpr auto Properties() {
    using T = TdxDocumentCapabilitiesOptions;
    using A = TzaDiveDizuOptionsAction;
    constexpr auto Default = TdxDocumentCapability::Default;
    return std::make_tuple(
        OptionProperty("Bookmarks", &T::Bookmarks, &T::SetBookmarks, Default, A::Bookmarks),
        OptionProperty("CharacterStyle", &T::CharacterStyle, &T::SetCharacterStyle, Default, A::CharacterStyle),
        OptionProperty("EndNotes", &T::EndNotes, &T::SetEndNotes, Default, A::EndNotes),
        OptionProperty("Fields", &T::Fields, &T::SetFields, Default, A::Fields),
        OptionProperty("FloatingObjects", &T::FloatingObjects, &T::SetFloatingObjects, Default, A::FloatingObjects),
        OptionProperty("FootNotes", &T::FootNotes, &T::SetFootNotes, Default, A::FootNotes),
        OptionProperty("HeadersFooters", &T::HeadersFooters, &T::SetHeadersFooters, Default, A::HeadersFooters),
        OptionProperty("ParagraphFrames", &T::ParagraphFrames, &T::SetParagraphFrames, Default, A::ParagraphFrames),
        OptionProperty("ParagraphStyle", &T::ParagraphStyle, &T::SetParagraphStyle, Default, A::ParagraphStyle),
        OptionProperty("ParagraphTabs", &T::ParagraphTabs, &T::SetParagraphTabs, Default, A::ParagraphTabs),
        OptionProperty("Sections", &T::Sections, &T::SetSections, Default, A::Sections),
        OptionProperty("TableCellStyle", &T::TableCellStyle, &T::SetTableCellStyle, Default, A::TableCellStyle),
        OptionProperty("Tables", &T::Tables, &T::SetTables, Default, A::Tables),
        OptionProperty("TableStyle", &T::TableStyle, &T::SetTableStyle, Default, A::TableStyle),
        OptionProperty("TabSymbol", &T::TabSymbol, &T::SetTabSymbol, Default, A::TabSymbol));
  }

protected:
  TdxDocumentCapabilitiesOptions() = default;
  // Has to come before SubscribeInnerOptions, because watching an inner object takes a reference
  // to it and both pointers are null until then.
  void CreateInnerOptions() override;
  void SubscribeInnerOptions() override;
  // An override at this level takes the place of the one in the template base, which walks the
  // table. It has to call that base, named TInherited below; calling
  // TdxSimpleDocumentCapabilitiesOptions directly would skip the 15 rows of this class.
  void DoReset() override;
  // The same holds for assignment: the inherited version copies the table's properties, and the
  // inner groups can be copied only from a source that is itself of this class.
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override;

private:
  using TInherited =
      TzaDiveDizuNotificationOptionsT<TdxDocumentCapabilitiesOptions, TdxSimpleDocumentCapabilitiesOptions>;

  TdxDocumentCapability FBookmarks{};
  TdxDocumentCapability FCharacterStyle{};
  TdxDocumentCapability FEndNotes{};
  TdxDocumentCapability FFields{};
  TdxDocumentCapability FFloatingObjects{};
  TdxDocumentCapability FFootNotes{};
  TdxDocumentCapability FHeadersFooters{};
  TdxDocumentCapability FParagraphFrames{};
  TdxDocumentCapability FParagraphStyle{};
  TdxDocumentCapability FParagraphTabs{};
  TdxDocumentCapability FSections{};
  TdxDocumentCapability FTableCellStyle{};
  TdxDocumentCapability FTables{};
  TdxDocumentCapability FTableStyle{};
  TdxDocumentCapability FTabSymbol{};
  // Sole owner of the group. Members are destroyed before the base part, so the inner objects go
  // while this object's event still exists.
  std::unique_ptr<TdxNumberingOptions> FNumbering;
  std::unique_ptr<TdxCharacterFormattingDetailedOptions> FCharacterFormattingDetailed;
};

// Which formatting marks are shown.
class TdxSimpleFormattingMarkVisibilityOptions
    : public TzaDiveDizuNotificationOptionsT<TdxSimpleFormattingMarkVisibilityOptions> {
public:
  // The marks hold a visibility value and not a capability, so there are no questions ending in
  // Allowed here and a caller interprets the value itself.
  TzaDiveDizuFormattingMarkVisibility ParagraphMark() const { return FParagraphMark; }
  void SetParagraphMark(TzaDiveDizuFormattingMarkVisibility AValue) {
    SetOption(FParagraphMark, AValue, TzaDiveDizuOptionsAction::ParagraphMark);
  }
  TzaDiveDizuFormattingMarkVisibility Space() const { return FSpace; }
  void SetSpace(TzaDiveDizuFormattingMarkVisibility AValue) {
    SetOption(FSpace, AValue, TzaDiveDizuOptionsAction::Space);
  }
  TzaDiveDizuFormattingMarkVisibility HiddenText() const { return FHiddenText; }
  void SetHiddenText(TzaDiveDizuFormattingMarkVisibility AValue) {
    SetOption(FHiddenText, AValue, TzaDiveDizuOptionsAction::HiddenText);
  }
  // Separate from HiddenText: this is a plain switch, the other a visibility value, and each has
  // its own identifier. Setting one leaves the other unchanged, so code that shows hidden text has
  // to decide how to combine them.
  bool ShowHiddenText() const { return FShowHiddenText; }
  void SetShowHiddenText(bool AValue) { SetOption(FShowHiddenText, AValue, TzaDiveDizuOptionsAction::ShowHiddenText); }

  // The marks start as Auto and ShowHiddenText as false. The last row therefore has another type
  // than the first three, which the generic lambdas of the table walk accept.
  static constexpr auto Properties() {
    using T = TdxSimpleFormattingMarkVisibilityOptions;
    using A = TzaDiveDizuOptionsAction;
    constexpr auto Auto = TzaDiveDizuFormattingMarkVisibility::Auto;
    return std::make_tuple(
        OptionProperty("ParagraphMark", &T::ParagraphMark, &T::SetParagraphMark, Auto, A::ParagraphMark),
        OptionProperty("Space", &T::Space, &T::SetSpace, Auto, A::Space),
        OptionProperty("HiddenText", &T::HiddenText, &T::SetHiddenText, Auto, A::HiddenText),
        OptionProperty("ShowHiddenText", &T::ShowHiddenText, &T::SetShowHiddenText, false, A::ShowHiddenText));
  }

protected:
  TdxSimpleFormattingMarkVisibilityOptions() = default;

private:
  // Zero-initialized for the comparison in the first write, after which the field holds Auto from
  // the table whatever number Auto has.
  TzaDiveDizuFormattingMarkVisibility FParagraphMark{};
  TzaDiveDizuFormattingMarkVisibility FSpace{};
  TzaDiveDizuFormattingMarkVisibility FHiddenText{};
  bool FShowHiddenText = false;
};

// Adds two marks to the simple level. Assigning from an object of the simple level copies its four
// properties and leaves TabCharacter and Separator as they are.
class TdxFormattingMarkVisibilityOptions
    : public TzaDiveDizuNotificationOptionsT<TdxFormattingMarkVisibilityOptions,
                                             TdxSimpleFormattingMarkVisibilityOptions> {
public:
  TzaDiveDizuFormattingMarkVisibility TabCharacter() const { return FTabCharacter; }
  void SetTabCharacter(TzaDiveDizuFormattingMarkVisibility AValue) {
    SetOption(FTabCharacter, AValue, TzaDiveDizuOptionsAction::TabCharacter);
  }
  TzaDiveDizuFormattingMarkVisibility Separator() const { return FSeparator; }
  void SetSeparator(TzaDiveDizuFormattingMarkVisibility AValue) {
    SetOption(FSeparator, AValue, TzaDiveDizuOptionsAction::Separator);
  }

  // Only the two added marks; the four inherited properties are written before these by the base
  // level's walk. Both rows use the setter for reset and for assignment, so a reset that changes
  // one of them reports it.
  static constexpr auto Properties() {
    using T = TdxFormattingMarkVisibilityOptions;
    using A = TzaDiveDizuOptionsAction;
    constexpr auto Auto = TzaDiveDizuFormattingMarkVisibility::Auto;
    return std::make_tuple(OptionProperty("TabCharacter", &T::TabCharacter, &T::SetTabCharacter, Auto, A::TabCharacter),
                           OptionProperty("Separator", &T::Separator, &T::SetSeparator, Auto, A::Separator));
  }

protected:
  TdxFormattingMarkVisibilityOptions() = default;

private:
  TzaDiveDizuFormattingMarkVisibility FTabCharacter{};
  TzaDiveDizuFormattingMarkVisibility FSeparator{};
};
