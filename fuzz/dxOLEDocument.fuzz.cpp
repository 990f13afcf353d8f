// The compound-file reader on arbitrary bytes: it must end with an exception or a
// document, never hang, crash or allocate beyond the input's size. Whatever it
// reads, the writer must turn into a file a strict reader accepts.
#include "formats/core/dxOLEDocument.h"

#include "CompoundFileChecker.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Unicode.h"

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

using TType = TdxOLEDocumentDirectoryEntryType;

// Damaged input the writer copies as it is: unknown entry kinds, a second root,
// names a strict reader refuses, or two children of one name.
bool CopiesCleanly(const TdxOLEDocument& ADocument) {
  for (int32_t i = 0; i < ADocument.Count(); ++i) {
    const TdxOLEDocumentDirectoryEntry* entry = ADocument.Items(i);
    const TType type = entry->EntryType();
    if (type != TType::ET_EMPTY && type != TType::ET_STORAGE && type != TType::ET_STREAM && type != TType::ET_ROOT)
      return false;
    if ((type == TType::ET_ROOT) != (i == 0) || entry->Name().size() > 31) return false;
    std::set<std::u16string> names;
    for (const TdxOLEDocumentDirectoryEntry* child : entry->Children())
      if (!names.insert(InvariantUpperCase(child->Name())).second) return false;
  }
  return true;
}

void Check(bool ACondition, const char* AWhat) {
  if (ACondition) return;
  std::fprintf(stderr, "%s\n", AWhat);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TdxMemoryStream source(std::vector<uint8_t>(AData, AData + ASize));
  try {
    const TdxOLEDocument document(source, TdxOLEDocumentMode::dmReading);
    for (int32_t i = 0; i < document.Count(); ++i) {
      TdxStream* data = document.Items(i)->Data();
      data->SetPosition(0);
      data->ReadToEnd();
    }
    document.StreamByName(u"WordDocument");
    if (!CopiesCleanly(document)) return 0;
    TdxMemoryStream copy;
    TdxOLEDocument written(copy, TdxOLEDocumentMode::dmWriting);
    written.Assign(document);
    written.Commit();
    const std::string broken = velmo::test::CheckCompoundFile(copy.Data());
    if (!broken.empty()) std::fprintf(stderr, "written file: %s\n", broken.c_str());
    Check(broken.empty(), "the written copy is not a valid compound file");
    copy.SetPosition(0);
    const TdxOLEDocument reread(copy, TdxOLEDocumentMode::dmReading);
    Check(reread.Count() >= document.Count(), "the written copy lost entries");
  } catch (const EPlatformException&) {
  }
  return 0;
}
