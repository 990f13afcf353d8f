// DOC property modifiers on arbitrary bytes: the first two bytes give the file
// version, the rest is a grpprl whose data-stream modifiers read from the whole
// input. Parsing and executing must never raise, hang or crash (bad operands are
// clamped, mapped or ignored), and whatever a command writes must parse again into
// the same bytes.
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "FuzzSupport.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

void CheckWriteForms(const TdxDocCommands& ACommands, const TdxDocCommandFactory& AFactory) {
  for (const auto& command : ACommands) {
    TdxDocBinaryWriter first;
    try {
      command->Write(first);
    } catch (const TdxNotImplementedException&) {
      continue;
    }
    if (first.Bytes().empty()) continue;
    const auto reparsed = TdxDocCommandHelper::CreateDocCommands(first.Bytes(), AFactory);
    Require(reparsed.size() == 1 && reparsed[0]->GetOpcode() == command->GetOpcode(), "a written modifier parses back");
    TdxDocBinaryWriter second;
    reparsed[0]->Write(second);
    Require(second.Bytes() == first.Bytes(), "a written modifier writes again the same");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  if (ASize < 2) return 0;
  const std::span<const uint8_t> input(AData, ASize);
  TdxDocCommandFactory factory(FuzzModel());
  factory.FVersion = DocReadUInt16(input, 0);
  const auto grpprl = input.subspan(2);
  TdxDocBinaryReader dataStream(input);
  const auto container = TdxDocCommandHelper::Traverse(grpprl, factory, &dataStream);
  Require(!container->FInDataStreamList, "the data-stream flag is reset");
  CheckWriteForms(TdxDocCommandHelper::CreateDocCommands(grpprl, factory), factory);
  return 0;
}
