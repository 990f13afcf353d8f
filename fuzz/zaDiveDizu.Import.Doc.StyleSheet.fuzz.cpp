// The DOC style sheet and numbering readers on arbitrary bytes: the style sheet,
// the list definitions, the list instances and the document file records, each read
// from the whole input, written and read back, and the sheet and lists imported into
// a fresh model. Reading must end with a structure or "Invalid Doc file", never hang,
// crash or allocate beyond the input.
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Lists.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ACondition, const char* AWhat) {
  if (ACondition) return;
  std::fprintf(stderr, "%s\n", AWhat);
  std::abort();
}

template <class F>
std::vector<uint8_t> WriteOf(F&& AWrite) {
  TdxMemoryStream stream;
  AWrite(TdxBinaryWriter(stream));
  return stream.Data();
}

template <class T>
std::unique_ptr<T> ReadOf(const std::vector<uint8_t>& ABytes) {
  TdxMemoryStream stream{std::vector<uint8_t>(ABytes)};
  return T::FromStream(TdxBinaryReader(stream), 0, static_cast<int32_t>(ABytes.size()));
}

void CheckStyleSheet(const std::vector<uint8_t>& AInput, TdxDocumentModel& AModel, TdxDocImportContext& AContext,
                     TdxDocListsImportHelper& ALists) {
  const auto sheet = ReadOf<TdxDocStyleSheet>(AInput);
  const std::vector<uint8_t> written = WriteOf([&](const TdxBinaryWriter& W) { sheet->Write(W); });
  const auto back = ReadOf<TdxDocStyleSheet>(written);
  Check(back->Styles().size() == sheet->Styles().size(), "a written sheet lost slots");
  Check(WriteOf([&](const TdxBinaryWriter& W) { back->Write(W); }) == written, "a sheet changed on rewriting");
  TdxDocStylesImportHelper styles(AModel, AContext, *sheet);
  styles.InitializeStyles();
  ALists.LinkNumberingListStyles(styles);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  const std::vector<uint8_t> input(AData, AData + ASize);
  TdxDocumentModel model;
  TdxDocCommandFactory factory(model);
  TdxDocImportContext context{factory, [](int32_t AIndex) { return AIndex % 2 ? u"Arial" : u""; }};
  TdxDocListFormatInformation noLists;
  TdxDocListOverrideFormatInformation noOverrides;
  TdxDocumentFileRecords noRecords;
  std::unique_ptr<TdxDocListFormatInformation> lists;
  std::unique_ptr<TdxDocListOverrideFormatInformation> overrides;
  std::unique_ptr<TdxDocumentFileRecords> records;
  try {
    lists = ReadOf<TdxDocListFormatInformation>(input);
    WriteOf([&](const TdxBinaryWriter& W) { lists->Write(W); });
  } catch (const EPlatformException&) {
  }
  try {
    overrides = ReadOf<TdxDocListOverrideFormatInformation>(input);
    WriteOf([&](const TdxBinaryWriter& W) { overrides->Write(W, false); });
  } catch (const EPlatformException&) {
  }
  try {
    records = ReadOf<TdxDocumentFileRecords>(input);
    Check(ReadOf<TdxDocumentFileRecords>(WriteOf([&](const TdxBinaryWriter& W) { records->Write(W); }))->FListStyles ==
              records->FListStyles,
          "list styles changed on writing");
  } catch (const EPlatformException&) {
  }
  TdxDocListsImportHelper listsHelper(model, context, lists ? *lists : noLists, overrides ? *overrides : noOverrides,
                                      records ? *records : noRecords);
  listsHelper.InitializeAbstractLists();
  listsHelper.InitializeLists();
  try {
    CheckStyleSheet(input, model, context, listsHelper);
  } catch (const EPlatformException&) {
  }
  return 0;
}
