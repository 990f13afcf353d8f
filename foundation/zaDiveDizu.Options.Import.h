/*
 * Declares the settings that document readers receive, one class per format, on top of a shared
 * importer base. Each class keeps plain fields, changes them through setters that mostly go
 * through SetOption with an action, and lists its properties with their defaults in a static
 * Properties() table. The encoding and the nested field-update options are not in those tables;
 * the DoReset and AssignValues overrides handle them. TzaDiveDizuDocumentImportOptions owns one
 * object per format and finds the registered ones by enum value. Inner objects must be created
 * before a reset or an accessor dereferences them.
 */
#pragma once

#include "foundation/zaDiveDizu.Options.Core.h"
#include "platform/Platform.Encoding.h"

#include <array>

// The numeric values are used as indexes into the table of importer options, so they have to stay
// distinct and below zaDiveDizuDocumentFormatCount.
enum class TzaDiveDizuDocumentFormat : uint8_t {
  Undefined = 0,
  PlainText = 1,
  Rtf = 2,
  Html = 3,
  OpenXml = 4,
  Doc = 5
};
// One more than the largest enum value: Doc is 5, so the table has slots 0 to 5. Raise it when
// adding a format, because registration writes to its slot without a bounds check.
inline constexpr size_t zaDiveDizuDocumentFormatCount = 6;

// The encoding that options start from: the platform's text encoding (UTF-8).
const TdxEncoding& GetSystemAnsiEncoding();
// This check and the next compare code pages and answer false for a null encoding.
bool IsSystemAnsiEncoding(const TdxEncoding* AEncoding);
bool IsUtf8Encoding(const TdxEncoding* AEncoding);
// The encoding of a code page. One without an encoder raises an argument error
// rather than leave the options without an encoding.
const TdxEncoding& GetCodePageEncoding(uint16_t ACodePage);
// The code-page face of the plain-text options: 0 stands for the system ANSI encoding.
uint16_t GetPlainTextCodePage(const TdxEncoding* AEncoding);
// Reverse of GetPlainTextCodePage: 0 gives the system encoding, and other values go through
// GetCodePageEncoding and can raise.
const TdxEncoding& GetPlainTextEncoding(uint16_t ACodePage);

// Whether the date and time fields are updated once a document has been loaded.
class TdxFieldUpdateOnLoadOptions {
public:
  // Both values are fixed at construction, as there are no setters; a changed setting needs a new
  // object.
  TdxFieldUpdateOnLoadOptions(bool AUpdateDateField, bool AUpdateTimeField)
      : FUpdateDateField(AUpdateDateField), FUpdateTimeField(AUpdateTimeField) {}
  bool UpdateDateField() const { return FUpdateDateField; }
  bool UpdateTimeField() const { return FUpdateTimeField; }

private:
  bool FUpdateDateField;
  bool FUpdateTimeField;
};

// The editable form of the date and time switches. Each importer options object owns one and
// watches it for changes.
class TdxUpdateFieldOptions : public TzaDiveDizuNotificationOptionsT<TdxUpdateFieldOptions> {
public:
  bool Date() const { return FDate; }
  // The action passed to SetOption identifies which option changed, so Date and Time each need
  // their own.
  void SetDate(bool AValue) { SetOption(FDate, AValue, TzaDiveDizuOptionsAction::Date); }
  bool Time() const { return FTime; }
  void SetTime(bool AValue) { SetOption(FTime, AValue, TzaDiveDizuOptionsAction::Time); }

  void CopyFrom(const TdxUpdateFieldOptions& ASource) { CopyProperties(ASource); }
  // Builds a separate snapshot on each call, owned by the caller. Later changes to these options
  // do not reach a snapshot already handed out.
  std::unique_ptr<TdxFieldUpdateOnLoadOptions> GetNativeOptions() const {
    return std::make_unique<TdxFieldUpdateOnLoadOptions>(FDate, FTime);
  }

  // Each entry ties a name to a getter, a setter, a default and an action. A new option needs an
  // entry here as well as its field and accessors.
  static constexpr auto Properties() {
    using T = TdxUpdateFieldOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("Date", &T::Date, &T::SetDate, true, A::Date),
                           OptionProperty("Time", &T::Time, &T::SetTime, true, A::Time));
  }

protected:
  TdxUpdateFieldOptions() = default;

private:
  // Both fields start as false although the table's default is true, so a freshly constructed
  // object does not hold the defaults until they are applied.
  bool FDate{};
  bool FTime{};
};

// The view of importer options that does not depend on a format. CopyFrom accepts any
// implementation, so an implementer has to find out at run time what the source really is.
class IdxImporterOptions {
public:
  virtual ~IdxImporterOptions() = default;
  virtual void CopyFrom(const IdxImporterOptions* AValue) = 0;
  virtual const TdxString& GetSourceUri() const = 0;
  virtual void SetSourceUri(const TdxString& AValue) = 0;
};

// What one reader is told: the encoding to assume and how fields are updated after loading.
class TdxDocumentImporterOptions : public TzaDiveDizuNotificationOptionsT<TdxDocumentImporterOptions>,
                                   public IdxImporterOptions {
public:
  TdxLineBreakSubstitute LineBreakSubstitute() const { return FLineBreakSubstitute; }
  // Assigned directly instead of through SetOption, so no action is raised; the table entry has
  // std::nullopt in the action's place.
  void SetLineBreakSubstitute(TdxLineBreakSubstitute AValue) { FLineBreakSubstitute = AValue; }

  // Null until the first reset. The HTML Encoding() and the plain-text Encoding() both dereference
  // the result, so they need a reset object.
  virtual const TdxEncoding* GetActualEncoding() const { return FActualEncoding; }
  // Virtual so that a format can refuse an encoding. AssignValues copies through this setter,
  // which means a refusal also holds when options are copied from another format.
  virtual void SetActualEncoding(const TdxEncoding* AValue) {
    SetOption(FActualEncoding, AValue, TzaDiveDizuOptionsAction::Encoding);
  }
  const TdxString& GetSourceUri() const override { return FSourceUri; }
  void SetSourceUri(const TdxString& AValue) override { FSourceUri = AValue; }
  virtual bool ShouldSerializeSourceUri() const { return false; }
  // Copies the values of every class level that AValue shares with this object.
  void CopyFrom(const IdxImporterOptions* AValue) override;
  // Called during registration to choose the table slot. Two registered classes returning the same
  // value would leave only the later one reachable through GetOptions.
  virtual TzaDiveDizuDocumentFormat Format() const = 0;
  // The base has no notion of a default encoding and answers false. Plain text overrides this to
  // test for the system encoding and HTML to test for UTF-8.
  virtual bool IsDefaultEncoding() const { return false; }

  // Dereferences the inner object, so it may be called only after CreateInnerOptions has run.
  const TdxUpdateFieldOptions& UpdateField() const { return *FUpdateField; }
  TdxUpdateFieldOptions& UpdateField() { return *FUpdateField; }

  // The actual encoding and the field-update options are absent here, so DoReset and AssignValues
  // have to treat them by hand. A new member left out of the table needs the same care.
  static constexpr auto Properties() {
    using T = TdxDocumentImporterOptions;
    using enum TzaDiveDizuOptionWrite;
    return std::make_tuple(
        OptionProperty("LineBreakSubstitute", &T::LineBreakSubstitute, &T::SetLineBreakSubstitute,
                       TdxLineBreakSubstitute::None, std::nullopt),
        OptionProperty("SourceUri", &T::GetSourceUri, &T::SetSourceUri, u"", std::nullopt, Setter, None));
  }

protected:
  TdxDocumentImporterOptions() = default;
  // An override must call the inherited version, otherwise FUpdateField stays null and both
  // SubscribeInnerOptions and DoReset dereference a null pointer.
  void CreateInnerOptions() override;
  void SubscribeInnerOptions() override;
  void DoReset() override;
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override;

private:
  using TInherited = TzaDiveDizuNotificationOptionsT<TdxDocumentImporterOptions>;

  // Not owned: it points at an encoding object that has to outlive these options.
  const TdxEncoding* FActualEncoding = nullptr;
  TdxString FSourceUri;
  TdxLineBreakSubstitute FLineBreakSubstitute{};
  std::unique_ptr<TdxUpdateFieldOptions> FUpdateField;
};

// The RTF reader takes its encoding from the document, so setting one does nothing.
class TdxRtfDocumentImporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxRtfDocumentImporterOptions, TdxDocumentImporterOptions> {
public:
  bool IgnoreDeletedText() const { return FIgnoreDeletedText; }
  void SetIgnoreDeletedText(bool AValue) {
    SetOption(FIgnoreDeletedText, AValue, TzaDiveDizuOptionsAction::IgnoreDeletedText);
  }
  bool CopySingleCellAsText() const { return FCopySingleCellAsText; }
  // This setter and the two after it store the flag without SetOption, so changing them raises no
  // action, unlike IgnoreDeletedText.
  void SetCopySingleCellAsText(bool AValue) { FCopySingleCellAsText = AValue; }
  bool PasteFromIE() const { return FPasteFromIe; }
  void SetPasteFromIE(bool AValue) { FPasteFromIe = AValue; }
  bool SuppressLastParagraphDelete() const { return FSuppressLastParagraphDelete; }
  void SetSuppressLastParagraphDelete(bool AValue) { FSuppressLastParagraphDelete = AValue; }
  // Reading still works: the base DoReset writes the system encoding straight to the field.
  // Copying from options set to code page 1252 therefore leaves the RTF encoding as it was.
  void SetActualEncoding(const TdxEncoding* /*AValue*/) override {}
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Rtf; }

  // IgnoreDeletedText defaults to false here, while the OpenXml and Doc options default to true.
  // The same option name does not mean the same default across formats.
  static constexpr auto Properties() {
    using T = TdxRtfDocumentImporterOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    return std::make_tuple(OptionProperty("IgnoreDeletedText", &T::IgnoreDeletedText, &T::SetIgnoreDeletedText, false,
                                          A::IgnoreDeletedText, Setter, None),
                           OptionProperty("CopySingleCellAsText", &T::CopySingleCellAsText, &T::SetCopySingleCellAsText,
                                          false, std::nullopt),
                           OptionProperty("PasteFromIE", &T::PasteFromIE, &T::SetPasteFromIE, false, std::nullopt),
                           OptionProperty("SuppressLastParagraphDelete", &T::SuppressLastParagraphDelete,
                                          &T::SetSuppressLastParagraphDelete, false, std::nullopt));
  }

protected:
  TdxRtfDocumentImporterOptions() = default;

private:
  bool FCopySingleCellAsText{};
  bool FIgnoreDeletedText{};
  bool FPasteFromIe{};
  bool FSuppressLastParagraphDelete{};
};

// Presents the encoding in two ways: the inherited pointer, and a code page in which 0 means the
// system encoding. Both read and write the same inherited field, so they cannot drift apart.
class TdxPlainTextDocumentImporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxPlainTextDocumentImporterOptions, TdxDocumentImporterOptions> {
public:
  bool AutoDetectEncoding() const { return FAutoDetectEncoding; }
  void SetAutoDetectEncoding(bool AValue) {
    SetOption(FAutoDetectEncoding, AValue, TzaDiveDizuOptionsAction::AutoDetectEncoding);
  }
  // A code page; 0 stands for the system ANSI encoding.
  uint16_t Encoding() const;
  // Does nothing when AValue equals the code page already reported. With UTF-8 as the system
  // encoding, SetEncoding(65001) selects UTF-8, yet Encoding() goes on returning 0, so a caller
  // should not expect to read back the number it set.
  void SetEncoding(uint16_t AValue);
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::PlainText; }
  bool IsDefaultEncoding() const override;

  // Encoding is not listed, because the pointer behind it belongs to the base level and is reset
  // and copied there and in the overrides below.
  static constexpr auto Properties() {
    using T = TdxPlainTextDocumentImporterOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("AutoDetectEncoding", &T::AutoDetectEncoding, &T::SetAutoDetectEncoding, true,
                                          A::AutoDetectEncoding));
  }

protected:
  TdxPlainTextDocumentImporterOptions() = default;
  // Selects the system encoding through the setter after the inherited levels have been reset.
  void DoReset() override;
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override;

private:
  using TInherited = TzaDiveDizuNotificationOptionsT<TdxPlainTextDocumentImporterOptions, TdxDocumentImporterOptions>;

  bool FAutoDetectEncoding{};
};

// Common level for the XML formats, adding only the parse-error switch. It does not override
// Format(), so it stays abstract and cannot be created by itself.
class TdxXmlBasedDocumentImporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxXmlBasedDocumentImporterOptions, TdxDocumentImporterOptions> {
public:
  bool IgnoreParseErrors() const { return FIgnoreParseErrors; }
  void SetIgnoreParseErrors(bool AValue) {
    SetOption(FIgnoreParseErrors, AValue, TzaDiveDizuOptionsAction::IgnoreParseErrors);
  }

  static constexpr auto Properties() {
    using T = TdxXmlBasedDocumentImporterOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("IgnoreParseErrors", &T::IgnoreParseErrors, &T::SetIgnoreParseErrors, false,
                                          A::IgnoreParseErrors));
  }

protected:
  TdxXmlBasedDocumentImporterOptions() = default;

private:
  bool FIgnoreParseErrors{};
};

// Adds the tracked-text switches to the XML level. A reset or copy also covers the levels below
// it: the parse-error switch, the encoding and the field-update options.
class TdxOpenXmlDocumentImporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxOpenXmlDocumentImporterOptions, TdxXmlBasedDocumentImporterOptions> {
public:
  bool IgnoreDeletedText() const { return FIgnoreDeletedText; }
  void SetIgnoreDeletedText(bool AValue) {
    SetOption(FIgnoreDeletedText, AValue, TzaDiveDizuOptionsAction::IgnoreDeletedText);
  }
  bool IgnoreInsertedText() const { return FIgnoreInsertedText; }
  void SetIgnoreInsertedText(bool AValue) {
    SetOption(FIgnoreInsertedText, AValue, TzaDiveDizuOptionsAction::IgnoreInsertedText);
  }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::OpenXml; }

  // Both switches default to true, while the fields below start as false. The defaults count only
  // once they have been applied.
  static constexpr auto Properties() {
    using T = TdxOpenXmlDocumentImporterOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    return std::make_tuple(OptionProperty("IgnoreDeletedText", &T::IgnoreDeletedText, &T::SetIgnoreDeletedText, true,
                                          A::IgnoreDeletedText, Setter, None),
                           OptionProperty("IgnoreInsertedText", &T::IgnoreInsertedText, &T::SetIgnoreInsertedText, true,
                                          A::IgnoreInsertedText, Setter, None));
  }

protected:
  TdxOpenXmlDocumentImporterOptions() = default;

private:
  bool FIgnoreDeletedText{};
  bool FIgnoreInsertedText{};
};

// A format without a reader of its own: it is never registered, and asking for
// its format raises.
class TdxWordMLDocumentImporterOptions : public TdxXmlBasedDocumentImporterOptions {
public:
  TzaDiveDizuDocumentFormat Format() const override;

protected:
  TdxWordMLDocumentImporterOptions() = default;
  // Runs the XML-level reset and then replaces the system encoding with UTF-8.
  void DoReset() override;
};

// Differs from plain text in its encoding rules: the default is UTF-8 whatever the system encoding
// is, and the code page is reported as it is, so UTF-8 reads as 65001 and not 0.
class TdxHtmlDocumentImporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxHtmlDocumentImporterOptions, TdxDocumentImporterOptions> {
public:
  bool AsyncImageLoading() const { return FAsyncImageLoading; }
  void SetAsyncImageLoading(bool AValue) {
    SetOption(FAsyncImageLoading, AValue, TzaDiveDizuOptionsAction::AsyncImageLoading);
  }
  uint32_t ExternalResourceTimeout() const { return FExternalResourceTimeout; }
  // The value is unsigned, so a negative number passed in would wrap to a very large timeout. The
  // table's default is 5000.
  void SetExternalResourceTimeout(uint32_t AValue) {
    SetOption(FExternalResourceTimeout, AValue, TzaDiveDizuOptionsAction::ExternalResourceTimeout);
  }
  bool AutoDetectEncoding() const { return FAutoDetectEncoding; }
  void SetAutoDetectEncoding(bool AValue) {
    SetOption(FAutoDetectEncoding, AValue, TzaDiveDizuOptionsAction::AutoDetectEncoding);
  }
  bool IgnoreMetaCharset() const { return FIgnoreMetaCharset; }
  void SetIgnoreMetaCharset(bool AValue) {
    SetOption(FIgnoreMetaCharset, AValue, TzaDiveDizuOptionsAction::IgnoreMetaCharset);
  }
  int32_t DefaultTableCellSpacing() const { return FDefaultTableCellSpacing; }
  void SetDefaultTableCellSpacing(int32_t AValue) {
    SetOption(FDefaultTableCellSpacing, AValue, TzaDiveDizuOptionsAction::DefaultTableCellSpacing);
  }
  // The accessors and the property name in the table are spelled Marging, while the field and the
  // action use Margin. Search for both spellings when changing this option.
  int32_t DefaultTableCellMarging() const { return FDefaultTableCellMargin; }
  void SetDefaultTableCellMarging(int32_t AValue) {
    SetOption(FDefaultTableCellMargin, AValue, TzaDiveDizuOptionsAction::DefaultTableCellMargin);
  }
  bool ReplaceSpaceWithNonBreakingSpaceInsidePre() const { return FReplaceSpaceWithNonBreakingSpaceInsidePre; }
  void SetReplaceSpaceWithNonBreakingSpaceInsidePre(bool AValue) {
    SetOption(FReplaceSpaceWithNonBreakingSpaceInsidePre, AValue,
              TzaDiveDizuOptionsAction::ReplaceSpaceWithNonBreakingSpaceInsidePre);
  }
  bool IgnoreFloatProperty() const { return FIgnoreFloatProperty; }
  void SetIgnoreFloatProperty(bool AValue) {
    SetOption(FIgnoreFloatProperty, AValue, TzaDiveDizuOptionsAction::IgnoreFloatProperty);
  }
  bool DefaultAsyncImageLoading() const { return FDefaultAsyncImageLoading; }
  // Stored without SetOption and listed without an action, so changing it notifies nobody. It is a
  // separate flag from AsyncImageLoading, and setting one leaves the other alone.
  void SetDefaultAsyncImageLoading(bool AValue) { FDefaultAsyncImageLoading = AValue; }
  // The code page of the actual encoding.
  uint16_t Encoding() const { return static_cast<uint16_t>(GetActualEncoding()->CodePage()); }
  // Here 0 has no special meaning and is looked up like any other code page. A code page without
  // an encoder raises before the current encoding changes.
  void SetEncoding(uint16_t AValue);
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Html; }
  bool IsDefaultEncoding() const override;

  // The trailing arguments of some entries choose how a value is written. DefaultTableCellMarging
  // passes Silent twice while DefaultTableCellSpacing passes none, so the two are not treated
  // alike despite sharing the default 15.
  static constexpr auto Properties() {
    using T = TdxHtmlDocumentImporterOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    return std::make_tuple(
        OptionProperty("AsyncImageLoading", &T::AsyncImageLoading, &T::SetAsyncImageLoading, true,
                       A::AsyncImageLoading),
        OptionProperty("ExternalResourceTimeout", &T::ExternalResourceTimeout, &T::SetExternalResourceTimeout, 5000,
                       A::ExternalResourceTimeout),
        OptionProperty("AutoDetectEncoding", &T::AutoDetectEncoding, &T::SetAutoDetectEncoding, true,
                       A::AutoDetectEncoding),
        OptionProperty("IgnoreMetaCharset", &T::IgnoreMetaCharset, &T::SetIgnoreMetaCharset, false,
                       A::IgnoreMetaCharset),
        OptionProperty("DefaultTableCellSpacing", &T::DefaultTableCellSpacing, &T::SetDefaultTableCellSpacing, 15,
                       A::DefaultTableCellSpacing),
        OptionProperty("DefaultTableCellMarging", &T::DefaultTableCellMarging, &T::SetDefaultTableCellMarging, 15,
                       A::DefaultTableCellMargin, Silent, Silent),
        OptionProperty("ReplaceSpaceWithNonBreakingSpaceInsidePre", &T::ReplaceSpaceWithNonBreakingSpaceInsidePre,
                       &T::SetReplaceSpaceWithNonBreakingSpaceInsidePre, false,
                       A::ReplaceSpaceWithNonBreakingSpaceInsidePre),
        OptionProperty("IgnoreFloatProperty", &T::IgnoreFloatProperty, &T::SetIgnoreFloatProperty, false,
                       A::IgnoreFloatProperty),
        OptionProperty("DefaultAsyncImageLoading", &T::DefaultAsyncImageLoading, &T::SetDefaultAsyncImageLoading, false,
                       std::nullopt, None));
  }

protected:
  TdxHtmlDocumentImporterOptions() = default;
  // Puts UTF-8 in place of the system encoding chosen by the base level, which keeps
  // IsDefaultEncoding() true after a reset.
  void DoReset() override;

private:
  using TInherited = TzaDiveDizuNotificationOptionsT<TdxHtmlDocumentImporterOptions, TdxDocumentImporterOptions>;

  bool FAsyncImageLoading{};
  bool FAutoDetectEncoding{};
  bool FDefaultAsyncImageLoading{};
  int32_t FDefaultTableCellMargin{};
  int32_t FDefaultTableCellSpacing{};
  bool FIgnoreFloatProperty{};
  bool FIgnoreMetaCharset{};
  uint32_t FExternalResourceTimeout{};
  bool FReplaceSpaceWithNonBreakingSpaceInsidePre{};
};

// Takes over the HTML options, including the UTF-8 default, and adds no properties. It must
// override Format(): the inherited one would return Html and claim the slot of the HTML options.
class TdxMhtDocumentImporterOptions : public TdxHtmlDocumentImporterOptions {
public:
  TzaDiveDizuDocumentFormat Format() const override;

protected:
  TdxMhtDocumentImporterOptions() = default;
};

// Adds no properties, so it derives from the importer base directly and works with that level's
// table. The encoding stays the system one after a reset.
class TdxOpenDocumentImporterOptions : public TdxDocumentImporterOptions {
public:
  // Raises instead of returning a value, so this class cannot take part in table registration.
  TzaDiveDizuDocumentFormat Format() const override;

protected:
  TdxOpenDocumentImporterOptions() = default;
};

// Its three switches default to true and report changes through SetOption. The encoding behaves as
// in the base: it starts as the system encoding and can be changed.
class TdxDocDocumentImporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxDocDocumentImporterOptions, TdxDocumentImporterOptions> {
public:
  bool IgnoreDeletedText() const { return FIgnoreDeletedText; }
  void SetIgnoreDeletedText(bool AValue) {
    SetOption(FIgnoreDeletedText, AValue, TzaDiveDizuOptionsAction::IgnoreDeletedText);
  }
  bool KeepBookmarksForRemovedRanges() const { return FKeepBookmarksForRemovedRanges; }
  void SetKeepBookmarksForRemovedRanges(bool AValue) {
    SetOption(FKeepBookmarksForRemovedRanges, AValue, TzaDiveDizuOptionsAction::KeepBookmarksForRemovedRanges);
  }
  bool KeepPermissionsForRemovedRanges() const { return FKeepPermissionsForRemovedRanges; }
  void SetKeepPermissionsForRemovedRanges(bool AValue) {
    SetOption(FKeepPermissionsForRemovedRanges, AValue, TzaDiveDizuOptionsAction::KeepPermissionsForRemovedRanges);
  }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Doc; }

  // Each entry passes Silent as a write mode, unlike the OpenXml entry for IgnoreDeletedText,
  // which passes Setter and None. Keep the modes in mind when copying an entry between formats.
  static constexpr auto Properties() {
    using T = TdxDocDocumentImporterOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    return std::make_tuple(
        OptionProperty("IgnoreDeletedText", &T::IgnoreDeletedText, &T::SetIgnoreDeletedText, true, A::IgnoreDeletedText,
                       Silent),
        OptionProperty("KeepBookmarksForRemovedRanges", &T::KeepBookmarksForRemovedRanges,
                       &T::SetKeepBookmarksForRemovedRanges, true, A::KeepBookmarksForRemovedRanges, Silent),
        OptionProperty("KeepPermissionsForRemovedRanges", &T::KeepPermissionsForRemovedRanges,
                       &T::SetKeepPermissionsForRemovedRanges, true, A::KeepPermissionsForRemovedRanges, Silent));
  }

protected:
  TdxDocDocumentImporterOptions() = default;

private:
  bool FIgnoreDeletedText{};
  bool FKeepBookmarksForRemovedRanges{};
  bool FKeepPermissionsForRemovedRanges{};
};

// One importer option object per format. Loading hands the reader the object of
// its format; the objects report their changes to their own subscribers only.
class TzaDiveDizuDocumentImportOptions : public TzaDiveDizuNotificationOptionsT<TzaDiveDizuDocumentImportOptions> {
public:
  TzaDiveDizuDocumentFormat FallbackFormat() const { return FFallbackFormat; }
  // Only records the choice; GetOptions does not consult it, so an unregistered format still gives
  // null there.
  void SetFallbackFormat(TzaDiveDizuDocumentFormat AValue) {
    SetOption(FFallbackFormat, AValue, TzaDiveDizuOptionsAction::FallbackFormat);
  }

  // The object registered for AFormat, or null (Undefined and formats without one).
  virtual TdxDocumentImporterOptions* GetOptions(TzaDiveDizuDocumentFormat AFormat) const;

  const TdxRtfDocumentImporterOptions& Rtf() const { return *FRtf; }
  TdxRtfDocumentImporterOptions& Rtf() { return *FRtf; }
  // Copies values into the existing object instead of replacing it, as do the other setters of
  // this group. The raw pointer in FOptionsTable, and references obtained earlier, therefore stay
  // valid.
  void SetRtf(const TdxRtfDocumentImporterOptions& AValue) { FRtf->Assign(&AValue); }
  const TdxPlainTextDocumentImporterOptions& PlainText() const { return *FPlainText; }
  TdxPlainTextDocumentImporterOptions& PlainText() { return *FPlainText; }
  void SetPlainText(const TdxPlainTextDocumentImporterOptions& AValue) { FPlainText->Assign(&AValue); }
  const TdxHtmlDocumentImporterOptions& Html() const { return *FHtml; }
  TdxHtmlDocumentImporterOptions& Html() { return *FHtml; }
  void SetHtml(const TdxHtmlDocumentImporterOptions& AValue) { FHtml->Assign(&AValue); }
  const TdxOpenXmlDocumentImporterOptions& OpenXml() const { return *FOpenXml; }
  TdxOpenXmlDocumentImporterOptions& OpenXml() { return *FOpenXml; }
  void SetOpenXml(const TdxOpenXmlDocumentImporterOptions& AValue) { FOpenXml->Assign(&AValue); }
  const TdxDocDocumentImporterOptions& Doc() const { return *FDoc; }
  TdxDocDocumentImporterOptions& Doc() { return *FDoc; }
  void SetDoc(const TdxDocDocumentImporterOptions& AValue) { FDoc->Assign(&AValue); }
  // The Mht, OpenDocument and WordML objects can be reached only through their accessors, because
  // GetOptions finds registered formats alone.
  const TdxMhtDocumentImporterOptions& Mht() const { return *FMht; }
  TdxMhtDocumentImporterOptions& Mht() { return *FMht; }
  void SetMht(const TdxMhtDocumentImporterOptions& AValue) { FMht->Assign(&AValue); }
  const TdxOpenDocumentImporterOptions& OpenDocument() const { return *FOpenDocument; }
  TdxOpenDocumentImporterOptions& OpenDocument() { return *FOpenDocument; }
  void SetOpenDocument(const TdxOpenDocumentImporterOptions& AValue) { FOpenDocument->Assign(&AValue); }
  const TdxWordMLDocumentImporterOptions& WordML() const { return *FWordML; }
  TdxWordMLDocumentImporterOptions& WordML() { return *FWordML; }
  void SetWordML(const TdxWordMLDocumentImporterOptions& AValue) { FWordML->Assign(&AValue); }

  static constexpr auto Properties() {
    using T = TzaDiveDizuDocumentImportOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    // Covers this object's own option only. The inner objects are not listed, so DoReset has to
    // visit them itself.
    return std::make_tuple(OptionProperty("FallbackFormat", &T::FallbackFormat, &T::SetFallbackFormat,
                                          TzaDiveDizuDocumentFormat::PlainText, A::FallbackFormat, Setter, None));
  }

protected:
  TzaDiveDizuDocumentImportOptions() = default;
  // Creates the inner objects before filling the table, since the table stores their addresses.
  // Accessors and GetOptions give nothing usable until this has run.
  void CreateInnerOptions() override;
  void DoReset() override;

private:
  // These pointers own the inner objects. Replacing one after registration would leave a dangling
  // entry in FOptionsTable.
  std::unique_ptr<TdxRtfDocumentImporterOptions> FRtf;
  std::unique_ptr<TdxPlainTextDocumentImporterOptions> FPlainText;
  std::unique_ptr<TdxHtmlDocumentImporterOptions> FHtml;
  std::unique_ptr<TdxDocDocumentImporterOptions> FDoc;
  std::unique_ptr<TdxMhtDocumentImporterOptions> FMht;
  std::unique_ptr<TdxOpenXmlDocumentImporterOptions> FOpenXml;
  std::unique_ptr<TdxOpenDocumentImporterOptions> FOpenDocument;
  std::unique_ptr<TdxWordMLDocumentImporterOptions> FWordML;
  // Starts as Undefined, the zero value; PlainText is the default given in the table.
  TzaDiveDizuDocumentFormat FFallbackFormat{};
  // Indexed by format and not owning. The braces set every slot to null, which is what GetOptions
  // returns for a slot never filled.
  std::array<TdxDocumentImporterOptions*, zaDiveDizuDocumentFormatCount> FOptionsTable{};
};
