/*
 * Holds the auto-correct settings: seven flags, two exception lists and a replacement list, with
 * the XML reading and writing the lists share. Text added to an exception list passes through the
 * handler its owner installed, which normalises or refuses it before the duplicate check, so
 * lookups have to use the stored form. Each exception list guards its entries with its own mutex
 * and calls its handlers outside that lock. Loading replaces a list's contents and feeds the
 * blocks read back through the ordinary adding calls. GetReplacement joins the replacement list
 * with the spell checker's suggestions to give the text for a typed word.
 */
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"

#include "platform/Platform.Character.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"
#include "platform/Platform.XmlWriter.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerManagers.h"

#include <algorithm>

// XML files of both lists

namespace {

// The writer takes prefix, local name and namespace apart, while the reader compares whole
// prefixed names. The constants starting with "block-list:" must therefore stay in step with the
// prefix and local names that SaveBlockList writes, or saved files no longer load.
constexpr std::string_view BlockListPrefix = "block-list";
constexpr std::string_view BlockListNamespace = "urn:velmo-editor:block-list";
constexpr std::string_view BlockListRoot = "block-list:block-list";
constexpr std::string_view AbbreviatedNameAttribute = "block-list:abbreviated-name";
constexpr std::string_view NameAttribute = "block-list:name";

using TBlock = std::pair<std::u16string, std::u16string>;  // abbreviated name, name

// Writes one block per entry; ANamed adds the name attribute.
void SaveBlockList(TdxStream& AStream, const std::vector<TBlock>& ABlocks, bool ANamed) {
  TdxXmlWriterSettings settings;
  settings.Indent = true;
  TdxXmlWriter writer(AStream, settings);
  writer.WriteStartElement(BlockListPrefix, "block-list", BlockListNamespace);
  for (const auto& [abbreviated, name] : ABlocks) {
    writer.WriteStartElement(BlockListPrefix, "block", BlockListNamespace);
    writer.WriteAttributeString(BlockListPrefix, "abbreviated-name", BlockListNamespace, abbreviated);
    if (ANamed) writer.WriteAttributeString(BlockListPrefix, "name", BlockListNamespace, name);
    writer.WriteEndElement();
  }
  writer.WriteEndElement();
  writer.Flush();
}

// A missing attribute and an empty one both give an empty string. For the exception lists that
// drops the block, since Add refuses empty text.
std::u16string AttributeText(const TdxXmlReader& AReader, std::string_view AName) {
  const std::optional<std::string> value = AReader.GetAttributeByName(AName);
  return value ? Utf8ToUtf16(*value) : std::u16string();
}

// The blocks under the root element; none when the document has another root.
// The whole document is read, so malformed XML raises wherever it is.
std::vector<TBlock> LoadBlockList(TdxStream& AStream) {
  std::vector<TBlock> blocks;
  TdxXmlReader reader(AStream);
  bool inBlockList = false;
  while (reader.Read()) {
    if (reader.NodeType() != TdxXmlNodeType::Element) continue;
    // Only the element at depth 0 sets the flag, so it holds for the whole document. Direct
    // children of the root count whatever their name is, and deeper elements are passed over.
    if (reader.Depth() == 0) inBlockList = reader.Name() == BlockListRoot;
    if (inBlockList && reader.Depth() == 1)
      blocks.emplace_back(AttributeText(reader, AbbreviatedNameAttribute), AttributeText(reader, NameAttribute));
  }
  return blocks;
}

template <class TList>
void LoadListFromFile(TList& AList, const std::filesystem::path& AFileName) {
  TdxFileStream stream(AFileName, TdxFileStream::TMode::OpenRead);
  AList.LoadFromStream(stream);
}

template <class TList>
void SaveListToFile(const TList& AList, const std::filesystem::path& AFileName) {
  TdxFileStream stream(AFileName, TdxFileStream::TMode::Create);
  AList.SaveToStream(stream);
}

// True for an empty string as well, so the callers test for emptiness or length themselves.
bool AllLetters(std::u16string_view S) { return std::all_of(S.begin(), S.end(), TdxCharacter::IsLetter); }

}  // namespace

// Exceptions

TdxSpellCheckerAutoCorrectExceptions::TdxSpellCheckerAutoCorrectExceptions(
    TdxSpellCheckerCustomAutoCorrectOptions* AOptions, TAddEvent AOnAdd)
    : OnAdd(std::move(AOnAdd)), FOptions(AOptions) {}

// The handler works on a copy and may rewrite it, so the duplicate check and the returned index
// concern the rewritten text: with the first-letter handler, adding "Etc" and then "etc." gives
// the same index twice. OnAdd runs before the lock is taken because the mutex is not recursive and
// the handler receives this list, whose methods lock it.
int32_t TdxSpellCheckerAutoCorrectExceptions::Add(const std::u16string& AException) {
  std::u16string exception = AException;
  bool allow = true;
  if (OnAdd) OnAdd(this, exception, allow);
  if (!allow || exception.empty()) return -1;
  std::lock_guard lock(FLock);
  auto found = std::find(FList.begin(), FList.end(), exception);
  if (found != FList.end()) return static_cast<int32_t>(found - FList.begin());
  FList.push_back(std::move(exception));
  return static_cast<int32_t>(FList.size()) - 1;
}

void TdxSpellCheckerAutoCorrectExceptions::Clear() {
  std::lock_guard lock(FLock);
  FList.clear();
}

// An index out of range is ignored without calling OnDelete. The handler gets a copy of the entry
// and can veto the removal; like OnAdd it runs unlocked.
void TdxSpellCheckerAutoCorrectExceptions::Delete(int32_t AIndex) {
  if (AIndex < 0 || AIndex >= Count()) return;
  bool allow = true;
  if (OnDelete) OnDelete(this, GetException(AIndex), allow);
  if (!allow) return;
  std::lock_guard lock(FLock);
  FList.erase(FList.begin() + AIndex);
}

// Find gives -1 for an absent word, which the index overload ignores. The match is exact, so "Etc"
// does not remove the stored "etc.".
void TdxSpellCheckerAutoCorrectExceptions::Delete(const std::u16string& AException) { Delete(Find(AException)); }

int32_t TdxSpellCheckerAutoCorrectExceptions::Find(const std::u16string& AException) const {
  std::lock_guard lock(FLock);
  auto found = std::find(FList.begin(), FList.end(), AException);
  return found == FList.end() ? -1 : static_cast<int32_t>(found - FList.begin());
}

int32_t TdxSpellCheckerAutoCorrectExceptions::Count() const {
  std::lock_guard lock(FLock);
  return static_cast<int32_t>(FList.size());
}

std::u16string TdxSpellCheckerAutoCorrectExceptions::GetException(int32_t AIndex) const {
  std::lock_guard lock(FLock);
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(FList.size()))
    throw EPlatformArgument(Format(u"List index out of bounds (%d)", {AIndex}));
  return FList[AIndex];
}

// Appends to whatever AList already holds, and does nothing for a null list.
void TdxSpellCheckerAutoCorrectExceptions::PopulateExceptions(std::vector<std::u16string>* AList) const {
  if (!AList) return;
  std::lock_guard lock(FLock);
  AList->insert(AList->end(), FList.begin(), FList.end());
}

void TdxSpellCheckerAutoCorrectExceptions::LoadFromFile(const std::filesystem::path& AFileName) {
  LoadListFromFile(*this, AFileName);
}

// The old entries go before the stream is read, so XML that raises leaves the list empty. Every
// block passes through Add, so a file's entries are normalised, filtered and stripped of
// duplicates just like single additions.
void TdxSpellCheckerAutoCorrectExceptions::LoadFromStream(TdxStream& AStream) {
  Clear();
  for (const TBlock& block : LoadBlockList(AStream)) Add(block.first);
}

void TdxSpellCheckerAutoCorrectExceptions::SaveToFile(const std::filesystem::path& AFileName) const {
  SaveListToFile(*this, AFileName);
}

// The entries are copied under the lock and written after it is released, so slow stream output
// does not block other users of the list.
void TdxSpellCheckerAutoCorrectExceptions::SaveToStream(TdxStream& AStream) const {
  std::vector<TBlock> blocks;
  {
    std::lock_guard lock(FLock);
    for (const std::u16string& exception : FList) blocks.emplace_back(exception, std::u16string());
  }
  SaveBlockList(AStream, blocks, false);
}

// "Etc" and "etc." both become "etc.", while "e.g." is refused: without its last full stop it is
// "e.g", which is not letters only. A lone "." leaves nothing and is refused too.
void FirstLetterExceptionAdd(std::u16string& AException, bool& AAllow) {
  std::u16string_view letters = AException;
  if (!letters.empty() && letters.back() == u'.') letters.remove_suffix(1);
  AAllow = !letters.empty() && AllLetters(letters);
  if (!AAllow) return;
  AException = TdxCharacter::LowerCase(letters, GetDefaultLanguage()) + u".";
}

// The word is lowered first, so the case it arrives in does not matter: "THE" and "the" are both
// stored as "THe". "TH" is refused, as at least three letters are needed.
void InitialCapsExceptionAdd(std::u16string& AException, bool& AAllow) {
  AException = TdxCharacter::LowerCase(AException, GetDefaultLanguage());
  AAllow = AException.size() > 2 && AllLetters(AException);
  if (!AAllow) return;
  AException = TdxCharacter::UpperCase(std::u16string_view(AException).substr(0, 2), GetDefaultLanguage()) +
               AException.substr(2);
}

// Replacement list

void TdxSpellCheckerAutoCorrectReplacementList::LoadFromFile(const std::filesystem::path& AFileName) {
  LoadListFromFile(*this, AFileName);
}

void TdxSpellCheckerAutoCorrectReplacementList::LoadFromStream(TdxStream& AStream) {
  Clear();
  AddRange(LoadBlockList(AStream));
}

void TdxSpellCheckerAutoCorrectReplacementList::SaveToFile(const std::filesystem::path& AFileName) const {
  SaveListToFile(*this, AFileName);
}

// Unlike the exceptions, each block here carries the name attribute, which holds the replacement
// and is the second half of the pair on loading.
void TdxSpellCheckerAutoCorrectReplacementList::SaveToStream(TdxStream& AStream) const {
  std::vector<TBlock> blocks;
  blocks.reserve(static_cast<size_t>(Count()));
  for (int32_t i = 0; i < Count(); ++i) blocks.emplace_back(Items(i)->Text(), Items(i)->Replacement());
  SaveBlockList(AStream, blocks, true);
}

// Auto-correct options

const TdxSpellCheckerCustomAutoCorrectOptions::TFlagInfo TdxSpellCheckerCustomAutoCorrectOptions::Flags[7] = {
    {&TdxSpellCheckerCustomAutoCorrectOptions::FActive, false, "Active"},
    {&TdxSpellCheckerCustomAutoCorrectOptions::FAutomaticallyUseSuggestions, true, "AutomaticallyUseSuggestions"},
    {&TdxSpellCheckerCustomAutoCorrectOptions::FCorrectCapsLock, true, "CorrectCapsLock"},
    {&TdxSpellCheckerCustomAutoCorrectOptions::FCorrectInitialCaps, true, "CorrectInitialCaps"},
    {&TdxSpellCheckerCustomAutoCorrectOptions::FCorrectSentenceCaps, true, "CorrectSentenceCaps"},
    {&TdxSpellCheckerCustomAutoCorrectOptions::FDisableCapsLock, false, "DisableCapsLock"},
    {&TdxSpellCheckerCustomAutoCorrectOptions::FReplaceTextAsYouType, true, "ReplaceTextAsYouType"},
};

// Both exception lists get their normalising handler here. Assigning another OnAdd to a list later
// replaces that handler and with it the normal form of new entries.
TdxSpellCheckerCustomAutoCorrectOptions::TdxSpellCheckerCustomAutoCorrectOptions(TdxCustomSpellChecker* AOwner)
    : TdxSpellCheckerCustomOptions(AOwner),
      FFirstLetterExceptions(this, [](auto*, std::u16string& AException,
                                      bool& AAllow) { FirstLetterExceptionAdd(AException, AAllow); }),
      FInitialCapsExceptions(this, [](auto*, std::u16string& AException, bool& AAllow) {
        InitialCapsExceptionAdd(AException, AAllow);
      }) {
  // Defaults and Assign both walk the Flags table through member pointers, so a new flag needs a
  // row there, and a larger array size, to be reset and copied.
  for (const TFlagInfo& flag : Flags) this->*flag.Field = flag.Default;
}

// Other flags only report a change; this one first calls DoActiveChanged and then Changed. Setting
// the current value again triggers neither.
void TdxSpellCheckerCustomAutoCorrectOptions::SetActive(bool AValue) {
  if (FActive == AValue) return;
  FActive = AValue;
  DoActiveChanged();
  Changed();
}

void TdxSpellCheckerCustomAutoCorrectOptions::Assign(const TdxSpellCheckerCustomAutoCorrectOptions& ASource) {
  for (const TFlagInfo& flag : Flags) this->*flag.Field = ASource.*flag.Field;
}

// An entry in the replacement list wins over suggestions and is looked up even for text that is
// not letters only. AReplacement is left untouched when the result is false.
bool TdxSpellCheckerAutoCorrectOptions::GetReplacement(const std::u16string& AText, std::u16string& AReplacement) {
  if (const TdxSpellCheckerReplacement* replacement = Replacements().FindReplacement(AText)) {
    AReplacement = replacement->Replacement();
    return true;
  }
  if (!AutomaticallyUseSuggestions() || AText.empty() || !AllLetters(AText) || !Owner()) return false;
  // The suggestions' dictionary lookups run under the checking lock.
  const std::unique_ptr<TdxSpellCheckerSuggestionList> suggestions = Owner()->GetSuggestions(AText);
  // With two or more suggestions there is no telling which was meant, so the word stays as typed.
  if (suggestions->Count() != 1) return false;
  AReplacement = suggestions->Items(0).Word();
  return true;
}

void TdxSpellCheckerAutoCorrectOptions::DoActiveChanged() {
  if (Owner()) Owner()->AutoCorrectManager()->DoActiveChanged();
}

// The base notification runs before the OnChanged handler.
void TdxSpellCheckerAutoCorrectOptions::DoChanged() {
  TdxSpellCheckerCustomOptions::DoChanged();
  if (OnChanged) OnChanged(this);
}

// Auto-correct rules

TdxSpellCheckerAutoCorrectCustomRule::TdxSpellCheckerAutoCorrectCustomRule(TdxSpellCheckerAutoCorrectOptions* AOptions)
    : FOptions(AOptions) {
  // During this constructor the virtual call reaches the version below, never an override. A rule
  // with delimiters of its own has to set them again in its own constructor.
  InitializeDelimiters();
}

// Digits are in the set, so IsWordDelimiter is true for them as well as for blanks and
// punctuation.
void TdxSpellCheckerAutoCorrectCustomRule::InitializeDelimiters() {
  FWordDelimiters = u"\t\r .,<>=!?:;'\"()[]{}+|-/\\+0123456789";
}
