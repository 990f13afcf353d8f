/*
 * Declares what a document writer can be told, a container that owns the option objects of the
 * exporters, and the save options with their file names and formats. A class level lists its
 * options in a static Properties table of name, accessors, default and change action. State
 * outside such a table, namely the encoding and the compatibility objects, is reset and copied by
 * overrides of DoReset and AssignValues. A setter passes through SetOption with an action, or
 * writes its field directly where the table entry has std::nullopt instead. Adding an option
 * therefore means keeping field, setter and table entry in step.
 */
#pragma once

#include "foundation/zaDiveDizu.Options.Import.h"

// The first two values carry the names of RTF control words for a background colour behind text.
// Chcbpat is the default, both in the Properties table and in ResetBackColorExportMode.
enum class TdxRtfRunBackColorExportMode : uint8_t { Chcbpat = 0, Highlight = 1, Both = 2 };
// Shared by two writers with opposite defaults: RTF starts from Always, plain text from Never.
enum class TdxExportFinalParagraphMark : uint8_t { Always = 0, Never = 1, SelectedOnly = 2 };
// The default is RtfFormat, which is 1, so a field that is merely zeroed holds PlainTextFormat and
// not the default.
enum class TdxRtfNumberingListExportFormat : uint8_t { PlainTextFormat = 0, RtfFormat = 1 };
// Style, the zero value, is also the default in the HTML table.
enum class TdxCssPropertiesExportType : uint8_t { Style = 0, Link = 1, Inline = 2 };
enum class TdxExportImageSize : uint8_t { Auto = 0, Always = 1 };
enum class TdxExportRootTag : uint8_t { Html = 0, Body = 1 };
enum class TdxHtmlFontUnit : uint8_t { Point = 0, Pixel = 1 };
// As with the RTF lists, the default is the value 1, HtmlFormat, and not the zero value.
enum class TdxHtmlNumberingListExportFormat : uint8_t { PlainTextFormat = 0, HtmlFormat = 1 };
// Relative is the default in the HTML table.
enum class TdxUriExportType : uint8_t { Relative = 0, Absolute = 1 };

// The narrow view of exporter options: encoding, target address and copying, without the
// notification base. Code that holds only this interface can still copy between objects of
// different formats, because the implementation casts back to the full options class.
class IdxExporterOptions {
public:
  // Virtual, so that an object can be deleted through the interface; having virtual members is
  // also what lets dynamic_cast start from this type.
  virtual ~IdxExporterOptions() = default;
  // Takes a pointer so that a failed cast can be passed straight in; the implementation in this
  // document treats null as nothing to copy.
  virtual void CopyFrom(const IdxExporterOptions* ASource) = 0;
  // The encoding is handed out as a plain pointer that the caller must not delete.
  virtual const TdxEncoding* GetActualEncoding() const = 0;
  virtual const TdxString& GetTargetUri() const = 0;
  virtual void SetActualEncoding(const TdxEncoding* AValue) = 0;
  virtual void SetTargetUri(const TdxString& AValue) = 0;
};

// What one writer is told. Assignment copies the values of every class level the
// source shares with this object; assigning null changes nothing.
class TdxDocumentExporterOptions : public TzaDiveDizuNotificationOptionsT<TdxDocumentExporterOptions>,
                                   public IdxExporterOptions {
public:
  // Answers false whatever the address holds; a derived class has to override it to answer
  // otherwise.
  virtual bool ShouldSerializeTargetUri() const { return false; }
  const TdxEncoding* GetActualEncoding() const override { return FActualEncoding; }
  // Keeps the pointer itself and copies no encoding, so the object behind it must outlive these
  // options. Null is not filtered out here, and the HTML options dereference the pointer when
  // asked for their code page.
  void SetActualEncoding(const TdxEncoding* AValue) override {
    SetOption(FActualEncoding, AValue, TzaDiveDizuOptionsAction::Encoding);
  }
  const TdxString& GetTargetUri() const override { return FTargetUri; }
  // Writes the field directly, so changing the address sends no action through SetOption. Its
  // table entry has std::nullopt to match.
  void SetTargetUri(const TdxString& AValue) override { FTargetUri = AValue; }
  void CopyFrom(const IdxExporterOptions* AValue) override;
  // Names the slot an object takes in the table of TzaDiveDizuDocumentExportOptions. Two
  // registered classes must not answer the same value, or the later one would replace the earlier.
  virtual TzaDiveDizuDocumentFormat Format() const = 0;
  // Stays false for classes that do not override it, such as RTF, OpenXml and Doc, even directly
  // after a reset. Plain text and HTML compare with their own default instead.
  virtual bool IsDefaultEncoding() const { return false; }
  void Assign(const TzaDiveDizuNotificationOptions* ASource) override;

  // Lists the options of this level only. A derived class that declares its own Properties hides
  // this one, so its table does not repeat TargetUri. The encoding is missing on purpose from the
  // table's point of view: DoReset and AssignValues deal with it.
  static constexpr auto Properties() {
    using T = TdxDocumentExporterOptions;
    using enum TzaDiveDizuOptionWrite;
    // The arguments are name, getter, setter, default and action, then two values that say how the
    // option is written. Setter and None are found without a prefix because of the using enum line
    // above.
    return std::make_tuple(
        OptionProperty("TargetUri", &T::GetTargetUri, &T::SetTargetUri, u"", std::nullopt, Setter, None));
  }

protected:
  TdxDocumentExporterOptions() = default;
  void DoReset() override;
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override;

private:
  using TInherited = TzaDiveDizuNotificationOptionsT<TdxDocumentExporterOptions>;

  // Not owned. Null from construction until DoReset or SetActualEncoding puts an encoding here.
  const TdxEncoding* FActualEncoding = nullptr;
  TdxString FTargetUri;
};

// RTF settings kept in an object of their own, which the RTF exporter options own, reset and copy
// along with themselves.
class TdxRtfDocumentExporterCompatibilityOptions
    : public TzaDiveDizuNotificationOptionsT<TdxRtfDocumentExporterCompatibilityOptions> {
public:
  bool DuplicateObjectAsMetafile() const { return FDuplicateObjectAsMetafile; }
  void SetDuplicateObjectAsMetafile(bool AValue) {
    SetOption(FDuplicateObjectAsMetafile, AValue, TzaDiveDizuOptionsAction::DuplicateObjectAsMetafile);
  }
  TdxRtfRunBackColorExportMode BackColorExportMode() const { return FBackColorExportMode; }
  void SetBackColorExportMode(TdxRtfRunBackColorExportMode AValue) {
    SetOption(FBackColorExportMode, AValue, TzaDiveDizuOptionsAction::BackColorExportMode);
  }
  bool Kerning() const { return FKerning; }
  // Assigns directly, unlike the two setters above, so subscribers get no action for kerning.
  void SetKerning(bool AValue) { FKerning = AValue; }
  // Repeats the default from the Properties table. If one of the two changes, the other has to
  // follow, or this method and a full reset would disagree. The same goes for the next method.
  void ResetBackColorExportMode() { SetBackColorExportMode(TdxRtfRunBackColorExportMode::Chcbpat); }
  void ResetDuplicateObjectAsMetafile() { SetDuplicateObjectAsMetafile(false); }
  // Takes a reference, so there is no null case as in the exporter's CopyFrom. Copying goes by the
  // Properties table, so a new option needs an entry there to be carried over.
  void CopyFrom(const TdxRtfDocumentExporterCompatibilityOptions& AValue) { CopyProperties(AValue); }

  // Kerning has std::nullopt where the others have an action, in line with its setter, which does
  // not call SetOption.
  static constexpr auto Properties() {
    using T = TdxRtfDocumentExporterCompatibilityOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("DuplicateObjectAsMetafile", &T::DuplicateObjectAsMetafile,
                                          &T::SetDuplicateObjectAsMetafile, false, A::DuplicateObjectAsMetafile),
                           OptionProperty("BackColorExportMode", &T::BackColorExportMode, &T::SetBackColorExportMode,
                                          TdxRtfRunBackColorExportMode::Chcbpat, A::BackColorExportMode),
                           OptionProperty("Kerning", &T::Kerning, &T::SetKerning, false, std::nullopt));
  }

protected:
  TdxRtfDocumentExporterCompatibilityOptions() = default;

private:
  // The zero value is Chcbpat, so here the initial value and the table default agree.
  TdxRtfRunBackColorExportMode FBackColorExportMode{};
  bool FDuplicateObjectAsMetafile{};
  bool FKerning{};
};

// The compatibility object is not watched: its changes reach its own subscribers only.
class TdxRtfDocumentExporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxRtfDocumentExporterOptions, TdxDocumentExporterOptions> {
public:
  TdxRtfNumberingListExportFormat ListExportFormat() const { return FListExportFormat; }
  void SetListExportFormat(TdxRtfNumberingListExportFormat AValue) {
    SetOption(FListExportFormat, AValue, TzaDiveDizuOptionsAction::ListExportFormat);
  }
  bool WrapContentInGroup() const { return FWrapContentInGroup; }
  void SetWrapContentInGroup(bool AValue) {
    SetOption(FWrapContentInGroup, AValue, TzaDiveDizuOptionsAction::WrapContentInGroup);
  }
  TdxExportFinalParagraphMark ExportFinalParagraphMark() const { return FExportFinalParagraphMark; }
  void SetExportFinalParagraphMark(TdxExportFinalParagraphMark AValue) {
    SetOption(FExportFinalParagraphMark, AValue, TzaDiveDizuOptionsAction::ExportFinalParagraphMark);
  }
  // Dereferences the owned object without a check, so it may be called only after
  // CreateInnerOptions. The overload below gives write access, and changes made through it bypass
  // the setters of this class.
  const TdxRtfDocumentExporterCompatibilityOptions& Compatibility() const { return *FCompatibility; }
  TdxRtfDocumentExporterCompatibilityOptions& Compatibility() { return *FCompatibility; }
  // Copies values into the object already owned. References obtained from Compatibility() stay
  // valid, and the argument remains the caller's.
  void SetCompatibility(const TdxRtfDocumentExporterCompatibilityOptions& AValue) { FCompatibility->CopyFrom(AValue); }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Rtf; }

  // Covers the simple values only. The compatibility object has no entry, which is why this class
  // overrides both DoReset and AssignValues.
  static constexpr auto Properties() {
    using T = TdxRtfDocumentExporterOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(
        OptionProperty("ListExportFormat", &T::ListExportFormat, &T::SetListExportFormat,
                       TdxRtfNumberingListExportFormat::RtfFormat, A::ListExportFormat),
        OptionProperty("WrapContentInGroup", &T::WrapContentInGroup, &T::SetWrapContentInGroup, false,
                       A::WrapContentInGroup),
        OptionProperty("ExportFinalParagraphMark", &T::ExportFinalParagraphMark, &T::SetExportFinalParagraphMark,
                       TdxExportFinalParagraphMark::Always, A::ExportFinalParagraphMark));
  }

protected:
  TdxRtfDocumentExporterOptions() = default;
  // Creates the compatibility object; the overrides of DoReset and AssignValues depend on it being
  // there.
  void CreateInnerOptions() override;
  void DoReset() override;
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override;

private:
  using TInherited = TzaDiveDizuNotificationOptionsT<TdxRtfDocumentExporterOptions, TdxDocumentExporterOptions>;

  bool FWrapContentInGroup{};
  // Sole owner. It is filled in CreateInnerOptions, and later assignments change the object's
  // values and not the pointer.
  std::unique_ptr<TdxRtfDocumentExporterCompatibilityOptions> FCompatibility;
  TdxExportFinalParagraphMark FExportFinalParagraphMark{};
  // Starts as PlainTextFormat, the zero value, while the table default is RtfFormat. The real
  // default arrives with a reset and not with construction.
  TdxRtfNumberingListExportFormat FListExportFormat{};
};

// The note number formats of the writers that number notes themselves. Not a class
// level of its own: each writer lists the two in its own table, so assignment
// between two such writers of different formats leaves them alone.
class TdxNoteNumberFormatExporterOptions : public TdxDocumentExporterOptions {
public:
  // The stored text, which may be empty. Code that numbers notes needs
  // ActualFootNoteNumberStringFormat, which fills in the fallback; this getter is the one the
  // Properties tables use.
  const TdxString& FootNoteNumberStringFormat() const { return FFootNoteNumberStringFormat; }
  void SetFootNoteNumberStringFormat(const TdxString& AValue) {
    SetOption(FFootNoteNumberStringFormat, AValue, TzaDiveDizuOptionsAction::FootNoteNumberStringFormat);
  }
  const TdxString& EndNoteNumberStringFormat() const { return FEndNoteNumberStringFormat; }
  void SetEndNoteNumberStringFormat(const TdxString& AValue) {
    SetOption(FEndNoteNumberStringFormat, AValue, TzaDiveDizuOptionsAction::EndNoteNumberStringFormat);
  }
  // What the writer uses: "[%0:s]" for an empty format.
  TdxString ActualFootNoteNumberStringFormat() const;
  // Uses the same fallback as footnotes, but looks at its own stored format: setting only the
  // footnote format leaves endnotes at "[%0:s]".
  TdxString ActualEndNoteNumberStringFormat() const;

protected:
  TdxNoteNumberFormatExporterOptions() = default;

private:
  // Held here once for both writers, although the table entries that reset and copy it are in the
  // derived classes. A further class deriving from this one has to list both formats itself.
  TdxString FFootNoteNumberStringFormat;
  TdxString FEndNoteNumberStringFormat;
};

// Options for plain text output. Empty separators and note formats are meaningful values here:
// they select the fallbacks of the Actual methods, so an empty text cannot be used to switch a
// separator off.
class TdxPlainTextDocumentExporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxPlainTextDocumentExporterOptions, TdxNoteNumberFormatExporterOptions> {
public:
  bool WriteEncodingPreamble() const { return FWriteEncodingPreamble; }
  // Assigns directly and sends no action; the table entry has std::nullopt accordingly.
  void SetWriteEncodingPreamble(bool AValue) { FWriteEncodingPreamble = AValue; }
  bool ExportBulletsAndNumbering() const { return FExportBulletsAndNumbering; }
  void SetExportBulletsAndNumbering(bool AValue) {
    SetOption(FExportBulletsAndNumbering, AValue, TzaDiveDizuOptionsAction::ExportBulletsAndNumbering);
  }
  TdxExportFinalParagraphMark ExportFinalParagraphMark() const { return FExportFinalParagraphMark; }
  void SetExportFinalParagraphMark(TdxExportFinalParagraphMark AValue) {
    SetOption(FExportFinalParagraphMark, AValue, TzaDiveDizuOptionsAction::ExportFinalParagraphMark);
  }
  bool ExportHiddenText() const { return FExportHiddenText; }
  void SetExportHiddenText(bool AValue) {
    SetOption(FExportHiddenText, AValue, TzaDiveDizuOptionsAction::ExportHiddenText);
  }
  // Empty by default, as are the other two field markers. They have no Actual method, so a caller
  // gets the empty text itself and no fallback.
  const TdxString& FieldCodeStartMarker() const { return FFieldCodeStartMarker; }
  void SetFieldCodeStartMarker(const TdxString& AValue) {
    SetOption(FFieldCodeStartMarker, AValue, TzaDiveDizuOptionsAction::FieldCodeStartMarker);
  }
  const TdxString& FieldCodeEndMarker() const { return FFieldCodeEndMarker; }
  void SetFieldCodeEndMarker(const TdxString& AValue) {
    SetOption(FFieldCodeEndMarker, AValue, TzaDiveDizuOptionsAction::FieldCodeEndMarker);
  }
  const TdxString& FieldResultEndMarker() const { return FFieldResultEndMarker; }
  void SetFieldResultEndMarker(const TdxString& AValue) {
    SetOption(FFieldResultEndMarker, AValue, TzaDiveDizuOptionsAction::FieldResultEndMarker);
  }
  const TdxString& FootNoteSeparator() const { return FFootNoteSeparator; }
  void SetFootNoteSeparator(const TdxString& AValue) {
    SetOption(FFootNoteSeparator, AValue, TzaDiveDizuOptionsAction::FootNoteSeparator);
  }
  const TdxString& EndNoteSeparator() const { return FEndNoteSeparator; }
  // Writes the field directly, whereas the footnote separator goes through SetOption. Subscribers
  // therefore hear of a new footnote separator but not of a new endnote separator.
  void SetEndNoteSeparator(const TdxString& AValue) { FEndNoteSeparator = AValue; }
  // A code page; 0 stands for the system ANSI encoding.
  uint16_t Encoding() const;
  // Translates the code page into an encoding object and stores only that, so Encoding() and
  // GetActualEncoding() cannot drift apart.
  void SetEncoding(uint16_t AValue);
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::PlainText; }
  // True while the actual encoding is the system ANSI encoding, whether that came from a reset or
  // was set explicitly.
  bool IsDefaultEncoding() const override;

  // What the writer uses: a line of 60 hyphens for an empty separator.
  TdxString ActualFootNoteSeparator() const;
  // Shares the 60 hyphens with the footnote version, but depends on the endnote separator alone.
  TdxString ActualEndNoteSeparator() const;

  // Includes the two note number formats inherited from the class between, which has no table of
  // its own. The encoding is not listed; DoReset sets it, and the common exporter level copies it.
  static constexpr auto Properties() {
    using T = TdxPlainTextDocumentExporterOptions;
    using A = TzaDiveDizuOptionsAction;
    // An empty default for the separators and number formats means "use the fallback". After a
    // reset FootNoteSeparator() is empty, while ActualFootNoteSeparator() returns 60 hyphens.
    return std::make_tuple(
        OptionProperty("WriteEncodingPreamble", &T::WriteEncodingPreamble, &T::SetWriteEncodingPreamble, true,
                       std::nullopt),
        OptionProperty("ExportBulletsAndNumbering", &T::ExportBulletsAndNumbering, &T::SetExportBulletsAndNumbering,
                       true, A::ExportBulletsAndNumbering),
        OptionProperty("ExportFinalParagraphMark", &T::ExportFinalParagraphMark, &T::SetExportFinalParagraphMark,
                       TdxExportFinalParagraphMark::Never, A::ExportFinalParagraphMark),
        OptionProperty("ExportHiddenText", &T::ExportHiddenText, &T::SetExportHiddenText, false, A::ExportHiddenText),
        OptionProperty("FieldCodeStartMarker", &T::FieldCodeStartMarker, &T::SetFieldCodeStartMarker, u"",
                       A::FieldCodeStartMarker),
        OptionProperty("FieldCodeEndMarker", &T::FieldCodeEndMarker, &T::SetFieldCodeEndMarker, u"",
                       A::FieldCodeEndMarker),
        OptionProperty("FieldResultEndMarker", &T::FieldResultEndMarker, &T::SetFieldResultEndMarker, u"",
                       A::FieldResultEndMarker),
        OptionProperty("FootNoteNumberStringFormat", &T::FootNoteNumberStringFormat, &T::SetFootNoteNumberStringFormat,
                       u"", A::FootNoteNumberStringFormat),
        OptionProperty("EndNoteNumberStringFormat", &T::EndNoteNumberStringFormat, &T::SetEndNoteNumberStringFormat,
                       u"", A::EndNoteNumberStringFormat),
        OptionProperty("FootNoteSeparator", &T::FootNoteSeparator, &T::SetFootNoteSeparator, u"", A::FootNoteSeparator),
        OptionProperty("EndNoteSeparator", &T::EndNoteSeparator, &T::SetEndNoteSeparator, u"", std::nullopt));
  }

protected:
  TdxPlainTextDocumentExporterOptions() = default;
  // Needed only for the encoding, which the table does not cover.
  void DoReset() override;

private:
  using TInherited =
      TzaDiveDizuNotificationOptionsT<TdxPlainTextDocumentExporterOptions, TdxNoteNumberFormatExporterOptions>;
  // Starts false although the table default is true; FWriteEncodingPreamble below does the same.
  // An object that was never reset would report the opposite of both defaults.
  bool FExportBulletsAndNumbering{};
  // The zero value is Always, but the plain text default is Never, so this too is right only after
  // a reset.
  TdxExportFinalParagraphMark FExportFinalParagraphMark{};
  bool FExportHiddenText{};
  TdxString FFieldCodeStartMarker;
  TdxString FFieldCodeEndMarker;
  TdxString FFieldResultEndMarker;
  TdxString FFootNoteSeparator;
  TdxString FEndNoteSeparator;
  bool FWriteEncodingPreamble{};
};

// Options for HTML output, and the base of the Mht options, which inherit every setting here.
// Unlike the other exporters it defaults to UTF-8, and its code page is read straight from the
// encoding object.
class TdxHtmlDocumentExporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxHtmlDocumentExporterOptions, TdxNoteNumberFormatExporterOptions> {
public:
  TdxHtmlNumberingListExportFormat HtmlNumberingListExportFormat() const { return FHtmlNumberingListExportFormat; }
  void SetHtmlNumberingListExportFormat(TdxHtmlNumberingListExportFormat AValue) {
    SetOption(FHtmlNumberingListExportFormat, AValue, TzaDiveDizuOptionsAction::HtmlNumberingListExportFormat);
  }
  TdxCssPropertiesExportType CssPropertiesExportType() const { return FCssPropertiesExportType; }
  void SetCssPropertiesExportType(TdxCssPropertiesExportType AValue) {
    SetOption(FCssPropertiesExportType, AValue, TzaDiveDizuOptionsAction::CssPropertiesExportType);
  }
  TdxExportRootTag ExportRootTag() const { return FExportRootTag; }
  void SetExportRootTag(TdxExportRootTag AValue) {
    SetOption(FExportRootTag, AValue, TzaDiveDizuOptionsAction::ExportRootTag);
  }
  TdxUriExportType UriExportType() const { return FUriExportType; }
  void SetUriExportType(TdxUriExportType AValue) {
    SetOption(FUriExportType, AValue, TzaDiveDizuOptionsAction::UriExportType);
  }
  bool EmbedImages() const { return FEmbedImages; }
  void SetEmbedImages(bool AValue) { SetOption(FEmbedImages, AValue, TzaDiveDizuOptionsAction::EmbedImages); }
  // The default is one tab character, not an empty text, so an empty marker is a choice of its own
  // and gets no fallback.
  const TdxString& TabMarker() const { return FTabMarker; }
  void SetTabMarker(const TdxString& AValue) { SetOption(FTabMarker, AValue, TzaDiveDizuOptionsAction::TabMarker); }
  TdxHtmlFontUnit FontUnit() const { return FFontUnit; }
  void SetFontUnit(TdxHtmlFontUnit AValue) { SetOption(FFontUnit, AValue, TzaDiveDizuOptionsAction::FontUnit); }
  bool UnderlineTocHyperlinks() const { return FUnderlineTocHyperlinks; }
  void SetUnderlineTocHyperlinks(bool AValue) {
    SetOption(FUnderlineTocHyperlinks, AValue, TzaDiveDizuOptionsAction::UnderlineTocHyperlinks);
  }
  // The table default is 96. The setter adds no range check, so zero or a negative number is
  // passed on as it comes.
  int32_t OverrideImageResolution() const { return FOverrideImageResolution; }
  void SetOverrideImageResolution(int32_t AValue) {
    SetOption(FOverrideImageResolution, AValue, TzaDiveDizuOptionsAction::OverrideImageResolution);
  }
  bool DisposeConvertedImagesImmediately() const { return FDisposeConvertedImagesImmediately; }
  void SetDisposeConvertedImagesImmediately(bool AValue) {
    SetOption(FDisposeConvertedImagesImmediately, AValue, TzaDiveDizuOptionsAction::DisposeConvertedImagesImmediately);
  }
  bool DefaultCharacterPropertiesExportToCss() const { return FDefaultCharacterPropertiesExportToCss; }
  void SetDefaultCharacterPropertiesExportToCss(bool AValue) {
    SetOption(FDefaultCharacterPropertiesExportToCss, AValue,
              TzaDiveDizuOptionsAction::DefaultCharacterPropertiesExportToCss);
  }
  TdxExportImageSize ExportImageSize() const { return FExportImageSize; }
  void SetExportImageSize(TdxExportImageSize AValue) {
    SetOption(FExportImageSize, AValue, TzaDiveDizuOptionsAction::ExportImageSize);
  }
  bool KeepExternalImageSize() const { return FKeepExternalImageSize; }
  void SetKeepExternalImageSize(bool AValue) {
    SetOption(FKeepExternalImageSize, AValue, TzaDiveDizuOptionsAction::KeepExternalImageSize);
  }
  bool UseHtml5() const { return FUseHtml5; }
  void SetUseHtml5(bool AValue) { SetOption(FUseHtml5, AValue, TzaDiveDizuOptionsAction::UseHtml5); }
  bool IgnoreParagraphOutlineLevel() const { return FIgnoreParagraphOutlineLevel; }
  void SetIgnoreParagraphOutlineLevel(bool AValue) {
    SetOption(FIgnoreParagraphOutlineLevel, AValue, TzaDiveDizuOptionsAction::IgnoreParagraphOutlineLevel);
  }
  bool ScaleEmbeddedImages() const { return FScaleEmbeddedImages; }
  // Assigns directly, so no action is sent, unlike the setters for the other image options.
  void SetScaleEmbeddedImages(bool AValue) { FScaleEmbeddedImages = AValue; }
  // The stored prefix, empty by default. To build names use ActualEndNoteNamePrefix, which turns
  // an empty prefix into "_endn"; the footnote getter below has its own counterpart in the same
  // way.
  const TdxString& EndNoteNamePrefix() const { return FEndNoteNamePrefix; }
  void SetEndNoteNamePrefix(const TdxString& AValue) {
    SetOption(FEndNoteNamePrefix, AValue, TzaDiveDizuOptionsAction::EndNoteNamePrefix);
  }
  const TdxString& FootNoteNamePrefix() const { return FFootNoteNamePrefix; }
  void SetFootNoteNamePrefix(const TdxString& AValue) {
    SetOption(FFootNoteNamePrefix, AValue, TzaDiveDizuOptionsAction::FootNoteNamePrefix);
  }
  bool ExportToClipboard() const { return FExportToClipboard; }
  // The code page of the actual encoding.
  uint16_t Encoding() const { return static_cast<uint16_t>(GetActualEncoding()->CodePage()); }
  // Expects a code page that Encoding() could return. Plain text instead uses its own pair of
  // conversion functions, where 0 has a special meaning, so values should not be carried over
  // blindly between the two classes.
  void SetEncoding(uint16_t AValue);
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Html; }
  // Compares with UTF-8, the encoding DoReset chooses for HTML.
  bool IsDefaultEncoding() const override;

  // What the writer uses: "_ftn" and "_endn" for empty prefixes.
  TdxString ActualFootNoteNamePrefix() const;
  // Looks only at the endnote prefix; a custom footnote prefix has no effect on it.
  TdxString ActualEndNoteNamePrefix() const;

  // Repeats the two note number formats in its own table, as plain text does. Because they belong
  // to each writer's level, assigning plain text options to HTML options carries the encoding and
  // target address across, but not these formats.
  static constexpr auto Properties() {
    using T = TdxHtmlDocumentExporterOptions;
    using A = TzaDiveDizuOptionsAction;
    using enum TzaDiveDizuOptionWrite;
    // The two name prefixes at the end pass None for both write modes, where the other entries
    // rely on the defaults of OptionProperty. Keep these arguments when moving or copying an
    // entry.
    return std::make_tuple(
        OptionProperty("HtmlNumberingListExportFormat", &T::HtmlNumberingListExportFormat,
                       &T::SetHtmlNumberingListExportFormat, TdxHtmlNumberingListExportFormat::HtmlFormat,
                       A::HtmlNumberingListExportFormat),
        OptionProperty("CssPropertiesExportType", &T::CssPropertiesExportType, &T::SetCssPropertiesExportType,
                       TdxCssPropertiesExportType::Style, A::CssPropertiesExportType),
        OptionProperty("ExportRootTag", &T::ExportRootTag, &T::SetExportRootTag, TdxExportRootTag::Html,
                       A::ExportRootTag),
        OptionProperty("UriExportType", &T::UriExportType, &T::SetUriExportType, TdxUriExportType::Relative,
                       A::UriExportType),
        OptionProperty("EmbedImages", &T::EmbedImages, &T::SetEmbedImages, false, A::EmbedImages),
        OptionProperty("TabMarker", &T::TabMarker, &T::SetTabMarker, u"\t", A::TabMarker),
        OptionProperty("FontUnit", &T::FontUnit, &T::SetFontUnit, TdxHtmlFontUnit::Point, A::FontUnit),
        OptionProperty("UnderlineTocHyperlinks", &T::UnderlineTocHyperlinks, &T::SetUnderlineTocHyperlinks, true,
                       A::UnderlineTocHyperlinks),
        OptionProperty("OverrideImageResolution", &T::OverrideImageResolution, &T::SetOverrideImageResolution, 96,
                       A::OverrideImageResolution),
        OptionProperty("FootNoteNumberStringFormat", &T::FootNoteNumberStringFormat, &T::SetFootNoteNumberStringFormat,
                       u"", A::FootNoteNumberStringFormat),
        OptionProperty("EndNoteNumberStringFormat", &T::EndNoteNumberStringFormat, &T::SetEndNoteNumberStringFormat,
                       u"", A::EndNoteNumberStringFormat),
        OptionProperty("DisposeConvertedImagesImmediately", &T::DisposeConvertedImagesImmediately,
                       &T::SetDisposeConvertedImagesImmediately, true, A::DisposeConvertedImagesImmediately),
        OptionProperty("DefaultCharacterPropertiesExportToCss", &T::DefaultCharacterPropertiesExportToCss,
                       &T::SetDefaultCharacterPropertiesExportToCss, true, A::DefaultCharacterPropertiesExportToCss),
        OptionProperty("ExportImageSize", &T::ExportImageSize, &T::SetExportImageSize, TdxExportImageSize::Auto,
                       A::ExportImageSize),
        OptionProperty("KeepExternalImageSize", &T::KeepExternalImageSize, &T::SetKeepExternalImageSize, false,
                       A::KeepExternalImageSize),
        OptionProperty("UseHtml5", &T::UseHtml5, &T::SetUseHtml5, false, A::UseHtml5),
        OptionProperty("IgnoreParagraphOutlineLevel", &T::IgnoreParagraphOutlineLevel,
                       &T::SetIgnoreParagraphOutlineLevel, false, A::IgnoreParagraphOutlineLevel),
        OptionProperty("ScaleEmbeddedImages", &T::ScaleEmbeddedImages, &T::SetScaleEmbeddedImages, false, std::nullopt),
        OptionProperty("EndNoteNamePrefix", &T::EndNoteNamePrefix, &T::SetEndNoteNamePrefix, u"", A::EndNoteNamePrefix,
                       None, None),
        OptionProperty("FootNoteNamePrefix", &T::FootNoteNamePrefix, &T::SetFootNoteNamePrefix, u"",
                       A::FootNoteNamePrefix, None, None));
  }

protected:
  TdxHtmlDocumentExporterOptions() = default;
  // Replaces the system ANSI encoding set by the common level with UTF-8, and so has to call the
  // inherited reset first.
  void DoReset() override;

private:
  using TInherited =
      TzaDiveDizuNotificationOptionsT<TdxHtmlDocumentExporterOptions, TdxNoteNumberFormatExporterOptions>;

  TdxCssPropertiesExportType FCssPropertiesExportType{};
  // Starts false while the table default is true. The same holds for
  // FDisposeConvertedImagesImmediately and FUnderlineTocHyperlinks, so only a reset object shows
  // the intended defaults.
  bool FDefaultCharacterPropertiesExportToCss{};
  bool FDisposeConvertedImagesImmediately{};
  bool FEmbedImages{};
  TdxString FEndNoteNamePrefix;
  TdxExportImageSize FExportImageSize{};
  TdxExportRootTag FExportRootTag{};
  bool FExportToClipboard = false;
  TdxHtmlFontUnit FFontUnit{};
  TdxString FFootNoteNamePrefix;
  TdxHtmlNumberingListExportFormat FHtmlNumberingListExportFormat{};
  bool FIgnoreParagraphOutlineLevel{};
  bool FKeepExternalImageSize{};
  // Zero until the table default of 96 is applied.
  int32_t FOverrideImageResolution{};
  bool FScaleEmbeddedImages{};
  // Empty after construction; a reset makes it a tab character.
  TdxString FTabMarker;
  bool FUnderlineTocHyperlinks{};
  TdxUriExportType FUriExportType{};
  bool FUseHtml5{};
};

// Options for OpenXml output. All its own state is in the Properties table, so it needs no
// override of DoReset or AssignValues. A new member that does not fit the table, such as an owned
// object, would need both.
class TdxOpenXmlDocumentExporterOptions
    : public TzaDiveDizuNotificationOptionsT<TdxOpenXmlDocumentExporterOptions, TdxDocumentExporterOptions> {
public:
  bool AllowAlternateStyleNames() const { return FAllowAlternateStyleNames; }
  void SetAllowAlternateStyleNames(bool AValue) {
    SetOption(FAllowAlternateStyleNames, AValue, TzaDiveDizuOptionsAction::AllowAlternateStyleNames);
  }
  bool AlternateImageFolder() const { return FAlternateImageFolder; }
  void SetAlternateImageFolder(bool AValue) {
    SetOption(FAlternateImageFolder, AValue, TzaDiveDizuOptionsAction::AlternateImageFolder);
  }
  // A switch only: the limit of 40 is part of the name and is not stored or enforced in this
  // class. The switches for style names (253) and font names (31) work the same way.
  bool LimitBookmarkNameTo40Chars() const { return FLimitBookmarkNameTo40Chars; }
  void SetLimitBookmarkNameTo40Chars(bool AValue) {
    SetOption(FLimitBookmarkNameTo40Chars, AValue, TzaDiveDizuOptionsAction::LimitBookmarkNameTo40Chars);
  }
  bool LimitStyleNameTo253Chars() const { return FLimitStyleNameTo253Chars; }
  void SetLimitStyleNameTo253Chars(bool AValue) {
    SetOption(FLimitStyleNameTo253Chars, AValue, TzaDiveDizuOptionsAction::LimitStyleNameTo253Chars);
  }
  bool LimitFontNameTo31Chars() const { return FLimitFontNameTo31Chars; }
  void SetLimitFontNameTo31Chars(bool AValue) {
    SetOption(FLimitFontNameTo31Chars, AValue, TzaDiveDizuOptionsAction::LimitFontNameTo31Chars);
  }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::OpenXml; }

  // Four of the five switches default to true; only AlternateImageFolder is off.
  static constexpr auto Properties() {
    using T = TdxOpenXmlDocumentExporterOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("AllowAlternateStyleNames", &T::AllowAlternateStyleNames,
                                          &T::SetAllowAlternateStyleNames, true, A::AllowAlternateStyleNames),
                           OptionProperty("AlternateImageFolder", &T::AlternateImageFolder, &T::SetAlternateImageFolder,
                                          false, A::AlternateImageFolder),
                           OptionProperty("LimitBookmarkNameTo40Chars", &T::LimitBookmarkNameTo40Chars,
                                          &T::SetLimitBookmarkNameTo40Chars, true, A::LimitBookmarkNameTo40Chars),
                           OptionProperty("LimitStyleNameTo253Chars", &T::LimitStyleNameTo253Chars,
                                          &T::SetLimitStyleNameTo253Chars, true, A::LimitStyleNameTo253Chars),
                           OptionProperty("LimitFontNameTo31Chars", &T::LimitFontNameTo31Chars,
                                          &T::SetLimitFontNameTo31Chars, true, A::LimitFontNameTo31Chars));
  }

protected:
  TdxOpenXmlDocumentExporterOptions() = default;

private:
  // The only one of these fields whose initial false is also its default. The others become true
  // through a reset.
  bool FAlternateImageFolder{};
  bool FLimitBookmarkNameTo40Chars{};
  bool FLimitStyleNameTo253Chars{};
  bool FLimitFontNameTo31Chars{};
  bool FAllowAlternateStyleNames{};
};

// Compatibility settings of the Doc writer. Other classes may derive from it and be supplied
// through the factory in TdxDocDocumentExporterOptions.
class TdxDocDocumentExporterCompatibilityOptions
    : public TzaDiveDizuNotificationOptionsT<TdxDocDocumentExporterCompatibilityOptions> {
public:
  bool AllowNonLinkedListDefinitions() const { return FAllowNonLinkedListDefinitions; }
  void SetAllowNonLinkedListDefinitions(bool AValue) {
    SetOption(FAllowNonLinkedListDefinitions, AValue, TzaDiveDizuOptionsAction::AllowNonLinkedListDefinitions);
  }
  // Virtual, so a derived class can reset to another value. The false used here has to match the
  // default in the Properties table below.
  virtual void ResetAllowNonLinkedListDefinitions() { SetAllowNonLinkedListDefinitions(false); }
  // Not virtual, and it takes this class as its source, so values added by a derived class need a
  // copy method of their own.
  void CopyFrom(const TdxDocDocumentExporterCompatibilityOptions& AValue) { CopyProperties(AValue); }

  static constexpr auto Properties() {
    using T = TdxDocDocumentExporterCompatibilityOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(OptionProperty("AllowNonLinkedListDefinitions", &T::AllowNonLinkedListDefinitions,
                                          &T::SetAllowNonLinkedListDefinitions, false,
                                          A::AllowNonLinkedListDefinitions));
  }

protected:
  TdxDocDocumentExporterCompatibilityOptions() = default;

private:
  bool FAllowNonLinkedListDefinitions{};
};

// Derives directly from the common exporter class and has no Properties of its own, so the name
// still finds the inherited table. Everything it adds is in the compatibility object, which the
// overrides create, reset and copy.
class TdxDocDocumentExporterOptions : public TdxDocumentExporterOptions {
public:
  const TdxDocDocumentExporterCompatibilityOptions& Compatibility() const { return *FCompatibility; }
  // Write access to the owned object. It needs CreateInnerOptions to have run, since the pointer
  // is not checked.
  TdxDocDocumentExporterCompatibilityOptions& Compatibility() { return *FCompatibility; }
  // Copies the values and keeps the owned object, so an object made by an overridden factory keeps
  // its class.
  void SetCompatibility(const TdxDocDocumentExporterCompatibilityOptions& AValue) { FCompatibility->CopyFrom(AValue); }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Doc; }

protected:
  TdxDocDocumentExporterOptions() = default;
  // An override must return an object and not null: DoReset and AssignValues use the result
  // unchecked. CreateInnerOptions takes ownership of it.
  virtual std::unique_ptr<TdxDocDocumentExporterCompatibilityOptions> CreateCompatibilityOptions();
  void CreateInnerOptions() override;
  void DoReset() override;
  // Copies the compatibility values only from another Doc source; any other exporter still hands
  // over what the common level holds.
  void AssignValues(const TzaDiveDizuNotificationOptions& ASource) override;

private:
  std::unique_ptr<TdxDocDocumentExporterCompatibilityOptions> FCompatibility;
};

// Formats without a writer of their own: never registered, and asking for their format raises.
class TdxMhtDocumentExporterOptions : public TdxHtmlDocumentExporterOptions {
public:
  // Without this override the inherited method would answer Html, and the object would pass for
  // the HTML options.
  TzaDiveDizuDocumentFormat Format() const override;

protected:
  TdxMhtDocumentExporterOptions() = default;
};

// Adds no options to the common level. The class still has to define Format(), which is pure in
// the base, or the container could not create an object of it.
class TdxOpenDocumentExporterOptions : public TdxDocumentExporterOptions {
public:
  TzaDiveDizuDocumentFormat Format() const override;

protected:
  TdxOpenDocumentExporterOptions() = default;
};

// Like the OpenDocument options, it holds just the encoding and target address of the common
// level.
class TdxWordMLDocumentExporterOptions : public TdxDocumentExporterOptions {
public:
  TzaDiveDizuDocumentFormat Format() const override;

protected:
  TdxWordMLDocumentExporterOptions() = default;
};

// One exporter option object per format. Saving hands the writer the object of
// its format; the objects report their changes to their own subscribers only.
class TzaDiveDizuDocumentExportOptions : public TzaDiveDizuNotificationOptions {
public:
  // The object registered for AFormat, or null (Undefined and formats without one).
  virtual TdxDocumentExporterOptions* GetOptions(TzaDiveDizuDocumentFormat AFormat) const;
  // Each registered object copies from the source's object of its format.
  void CopyFrom(const TzaDiveDizuDocumentExportOptions& AOptions);

  // This and the accessors below dereference their pointers unchecked, so they can be used only
  // after CreateInnerOptions. The returned reference lasts as long as the owned object.
  const TdxRtfDocumentExporterOptions& Rtf() const { return *FRtf; }
  TdxRtfDocumentExporterOptions& Rtf() { return *FRtf; }
  // Assigns values into the existing object instead of replacing it. That keeps the raw pointer in
  // FOptionsTable, references from Rtf() and subscriptions to the object valid. The other setters
  // in this group follow the same rule.
  void SetRtf(const TdxRtfDocumentExporterOptions& AValue) { FRtf->Assign(&AValue); }
  const TdxPlainTextDocumentExporterOptions& PlainText() const { return *FPlainText; }
  TdxPlainTextDocumentExporterOptions& PlainText() { return *FPlainText; }
  void SetPlainText(const TdxPlainTextDocumentExporterOptions& AValue) { FPlainText->Assign(&AValue); }
  const TdxHtmlDocumentExporterOptions& Html() const { return *FHtml; }
  TdxHtmlDocumentExporterOptions& Html() { return *FHtml; }
  void SetHtml(const TdxHtmlDocumentExporterOptions& AValue) { FHtml->Assign(&AValue); }
  const TdxOpenXmlDocumentExporterOptions& OpenXml() const { return *FOpenXml; }
  TdxOpenXmlDocumentExporterOptions& OpenXml() { return *FOpenXml; }
  void SetOpenXml(const TdxOpenXmlDocumentExporterOptions& AValue) { FOpenXml->Assign(&AValue); }
  const TdxDocDocumentExporterOptions& Doc() const { return *FDoc; }
  TdxDocDocumentExporterOptions& Doc() { return *FDoc; }
  void SetDoc(const TdxDocDocumentExporterOptions& AValue) { FDoc->Assign(&AValue); }
  const TdxMhtDocumentExporterOptions& Mht() const { return *FMht; }
  // This accessor is the way to the Mht object, as GetOptions does not find it. OpenDocument and
  // WordML are reached in the same manner.
  TdxMhtDocumentExporterOptions& Mht() { return *FMht; }
  // Copies directly into the Mht object. The container's own CopyFrom goes through the table and
  // does not reach it, so a caller who wants these values copied has to use this setter; the same
  // applies to the next two formats.
  void SetMht(const TdxMhtDocumentExporterOptions& AValue) { FMht->Assign(&AValue); }
  const TdxOpenDocumentExporterOptions& OpenDocument() const { return *FOpenDocument; }
  TdxOpenDocumentExporterOptions& OpenDocument() { return *FOpenDocument; }
  void SetOpenDocument(const TdxOpenDocumentExporterOptions& AValue) { FOpenDocument->Assign(&AValue); }
  const TdxWordMLDocumentExporterOptions& WordML() const { return *FWordML; }
  TdxWordMLDocumentExporterOptions& WordML() { return *FWordML; }
  void SetWordML(const TdxWordMLDocumentExporterOptions& AValue) { FWordML->Assign(&AValue); }

protected:
  TzaDiveDizuDocumentExportOptions() = default;
  // Creates all eight objects first and then fills the table with the five that have a format to
  // answer.
  void CreateInnerOptions() override;
  // Resets what the table holds, so the three unregistered objects are not touched by it.
  void DoReset() override;

private:
  // The unique_ptr members own the objects; the table below only points at some of them. Replacing
  // an object here without updating its slot would leave a dangling pointer.
  std::unique_ptr<TdxRtfDocumentExporterOptions> FRtf;
  std::unique_ptr<TdxPlainTextDocumentExporterOptions> FPlainText;
  std::unique_ptr<TdxHtmlDocumentExporterOptions> FHtml;
  std::unique_ptr<TdxMhtDocumentExporterOptions> FMht;
  std::unique_ptr<TdxOpenXmlDocumentExporterOptions> FOpenXml;
  std::unique_ptr<TdxOpenDocumentExporterOptions> FOpenDocument;
  std::unique_ptr<TdxWordMLDocumentExporterOptions> FWordML;
  std::unique_ptr<TdxDocDocumentExporterOptions> FDoc;
  // Not owning. The braces set every slot to null, which GetOptions, CopyFrom and DoReset read as
  // "no object for this format". The enum value is the index, so values of registered formats must
  // lie below zaDiveDizuDocumentFormatCount.
  std::array<TdxDocumentExporterOptions*, zaDiveDizuDocumentFormatCount> FOptionsTable{};
};

// Gives access to file names and formats without the notification base, for code that needs just
// these four values.
class IdxDocumentSaveOptions {
public:
  virtual ~IdxDocumentSaveOptions() = default;
  virtual const TdxString& DefaultFileName() const = 0;
  virtual void SetDefaultFileName(const TdxString& AValue) = 0;
  virtual const TdxString& CurrentFileName() const = 0;
  virtual void SetCurrentFileName(const TdxString& AValue) = 0;
  virtual TzaDiveDizuDocumentFormat DefaultFormat() const = 0;
  virtual void SetDefaultFormat(TzaDiveDizuDocumentFormat AValue) = 0;
  virtual TzaDiveDizuDocumentFormat CurrentFormat() const = 0;
  virtual void SetCurrentFormat(TzaDiveDizuDocumentFormat AValue) = 0;
};

// The file name and format of the document; a file name of white space only is stored as empty.
class TdxDocumentSaveOptions : public TzaDiveDizuNotificationOptionsT<TdxDocumentSaveOptions>,
                               public IdxDocumentSaveOptions {
public:
  // Returns a reference to the stored name, so its text changes with the next SetDefaultFileName.
  // Take a copy to keep the old name.
  const TdxString& DefaultFileName() const override { return FDefaultFileName; }
  void SetDefaultFileName(const TdxString& AValue) override;
  const TdxString& CurrentFileName() const override { return FCurrentFileName; }
  void SetCurrentFileName(const TdxString& AValue) override;
  TzaDiveDizuDocumentFormat DefaultFormat() const override { return FDefaultFormat; }
  // Stores the format as given and does not compare it with the extension of the default file
  // name.
  void SetDefaultFormat(TzaDiveDizuDocumentFormat AValue) override {
    SetOption(FDefaultFormat, AValue, TzaDiveDizuOptionsAction::DefaultFormat);
  }
  TzaDiveDizuDocumentFormat CurrentFormat() const override { return FCurrentFormat; }
  // Independent of the current file name: setting one does not adjust the other.
  void SetCurrentFormat(TzaDiveDizuDocumentFormat AValue) override {
    SetOption(FCurrentFormat, AValue, TzaDiveDizuOptionsAction::CurrentFormat);
  }

  // True even when there is no current name. Whether a name exists is answered by
  // IsCurrentFileNameStored.
  bool CanSaveToCurrentFileName() const { return true; }
  // Testing for empty is enough, because the setter has already turned a name such as "  " into an
  // empty one.
  bool IsCurrentFileNameStored() const { return !FCurrentFileName.empty(); }
  bool IsDefaultFileNameStored() const { return !FDefaultFileName.empty(); }
  // Goes through the setter, so the change carries its action just like any other new name.
  void ResetCurrentFileName() { SetCurrentFileName(u""); }
  // Undefined stands for "no current format" and matches the table default. GetOptions returns
  // null for it, so a caller has to settle on a real format before looking up exporter options.
  void ResetCurrentFormat() { SetCurrentFormat(TzaDiveDizuDocumentFormat::Undefined); }
  void ResetDefaultFileName() { SetDefaultFileName(u""); }
  // Repeats the Rtf default from the table below; the two have to be changed together.
  void ResetDefaultFormat() { SetDefaultFormat(TzaDiveDizuDocumentFormat::Rtf); }

  // The file names are set through the normalizing setters named here. The two formats have
  // different defaults: Rtf for the default format, Undefined for the current one.
  static constexpr auto Properties() {
    using T = TdxDocumentSaveOptions;
    using A = TzaDiveDizuOptionsAction;
    return std::make_tuple(
        OptionProperty("DefaultFileName", &T::DefaultFileName, &T::SetDefaultFileName, u"", A::DefaultFileName),
        OptionProperty("CurrentFileName", &T::CurrentFileName, &T::SetCurrentFileName, u"", A::CurrentFileName),
        OptionProperty("DefaultFormat", &T::DefaultFormat, &T::SetDefaultFormat, TzaDiveDizuDocumentFormat::Rtf,
                       A::DefaultFormat),
        OptionProperty("CurrentFormat", &T::CurrentFormat, &T::SetCurrentFormat, TzaDiveDizuDocumentFormat::Undefined,
                       A::CurrentFormat));
  }

protected:
  TdxDocumentSaveOptions() = default;

private:
  TdxString FCurrentFileName;
  TzaDiveDizuDocumentFormat FCurrentFormat{};
  TdxString FDefaultFileName;
  // Starts as the enum's zero value; Rtf is put here by the table default or by
  // ResetDefaultFormat.
  TzaDiveDizuDocumentFormat FDefaultFormat{};
};
