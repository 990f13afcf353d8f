// The XML reader of the auto-correct lists: any input loads or fails with the
// platform's error, and what loads is written and read back to the same entries.

#include "FuzzSupport.h"
#include "platform/Platform.Stream.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

bool SameReplacements(const TdxSpellCheckerAutoCorrectReplacementList& A,
                      const TdxSpellCheckerAutoCorrectReplacementList& B) {
  // With equal counts, an index valid for one list is valid for the other. Entries are compared by
  // position, so the same pairs in another order count as different.
  if (A.Count() != B.Count()) return false;
  for (int32_t i = 0; i < A.Count(); ++i)
    if (A.Items(i)->Text() != B.Items(i)->Text() || A.Items(i)->Replacement() != B.Items(i)->Replacement())
      return false;
  return true;
}

// The second load stands outside the try: a platform error raised on the list's own output escapes
// and ends the run as a failure.
void CheckReplacements(const std::vector<uint8_t>& AInput) {
  TdxMemoryStream stream(AInput);
  TdxSpellCheckerAutoCorrectReplacementList list;
  try {
    list.LoadFromStream(stream);
  } catch (const EPlatformException&) {
    // The list was empty before the load, so entries read ahead of the error must not stay in it.
    Require(list.Count() == 0, "a failed read left entries");
    return;
  }
  TdxMemoryStream saved;
  list.SaveToStream(saved);
  // Reading starts at the stream's position, so it goes back to the first byte written.
  saved.SetPosition(0);
  TdxSpellCheckerAutoCorrectReplacementList again;
  again.LoadFromStream(saved);
  Require(SameReplacements(list, again), "replacements changed on the way through a file");
}

void CheckExceptions(const std::vector<uint8_t>& AInput) {
  TdxSpellCheckerAutoCorrectOptions options(nullptr);
  // A reference into the options object, which must outlive it.
  TdxSpellCheckerAutoCorrectExceptions& exceptions = options.FirstLetterExceptions();
  TdxMemoryStream stream(AInput);
  try {
    exceptions.LoadFromStream(stream);
  } catch (const EPlatformException&) {
    return;
  }
  for (int32_t i = 0; i < exceptions.Count(); ++i)
    Require(exceptions.GetException(i).back() == u'.', "an abbreviation stored without its full stop");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  const std::vector<uint8_t> input(AData, AData + ASize);
  CheckReplacements(input);
  CheckExceptions(input);
  return 0;
}
