/*
 * Implements how importer options are created, reset and copied, and how their encodings map to
 * code pages. The owning options object creates one inner object per format and files the readable
 * ones in a table that lookup and reset both use. Each reset or copy runs the inherited level
 * first and then adds its own part, so a later level can replace an encoding set by an earlier
 * one. Encodings are held as pointers and compared by code page.
 */
#include "foundation/zaDiveDizu.Options.Import.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

namespace {

constexpr uint16_t CodePageUtf8 = 65001;

// Compares code page numbers, not addresses, so two encoding objects for one code page count as
// equal. A null encoding matches nothing.
bool HasCodePage(const TdxEncoding* AEncoding, int ACodePage) {
  return AEncoding && AEncoding->CodePage() == ACodePage;
}

}  // namespace

const TdxEncoding& GetSystemAnsiEncoding() { return TdxEncoding::Default(); }

bool IsSystemAnsiEncoding(const TdxEncoding* AEncoding) {
  return HasCodePage(AEncoding, GetSystemAnsiEncoding().CodePage());
}

bool IsUtf8Encoding(const TdxEncoding* AEncoding) { return HasCodePage(AEncoding, CodePageUtf8); }

const TdxEncoding& GetCodePageEncoding(uint16_t ACodePage) {
  const TdxEncoding* encoding = TdxEncoding::GetEncoding(ACodePage);
  // The throw must not return, because the next line dereferences the pointer.
  if (!encoding) TzaDiveDizuExceptions::ThrowArgumentException(u"Encoding", static_cast<int32_t>(ACodePage));
  return *encoding;
}

// AEncoding must not be null here. With UTF-8 as the system encoding, a UTF-8 encoding yields 0,
// not 65001.
uint16_t GetPlainTextCodePage(const TdxEncoding* AEncoding) {
  return IsSystemAnsiEncoding(AEncoding) ? 0 : static_cast<uint16_t>(AEncoding->CodePage());
}

const TdxEncoding& GetPlainTextEncoding(uint16_t ACodePage) {
  return ACodePage == 0 ? GetSystemAnsiEncoding() : GetCodePageEncoding(ACodePage);
}

void TdxDocumentImporterOptions::CopyFrom(const IdxImporterOptions* AValue) {
  // A cross-cast from the interface to the options base. A null AValue, or an importer not built
  // on that base, gives null and nothing is copied.
  if (const auto* source = dynamic_cast<const TzaDiveDizuNotificationOptions*>(AValue)) AssignValues(*source);
}

void TdxDocumentImporterOptions::CreateInnerOptions() {
  TInherited::CreateInnerOptions();
  FUpdateField = Create<TdxUpdateFieldOptions>();
}

void TdxDocumentImporterOptions::SubscribeInnerOptions() {
  TInherited::SubscribeInnerOptions();
  WatchInnerOptions(*FUpdateField);
}

void TdxDocumentImporterOptions::DoReset() {
  TInherited::DoReset();
  // Written straight to the field, not through the virtual setter: the RTF override ignores its
  // argument and would leave the pointer unset.
  FActualEncoding = &GetSystemAnsiEncoding();
  FUpdateField->Reset();
}

void TdxDocumentImporterOptions::AssignValues(const TzaDiveDizuNotificationOptions& ASource) {
  TInherited::AssignValues(ASource);
  const auto* source = dynamic_cast<const TdxDocumentImporterOptions*>(&ASource);
  // A source that is not an importer options object shares only the inherited level, so the copy
  // ends here.
  if (!source) return;
  SetActualEncoding(source->GetActualEncoding());
  FUpdateField->CopyFrom(*source->FUpdateField);
}

uint16_t TdxPlainTextDocumentImporterOptions::Encoding() const { return GetPlainTextCodePage(GetActualEncoding()); }

void TdxPlainTextDocumentImporterOptions::SetEncoding(uint16_t AValue) {
  // An unknown code page raises inside GetPlainTextEncoding, before the current encoding is
  // touched.
  if (AValue != Encoding()) SetActualEncoding(&GetPlainTextEncoding(AValue));
}

bool TdxPlainTextDocumentImporterOptions::IsDefaultEncoding() const {
  return IsSystemAnsiEncoding(GetActualEncoding());
}

void TdxPlainTextDocumentImporterOptions::DoReset() {
  TInherited::DoReset();
  SetActualEncoding(&GetSystemAnsiEncoding());
}

void TdxPlainTextDocumentImporterOptions::AssignValues(const TzaDiveDizuNotificationOptions& ASource) {
  TInherited::AssignValues(ASource);
  if (const auto* source = dynamic_cast<const TdxPlainTextDocumentImporterOptions*>(&ASource))
    SetEncoding(source->Encoding());
}

TzaDiveDizuDocumentFormat TdxWordMLDocumentImporterOptions::Format() const {
  NotImplemented(u"TdxWordMLDocumentImporterOptions.Format");
}

void TdxWordMLDocumentImporterOptions::DoReset() {
  TdxXmlBasedDocumentImporterOptions::DoReset();
  SetActualEncoding(&TdxEncoding::UTF8());
}

void TdxHtmlDocumentImporterOptions::SetEncoding(uint16_t AValue) { SetActualEncoding(&GetCodePageEncoding(AValue)); }

bool TdxHtmlDocumentImporterOptions::IsDefaultEncoding() const { return IsUtf8Encoding(GetActualEncoding()); }

void TdxHtmlDocumentImporterOptions::DoReset() {
  TInherited::DoReset();
  // Must follow the inherited reset, which has just selected the system encoding.
  SetActualEncoding(&TdxEncoding::UTF8());
}

TzaDiveDizuDocumentFormat TdxMhtDocumentImporterOptions::Format() const {
  NotImplemented(u"TdxMhtDocumentImporterOptions.Format");
}

TzaDiveDizuDocumentFormat TdxOpenDocumentImporterOptions::Format() const {
  NotImplemented(u"TdxOpenDocumentImporterOptions.Format");
}

TdxDocumentImporterOptions* TzaDiveDizuDocumentImportOptions::GetOptions(TzaDiveDizuDocumentFormat AFormat) const {
  const auto index = static_cast<size_t>(AFormat);
  // The enum can hold any uint8_t value, so the index is checked: 5 reads the last slot, 6 gives
  // null.
  return index < FOptionsTable.size() ? FOptionsTable[index] : nullptr;
}

void TzaDiveDizuDocumentImportOptions::CreateInnerOptions() {
  TzaDiveDizuNotificationOptionsT::CreateInnerOptions();
  FDoc = Create<TdxDocDocumentImporterOptions>();
  FRtf = Create<TdxRtfDocumentImporterOptions>();
  FPlainText = Create<TdxPlainTextDocumentImporterOptions>();
  FHtml = Create<TdxHtmlDocumentImporterOptions>();
  FMht = Create<TdxMhtDocumentImporterOptions>();
  FOpenXml = Create<TdxOpenXmlDocumentImporterOptions>();
  FOpenDocument = Create<TdxOpenDocumentImporterOptions>();
  FWordML = Create<TdxWordMLDocumentImporterOptions>();
  // Format() is called on each object listed, so the Mht, OpenDocument and WordML objects must
  // stay out: theirs raises. The casts give the list a single element type.
  for (TdxDocumentImporterOptions* options :
       {static_cast<TdxDocumentImporterOptions*>(FDoc.get()), static_cast<TdxDocumentImporterOptions*>(FRtf.get()),
        static_cast<TdxDocumentImporterOptions*>(FPlainText.get()),
        static_cast<TdxDocumentImporterOptions*>(FHtml.get()),
        static_cast<TdxDocumentImporterOptions*>(FOpenXml.get())})
    FOptionsTable[static_cast<size_t>(options->Format())] = options;
}

void TzaDiveDizuDocumentImportOptions::DoReset() {
  TzaDiveDizuNotificationOptions::DoReset();
  for (TdxDocumentImporterOptions* options : FOptionsTable)
    if (options) options->Reset();
  ResetProperties();
}
