/*
 * Carries out reset, copying and fallback values for the exporter options, and keeps the table
 * that finds an option object by document format. Assign runs through Updating and CopyFrom into
 * the virtual AssignValues, where an override lets its base copy first and then adds what its own
 * level holds, provided the source has that level too. Reset also runs base first, so a derived
 * class can replace a default its base has just set. DoReset and AssignValues dereference the
 * owned compatibility objects, so CreateInnerOptions must have run before either.
 */
#include "foundation/zaDiveDizu.Options.Export.h"

#include <algorithm>

namespace {

// Returns a copy, never a reference, because callers may pass a literal whose temporary string
// dies with the call. Only an empty value counts as unset: a single space is returned as it is.
TdxString OrDefault(const TdxString& AValue, const TdxString& ADefault) { return AValue.empty() ? ADefault : AValue; }

const TdxString NoteNumberStringFormat = u"[%0:s]";
// The count comes first and the character second. Swapped, the code of the hyphen, 45, would be
// taken as the length.
const TdxString NoteSeparator(60, u'-');

// A file name of white space only means no file name.
TdxString NormalizedFileName(const TdxString& AValue) {
  // Everything up to U+0020 counts as blank, so tabs and line breaks do too, but a no-break space
  // does not. An empty name also passes, since all_of is true for an empty range. A name with one
  // visible character is kept untrimmed: " a.rtf" keeps its leading space.
  const bool blank = std::all_of(AValue.begin(), AValue.end(), [](char16_t ACharacter) { return ACharacter <= u' '; });
  return blank ? TdxString() : AValue;
}

}  // namespace

void TdxDocumentExporterOptions::CopyFrom(const IdxExporterOptions* AValue) {
  // A cast sideways, from the interface to the other base of the same object. It gives null for a
  // null source or one that is not an options object, and then nothing is copied.
  if (const auto* source = dynamic_cast<const TzaDiveDizuNotificationOptions*>(AValue)) AssignValues(*source);
}

void TdxDocumentExporterOptions::Assign(const TzaDiveDizuNotificationOptions* ASource) {
  // The source is cast to the interface here and back again in CopyFrom, so options that are not
  // exporter options are ignored.
  Updating([&] { CopyFrom(dynamic_cast<const IdxExporterOptions*>(ASource)); });
}

void TdxDocumentExporterOptions::DoReset() {
  TInherited::DoReset();
  // Written straight to the field, so this step passes no Encoding action to SetOption. Until it
  // runs the pointer is null, and the HTML options dereference it in Encoding().
  FActualEncoding = &GetSystemAnsiEncoding();
}

void TdxDocumentExporterOptions::AssignValues(const TzaDiveDizuNotificationOptions& ASource) {
  TInherited::AssignValues(ASource);
  // The encoding is in no Properties table and has to be copied by hand. It belongs to the level
  // all exporters share, so it also passes between formats, for example from HTML to plain text.
  if (const auto* source = dynamic_cast<const TdxDocumentExporterOptions*>(&ASource))
    SetActualEncoding(source->GetActualEncoding());
}

void TdxRtfDocumentExporterOptions::CreateInnerOptions() {
  TInherited::CreateInnerOptions();
  FCompatibility = Create<TdxRtfDocumentExporterCompatibilityOptions>();
}

void TdxRtfDocumentExporterOptions::DoReset() {
  TInherited::DoReset();
  // The compatibility object is not an entry of the Properties table, so it needs its own reset
  // here.
  FCompatibility->Reset();
}

void TdxRtfDocumentExporterOptions::AssignValues(const TzaDiveDizuNotificationOptions& ASource) {
  TInherited::AssignValues(ASource);
  // Only another RTF source has these values; after assignment from a different format the
  // compatibility settings stay as they were.
  if (const auto* source = dynamic_cast<const TdxRtfDocumentExporterOptions*>(&ASource))
    FCompatibility->CopyFrom(*source->FCompatibility);
}

TdxString TdxNoteNumberFormatExporterOptions::ActualFootNoteNumberStringFormat() const {
  // The fallback is not written back: the stored format stays empty and so still equals its
  // default in the Properties table.
  return OrDefault(FootNoteNumberStringFormat(), NoteNumberStringFormat);
}

TdxString TdxNoteNumberFormatExporterOptions::ActualEndNoteNumberStringFormat() const {
  return OrDefault(EndNoteNumberStringFormat(), NoteNumberStringFormat);
}

uint16_t TdxPlainTextDocumentExporterOptions::Encoding() const { return GetPlainTextCodePage(GetActualEncoding()); }

void TdxPlainTextDocumentExporterOptions::SetEncoding(uint16_t AValue) {
  // Compares code pages, not encoding objects. With the system ANSI encoding active Encoding()
  // gives 0, so SetEncoding(0) leaves the pointer alone.
  if (AValue != Encoding()) SetActualEncoding(&GetPlainTextEncoding(AValue));
}

bool TdxPlainTextDocumentExporterOptions::IsDefaultEncoding() const {
  return IsSystemAnsiEncoding(GetActualEncoding());
}

void TdxPlainTextDocumentExporterOptions::DoReset() {
  TInherited::DoReset();
  // Has to name the same encoding that IsDefaultEncoding tests for.
  SetActualEncoding(&GetSystemAnsiEncoding());
}

TdxString TdxPlainTextDocumentExporterOptions::ActualFootNoteSeparator() const {
  return OrDefault(FootNoteSeparator(), NoteSeparator);
}

TdxString TdxPlainTextDocumentExporterOptions::ActualEndNoteSeparator() const {
  return OrDefault(EndNoteSeparator(), NoteSeparator);
}

void TdxHtmlDocumentExporterOptions::SetEncoding(uint16_t AValue) { SetActualEncoding(&GetCodePageEncoding(AValue)); }

TdxString TdxHtmlDocumentExporterOptions::ActualFootNoteNamePrefix() const {
  // Differs from the endnote fallback, so the two kinds of note keep separate names when both
  // prefixes are empty.
  return OrDefault(FootNoteNamePrefix(), u"_ftn");
}

TdxString TdxHtmlDocumentExporterOptions::ActualEndNoteNamePrefix() const {
  return OrDefault(EndNoteNamePrefix(), u"_endn");
}

bool TdxHtmlDocumentExporterOptions::IsDefaultEncoding() const { return IsUtf8Encoding(GetActualEncoding()); }

void TdxHtmlDocumentExporterOptions::DoReset() {
  TInherited::DoReset();
  // Must follow the inherited reset, which sets the system ANSI encoding; in the other order HTML
  // would end up with ANSI as its default.
  SetActualEncoding(&TdxEncoding::UTF8());
}

std::unique_ptr<TdxDocDocumentExporterCompatibilityOptions>
TdxDocDocumentExporterOptions::CreateCompatibilityOptions() {
  return Create<TdxDocDocumentExporterCompatibilityOptions>();
}

void TdxDocDocumentExporterOptions::CreateInnerOptions() {
  TdxDocumentExporterOptions::CreateInnerOptions();
  // Goes through the virtual factory, so a derived class can supply its own kind of compatibility
  // object.
  FCompatibility = CreateCompatibilityOptions();
}

void TdxDocDocumentExporterOptions::DoReset() {
  TdxDocumentExporterOptions::DoReset();
  FCompatibility->Reset();
}

void TdxDocDocumentExporterOptions::AssignValues(const TzaDiveDizuNotificationOptions& ASource) {
  TdxDocumentExporterOptions::AssignValues(ASource);
  if (const auto* source = dynamic_cast<const TdxDocDocumentExporterOptions*>(&ASource))
    FCompatibility->CopyFrom(*source->FCompatibility);
}

TzaDiveDizuDocumentFormat TdxMhtDocumentExporterOptions::Format() const {
  // No value is returned after this call, so it must not come back.
  NotImplemented(u"TdxMhtDocumentExporterOptions.Format");
}

TzaDiveDizuDocumentFormat TdxOpenDocumentExporterOptions::Format() const {
  NotImplemented(u"TdxOpenDocumentExporterOptions.Format");
}

TzaDiveDizuDocumentFormat TdxWordMLDocumentExporterOptions::Format() const {
  NotImplemented(u"TdxWordMLDocumentExporterOptions.Format");
}

TdxDocumentExporterOptions* TzaDiveDizuDocumentExportOptions::GetOptions(TzaDiveDizuDocumentFormat AFormat) const {
  // As an unsigned index, a single upper bound check is enough even if the enum value were
  // negative.
  const auto index = static_cast<size_t>(AFormat);
  return index < FOptionsTable.size() ? FOptionsTable[index] : nullptr;
}

void TzaDiveDizuDocumentExportOptions::CopyFrom(const TzaDiveDizuDocumentExportOptions& AOptions) {
  // Only formats present in both tables are copied. The Mht, OpenDocument and WordML objects are
  // in neither, so this leaves them unchanged.
  for (size_t index = 0; index < FOptionsTable.size(); ++index)
    if (FOptionsTable[index] && AOptions.FOptionsTable[index])
      FOptionsTable[index]->CopyFrom(AOptions.FOptionsTable[index]);
}

void TzaDiveDizuDocumentExportOptions::CreateInnerOptions() {
  TzaDiveDizuNotificationOptions::CreateInnerOptions();
  FRtf = Create<TdxRtfDocumentExporterOptions>();
  FPlainText = Create<TdxPlainTextDocumentExporterOptions>();
  FHtml = Create<TdxHtmlDocumentExporterOptions>();
  FMht = Create<TdxMhtDocumentExporterOptions>();
  FOpenXml = Create<TdxOpenXmlDocumentExporterOptions>();
  FOpenDocument = Create<TdxOpenDocumentExporterOptions>();
  FWordML = Create<TdxWordMLDocumentExporterOptions>();
  FDoc = Create<TdxDocDocumentExporterOptions>();
  // Runs after all objects exist, because the slot comes from calling Format() on the live object:
  // the one answering Html lands in the Html slot. Mht, OpenDocument and WordML must stay off this
  // list, since their Format() raises. The casts give the braced list a single element type.
  for (TdxDocumentExporterOptions* options :
       {static_cast<TdxDocumentExporterOptions*>(FDoc.get()), static_cast<TdxDocumentExporterOptions*>(FRtf.get()),
        static_cast<TdxDocumentExporterOptions*>(FPlainText.get()),
        static_cast<TdxDocumentExporterOptions*>(FHtml.get()),
        static_cast<TdxDocumentExporterOptions*>(FOpenXml.get())})
    FOptionsTable[static_cast<size_t>(options->Format())] = options;
}

void TzaDiveDizuDocumentExportOptions::DoReset() {
  TzaDiveDizuNotificationOptions::DoReset();
  // Empty slots are normal here, and objects without a slot are not reset by this loop.
  for (TdxDocumentExporterOptions* options : FOptionsTable)
    if (options) options->Reset();
}

void TdxDocumentSaveOptions::SetDefaultFileName(const TdxString& AValue) {
  // The name is normalized before it is stored, so IsDefaultFileNameStored can rely on a plain
  // test for empty.
  SetOption(FDefaultFileName, NormalizedFileName(AValue), TzaDiveDizuOptionsAction::DefaultFileName);
}

void TdxDocumentSaveOptions::SetCurrentFileName(const TdxString& AValue) {
  SetOption(FCurrentFileName, NormalizedFileName(AValue), TzaDiveDizuOptionsAction::CurrentFileName);
}
