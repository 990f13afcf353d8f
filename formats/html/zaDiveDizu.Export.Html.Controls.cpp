/*
 * Keeps a tree of HTML elements with their attributes and CSS declarations, and writes it through
 * an HTML text writer. String attributes of an element live in its state bag, and the style
 * collection edits the "style" entry of that same bag, so both views stay in step. Child
 * collections hold plain pointers and report each insertion and removal to their owner, which then
 * maintains parent links, naming containers and generated identifiers. Rendering runs from
 * RenderControl down through Render and RenderChildren; an element queues its attributes on the
 * writer before its tag is opened.
 */
#include "formats/html/zaDiveDizu.Export.Html.h"

#include "platform/Platform.RegularExpression.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Linear search that compares only the first member of each pair. The lists are vectors because
// the order of entries decides the order of the output.
template <class TList, class TKey, class TSame>
auto FindEntry(TList& AList, const TKey& AKey, TSame ASame) {
  return std::find_if(AList.begin(), AList.end(), [&](const auto& AEntry) { return ASame(AEntry.first, AKey); });
}

bool SameKey(std::u16string_view A, std::u16string_view B) { return AsciiSameText(A, B); }

// Replacing a value leaves the entry at its old position, while a new key goes to the end. Keys
// are compared exactly here, unlike in the state bag, which uses SameKey.
template <class TList, class TKey, class TValue>
void SetEntry(TList& AList, const TKey& AKey, TValue AValue) {
  const auto found = FindEntry(AList, AKey, std::equal_to<>());
  if (found != AList.end())
    found->second = std::move(AValue);
  else
    AList.emplace_back(TKey(AKey), std::move(AValue));
}

template <class TList, class TKey>
bool EraseEntry(TList& AList, const TKey& AKey) {
  const auto found = FindEntry(AList, AKey, std::equal_to<>());
  if (found == AList.end()) return false;
  AList.erase(found);
  return true;
}

}  // namespace

// --- TdxStateBag -------------------------------------------------------------

const TdxStateBag::TValue& TdxStateBag::GetItem(std::u16string_view AKey) const {
  // A missing key yields a reference to this shared empty value, so the caller cannot tell it from
  // an entry stored as std::monostate.
  static const TValue empty;
  const auto found = FindEntry(FItems, AKey, SameKey);
  return found == FItems.end() ? empty : found->second;
}

// The old entry is removed first, so a changed item moves to the end of the bag. Setting
// std::monostate amounts to removal; Store is the way to keep a key without a value.
void TdxStateBag::SetItem(std::u16string_view AKey, TValue AValue) {
  Remove(AKey);
  if (!std::holds_alternative<std::monostate>(AValue)) FItems.emplace_back(std::u16string(AKey), std::move(AValue));
}

// Unlike SetItem, this keeps an entry whose value is std::monostate, so the key still counts and
// is still listed. TdxWebAttributeCollection::Add relies on it for attributes that are null.
void TdxStateBag::Store(std::u16string_view AKey, TValue AValue) {
  Remove(AKey);
  FItems.emplace_back(std::u16string(AKey), std::move(AValue));
}

// Erasing one match is enough, because SetItem and Store both call this before they append. An
// unknown key is ignored.
void TdxStateBag::Remove(std::u16string_view AKey) {
  const auto found = FindEntry(FItems, AKey, SameKey);
  if (found != FItems.end()) FItems.erase(found);
}

// --- TdxCssStyleCollection ---------------------------------------------------

std::vector<std::pair<std::u16string, std::u16string>> TdxCssStyleCollection::ParseStyleText(std::u16string_view AText) {
  // A style text is declarations separated by ';' and blanks, then only separators
  // to the end of a line. The declarations are read one at a time (a repeated group
  // would keep only its last capture), and the separators and the name are matched
  // possessively: the one-pattern form backtracks without end on long texts
  // without a colon.
  static const TdxRegularExpression declaration(
      u"\\G[\\s;]*+(?<stylename>[^:\\s](?:[^:\\s]|\\s++(?=[^:\\s]))*+)\\s*+:\\s*+(?<styleval>[^;]*)",
      TdxRegularExpression::MultiLine | TdxRegularExpression::ExplicitCapture);
  static const TdxRegularExpression rest(u"\\G[\\s;]*$", TdxRegularExpression::MultiLine);
  std::vector<std::pair<std::u16string, std::u16string>> result;
  // Maps each name to its position in the result, so a repeated name overwrites the earlier value
  // in place: "a:1;b:2;a:3" gives a=3, b=2.
  std::unordered_map<std::u16string, size_t> index;
  size_t position = 0;
  for (;;) {
    // A declaration ends at the first ';' after its colon; matching only that piece
    // keeps each step (and its check of the text) as long as the declaration.
    const size_t colon = AText.find(u':', position);
    if (colon == std::u16string_view::npos) break;
    // Without a ';' the search returns npos, the largest size_t, and the minimum becomes the end
    // of the text. In "color:red; width:10px" the first piece is [0, 9) and the second, ";
    // width:10px", is [9, 21).
    const size_t end = std::min(AText.find(u';', colon), AText.size());
    const auto match = declaration.Match(AText.substr(position, end - position));
    if (!match) break;
    std::u16string name = match->Group(u"stylename");
    const auto [found, added] = index.emplace(name, result.size());
    if (added)
      result.emplace_back(std::move(name), match->Group(u"styleval"));
    else
      result[found->second].second = match->Group(u"styleval");
    // The match ran on the piece alone, so its end is relative to the old position. The ';' that
    // ended the declaration is left for the next round, whose pattern skips leading separators.
    position += match->End();
  }
  // Parsing is all or nothing: if something other than separators follows the last declaration, as
  // in "color:red;junk", the declarations already read are discarded too.
  if (!rest.Match(AText, position)) result.clear();
  return result;
}

// The text has one home: the "style" entry of the state bag if there is a bag, otherwise FStyle. A
// bag entry that is not a string reads as empty text.
std::u16string TdxCssStyleCollection::StoredText() const {
  if (!FState) return FStyle;
  const auto* text = std::get_if<std::u16string>(&FState->GetItem(u"style"));
  return text ? *text : std::u16string();
}

// Parsing waits until the tables are needed. Each method that edits them has to call this first,
// since a later parse would overwrite FStyleTable. Parsed declarations land in the table by name;
// FHtmlStyleTable receives only values added by key.
void TdxCssStyleCollection::EnsureParsed() {
  if (FParsed) return;
  FParsed = true;
  FStyleTable = ParseStyleText(StoredText());
}

// Must follow each edit of the tables. With a state bag the text is rebuilt at once, because other
// readers look at the bag directly; without one, emptying FStyle makes GetValue rebuild it on
// demand. When the last declaration goes, the bag keeps an entry with empty text.
void TdxCssStyleCollection::Changed() {
  FStyle.clear();
  if (FState) FState->SetItem(u"style", BuildString());
}

void TdxCssStyleCollection::Add(std::u16string_view AName, std::u16string_view AValue) {
  if (AName.empty()) throw EArgumentNilException(u"key");
  EnsureParsed();
  SetEntry(FStyleTable, std::u16string(AName), std::u16string(AValue));
  // A property must not stand in both tables, or it would be written twice. A name that has a
  // known key therefore pushes out the value set earlier by that key, and the overload below does
  // the same in the other direction.
  const TdxHtmlTextWriterStyle key = TdxCssTextWriter::GetStyleKey(AName);
  if (key != TdxHtmlTextWriterStyle::Invalid) EraseEntry(FHtmlStyleTable, key);
  Changed();
}

void TdxCssStyleCollection::Add(TdxHtmlTextWriterStyle AKey, std::u16string_view AValue) {
  EnsureParsed();
  SetEntry(FHtmlStyleTable, AKey, std::u16string(AValue));
  EraseEntry(FStyleTable, std::u16string(TdxCssTextWriter::GetStyleName(AKey)));
  Changed();
}

void TdxCssStyleCollection::Remove(std::u16string_view AName) {
  EnsureParsed();
  // The stored text is rewritten only if an entry was really erased, so removing an absent name
  // leaves the original text as it was typed.
  if (EraseEntry(FStyleTable, std::u16string(AName))) Changed();
}

void TdxCssStyleCollection::Remove(TdxHtmlTextWriterStyle AKey) {
  EnsureParsed();
  if (EraseEntry(FHtmlStyleTable, AKey)) Changed();
}

std::u16string TdxCssStyleCollection::GetItem(std::u16string_view AName) {
  EnsureParsed();
  const auto found = FindEntry(FStyleTable, AName, std::equal_to<>());
  if (found != FStyleTable.end()) return found->second;
  // The table by name comes first; after that the name is translated to its key, so a value set as
  // TdxHtmlTextWriterStyle can also be read by its name.
  return GetItem(TdxCssTextWriter::GetStyleKey(AName));
}

// Reads only values that were added by key. No parse is needed, because parsing does not touch
// this table. An absent key gives an empty string.
std::u16string TdxCssStyleCollection::GetItem(TdxHtmlTextWriterStyle AKey) {
  const auto found = FindEntry(FHtmlStyleTable, AKey, std::equal_to<>());
  return found == FHtmlStyleTable.end() ? std::u16string() : found->second;
}

// Named declarations come first, then those set by key, in the same order in which both Render
// methods write them.
std::vector<std::u16string> TdxCssStyleCollection::GetKeys() {
  EnsureParsed();
  std::vector<std::u16string> result;
  for (const auto& [name, value] : FStyleTable) result.push_back(name);
  for (const auto& [key, value] : FHtmlStyleTable) result.emplace_back(TdxCssTextWriter::GetStyleName(key));
  return result;
}

size_t TdxCssStyleCollection::GetCount() {
  EnsureParsed();
  return FStyleTable.size() + FHtmlStyleTable.size();
}

std::u16string TdxCssStyleCollection::GetValue() {
  std::u16string text = StoredText();
  // Without a state bag the text is empty after each edit, so it is built from the tables here and
  // cached in FStyle until the next change.
  if (text.empty()) text = BuildString();
  if (!FState) FStyle = text;
  return text;
}

// Stores the text unparsed and drops both tables. Clearing FParsed makes the next access read the
// new text, so a caller that only sets and reads the whole text pays for no parsing.
void TdxCssStyleCollection::SetValue(std::u16string_view AText) {
  if (FState)
    FState->SetItem(u"style", std::u16string(AText));
  else
    FStyle = AText;
  FStyleTable.clear();
  FHtmlStyleTable.clear();
  FParsed = false;
}

void TdxCssStyleCollection::Clear() {
  FStyleTable.clear();
  FHtmlStyleTable.clear();
  // Empty tables already are the parsed form of an empty style, so nothing is left to read. The
  // bag entry is removed altogether here, whereas Changed would leave an empty one.
  FParsed = true;
  FStyle.clear();
  if (FState) FState->Remove(u"style");
}

void TdxCssStyleCollection::Render(TdxCssTextWriter& AWriter) {
  EnsureParsed();
  for (const auto& [name, value] : FStyleTable) AWriter.WriteAttribute(name, value);
  for (const auto& [key, value] : FHtmlStyleTable) AWriter.WriteAttribute(key, value);
}

// Queues the declarations as style attributes for the tag the writer opens next, whereas the
// overload above writes them out as CSS text.
void TdxCssStyleCollection::Render(TdxHtmlTextWriter& AWriter) {
  EnsureParsed();
  for (const auto& [name, value] : FStyleTable) AWriter.AddStyleAttribute(name, value);
  for (const auto& [key, value] : FHtmlStyleTable) AWriter.AddStyleAttribute(key, value);
}

std::u16string TdxCssStyleCollection::BuildString() {
  // GetCount parses if that is still due. When Changed calls, the tables are already parsed, so
  // the stale stored text is not read back over the edit.
  if (GetCount() == 0) return {};
  TdxStringTextWriter text;
  TdxCssTextWriter writer(text);
  Render(writer);
  return text.Text();
}

// --- TdxWebControlCollection -------------------------------------------------

void TdxWebControlCollection::Add(TdxWebControlBase& AChild) { AddAt(-1, AChild); }

void TdxWebControlCollection::AddAt(int32_t AIndex, TdxWebControlBase& AChild) {
  // The child leaves its former parent before the index is checked, because that parent may be
  // this very owner and the list then shrinks. Moving the first of three children to index 3 finds
  // two left, so 3 is past the end and the child is appended.
  if (AChild.FParent) AChild.FParent->GetControls().Remove(AChild);
  const size_t index = AIndex < 0 || static_cast<size_t>(AIndex) > FItems.size() ? FItems.size() : AIndex;
  FItems.insert(FItems.begin() + static_cast<ptrdiff_t>(index), &AChild);
  FOwner.AddedControl(AChild);
}

// Each child goes through RemoveAt so that the owner resets its links. Working from the end avoids
// shifting the remaining pointers.
void TdxWebControlCollection::Clear() {
  while (!FItems.empty()) RemoveAt(static_cast<int32_t>(FItems.size()) - 1);
}

int32_t TdxWebControlCollection::IndexOf(const TdxWebControlBase& AChild) const {
  const auto found = std::find(FItems.begin(), FItems.end(), &AChild);
  return found == FItems.end() ? -1 : static_cast<int32_t>(found - FItems.begin());
}

void TdxWebControlCollection::Remove(TdxWebControlBase& AChild) {
  const int32_t index = IndexOf(AChild);
  if (index >= 0) RemoveAt(index);
}

void TdxWebControlCollection::RemoveAt(int32_t AIndex) {
  // A negative index turns into a huge size_t, so at() throws for it as for one past the end,
  // before the list is touched. The child is fetched first because the owner is told about it
  // after its pointer has left the list.
  TdxWebControlBase& child = *FItems.at(static_cast<size_t>(AIndex));
  FItems.erase(FItems.begin() + AIndex);
  FOwner.RemovedControl(child);
}

void TdxWebEmptyControlCollection::Add(TdxWebControlBase&) { throw ENotSupportedException(u"Add"); }
void TdxWebEmptyControlCollection::AddAt(int32_t, TdxWebControlBase&) { throw ENotSupportedException(u"AddAt"); }

// --- TdxWebControlBase -------------------------------------------------------

TdxWebControlBase::~TdxWebControlBase() {
  if (FParent) FParent->GetControls().Remove(*this);
  if (FControls) FControls->Clear();
}

std::unique_ptr<TdxWebControlCollection> TdxWebControlBase::CreateControlCollection() {
  return std::make_unique<TdxWebControlCollection>(*this);
}

// The collection is created on first use, through a virtual call that lets a derived control
// choose one that refuses children. Code that merely reads tests FControls instead, to avoid
// creating a collection for each leaf.
TdxWebControlCollection& TdxWebControlBase::GetControls() {
  if (!FControls) FControls = CreateControlCollection();
  return *FControls;
}

// A generated name such as "_ctl3" is held in FId but not reported here, which is why
// AddAttributesToRender writes no id attribute for it.
std::u16string TdxWebControlBase::GetID() const {
  return (FFlags & (IdSetFlag | 0x800)) ? FId : std::u16string();
}

void TdxWebControlBase::SetID(std::u16string_view AValue) {
  FId = AValue;
  ClearCachedUniqueIDs();
  // Dropping GeneratedIdFlag makes the identifier permanent: RemovedControl erases generated names
  // but leaves an assigned one with the control.
  FFlags = (FFlags | IdSetFlag) & ~GeneratedIdFlag;
  // The container's name table is dropped for a first identifier as well: it
  // would not know the new one.
  if (TdxWebControlBase* container = GetNamingContainer()) container->DropNamedControls();
}

// Unique names of descendants contain the names above them, so a change at one control invalidates
// its whole subtree.
void TdxWebControlBase::ClearCachedUniqueIDs() {
  FCachedUniqueID.reset();
  FUniqueIDPrefix.reset();
  if (FControls)
    for (TdxWebControlBase* child : FControls->FItems) child->ClearCachedUniqueIDs();
}

// Finds the nearest ancestor that is a naming container and caches it, also in the ancestors the
// search passes through. The result is null as long as no such ancestor exists, and the next call
// then searches again.
TdxWebControlBase* TdxWebControlBase::GetNamingContainer() {
  if (!FNamingContainer && FParent)
    FNamingContainer = FParent->IsNamingContainer() ? FParent : FParent->GetNamingContainer();
  return FNamingContainer;
}

// Needs a naming container; both callers check for one first. The number comes from the
// container's counter, which is not reduced when a control leaves: at 3 it yields "_ctl3", and the
// next control gets "_ctl4".
void TdxWebControlBase::GenerateAutomaticID() {
  TdxWebControlBase* container = GetNamingContainer();
  FFlags |= GeneratedIdFlag;
  FId = u"_ctl" + IntToStr(container->FNamedControlsID++);
  container->DropNamedControls();
}

std::u16string TdxWebControlBase::GetUniqueIDPrefix() {
  if (!FUniqueIDPrefix) {
    const std::u16string id = GetUniqueID();
    // A container without a name contributes nothing, not even the colon, so names directly below
    // it start without a prefix.
    FUniqueIDPrefix = id.empty() ? std::u16string() : id + u':';
  }
  return *FUniqueIDPrefix;
}

std::u16string TdxWebControlBase::GetUniqueID() {
  if (FCachedUniqueID) return *FCachedUniqueID;
  TdxWebControlBase* container = GetNamingContainer();
  // Not cached, because a control without a container may still be put into one. Inside a
  // container named "grid", a control "_ctl2" becomes "grid:_ctl2", and GetClientID turns that
  // into "grid__ctl2".
  if (!container) return FId;
  if (FId.empty() && !(FFlags & NoAutomaticIdFlag)) GenerateAutomaticID();
  FCachedUniqueID = container->GetUniqueIDPrefix() + FId;
  return *FCachedUniqueID;
}

std::u16string TdxWebControlBase::GetClientID() {
  std::u16string result = GetUniqueID();
  std::replace(result.begin(), result.end(), u':', u'_');
  return result;
}

// Called by the collection once the child is in its list. The parent link has to be set before a
// name is generated, and the container has to be known, since it supplies the number.
void TdxWebControlBase::AddedControl(TdxWebControlBase& AChild) {
  AChild.FParent = this;
  TdxWebControlBase* container = IsNamingContainer() ? this : GetNamingContainer();
  if (AChild.FNamingContainer != container) {
    AChild.FNamingContainer = container;
    AChild.ClearCachedUniqueIDs();
  }
  if (!container) return;
  // A child without a name of its own may still bring named descendants, so the table is dropped
  // for it too. In the other branch GenerateAutomaticID drops it.
  if (!AChild.FId.empty() || (AChild.FFlags & NoAutomaticIdFlag))
    container->DropNamedControls();
  else
    AChild.GenerateAutomaticID();
}

void TdxWebControlBase::RemovedControl(TdxWebControlBase& AChild) {
  // This uses the child's old container and name, so it has to run before both are cleared below.
  // A generated name is erased because it belongs to the old container's numbering; the next
  // parent assigns a new one.
  if (AChild.FNamingContainer && !AChild.FId.empty()) AChild.FNamingContainer->DropNamedControls();
  if (AChild.FFlags & GeneratedIdFlag) {
    AChild.FId.clear();
    AChild.FFlags &= ~GeneratedIdFlag;
  }
  AChild.FParent = nullptr;
  AChild.FNamingContainer = nullptr;
  AChild.FFlags &= ~0x800u;
  AChild.ClearCachedUniqueIDs();
}

// Collects the names below this container by walking down from AControl. A nested naming container
// is listed itself, but its contents are not, as they form a name space of their own.
void TdxWebControlBase::FillNamedControls(TdxWebControlBase& AControl) {
  if (!AControl.FControls) return;
  for (TdxWebControlBase* child : AControl.FControls->FItems) {
    if (!child->FId.empty()) {
      if (FindEntry(*FNamedControls, child->FId, std::equal_to<>()) != FNamedControls->end()) {
        // The half-filled table must go before the exception leaves, or the next search would take
        // it for a complete one.
        FNamedControls.reset();
        throw EPlatformInvalidOperation(u"Duplicate id used");
      }
      FNamedControls->emplace_back(child->FId, child);
    }
    if (!child->IsNamingContainer()) FillNamedControls(*child);
  }
}

// Resolves a path one container at a time: "grid$cell" looks up "grid" here and passes "cell" to
// the control found. The table is built on the first search and kept until DropNamedControls. An
// unknown first part gives a null pointer.
TdxWebControlBase* TdxWebControlBase::FindInNamingContainer(std::u16string_view AId) {
  if (!FNamedControls) {
    FNamedControls = std::make_unique<std::vector<std::pair<std::u16string, TdxWebControlBase*>>>();
    FillNamedControls(*this);
  }
  const size_t separator = AId.find_first_of(u"$:");
  const std::u16string_view head = AId.substr(0, separator);
  const auto found = FindEntry(*FNamedControls, head, std::equal_to<>());
  if (found == FNamedControls->end()) return nullptr;
  if (separator == std::u16string_view::npos) return found->second;
  return found->second->FindControl(AId.substr(separator + 1));
}

TdxWebControlBase* TdxWebControlBase::FindControl(std::u16string_view AId) {
  if (IsNamingContainer()) return FindInNamingContainer(AId);
  TdxWebControlBase* container = GetNamingContainer();
  return container ? container->FindControl(AId) : nullptr;
}

bool TdxWebControlBase::GetVisible() const {
  if (FFlags & InvisibleFlag) return false;
  return !FParent || FParent->GetVisible();
}

bool TdxWebControlBase::IsLiteralContent() const {
  return FControls && FControls->GetCount() == 1 && FControls->GetItem(0).IsLiteral();
}

bool TdxWebControlBase::IsDescendentOf(const TdxWebControlBase& AAncestor) const {
  for (const TdxWebControlBase* control = FParent; control; control = control->FParent)
    if (control == &AAncestor) return true;
  return false;
}

// Tests the control's own flags only. Ancestors need no check, because an invisible one is not
// rendered and so does not reach its children.
void TdxWebControlBase::RenderControl(TdxHtmlTextWriter& AWriter) {
  if (FFlags & (InvisibleFlag | NotVisibleOnPageFlag)) return;
  Render(AWriter);
}

void TdxWebControlBase::RenderChildren(TdxHtmlTextWriter& AWriter) {
  if (!FControls) return;
  for (TdxWebControlBase* child : FControls->FItems) child->RenderControl(AWriter);
}

// --- TdxWebAttributeCollection -----------------------------------------------

std::vector<std::u16string> TdxWebAttributeCollection::GetKeys() const {
  std::vector<std::u16string> result;
  for (const auto& [key, value] : FBag.Items()) result.push_back(key);
  return result;
}

// The result is null for a missing key as well as for a value that is not a string. "style" is
// answered by the style collection, whose text may have to be built first.
TdxNullableString TdxWebAttributeCollection::GetItem(std::u16string_view AKey) {
  if (AsciiSameText(AKey, u"style")) return GetCssStyle().GetValue();
  const auto* text = std::get_if<std::u16string>(&FBag.GetItem(AKey));
  return text ? TdxNullableString(*text) : std::nullopt;
}

void TdxWebAttributeCollection::Add(std::u16string_view AKey, TdxNullableString AValue) {
  if (AsciiSameText(AKey, u"style")) {
    GetCssStyle().SetValue(AValue.value_or(std::u16string()));
    return;
  }
  // Store rather than SetItem, because SetItem would drop a null value together with its key.
  if (AValue)
    FBag.Store(AKey, std::move(*AValue));
  else
    FBag.Store(AKey, std::monostate());
}

void TdxWebAttributeCollection::Remove(std::u16string_view AKey) {
  if (AsciiSameText(AKey, u"style"))
    GetCssStyle().Clear();
  else
    FBag.Remove(AKey);
}

void TdxWebAttributeCollection::Clear() {
  FBag.Clear();
  // Emptying the bag alone would leave the parsed declarations in the style collection, and its
  // next edit would write them back.
  if (FStyle) FStyle->Clear();
}

TdxCssStyleCollection& TdxWebAttributeCollection::GetCssStyle() {
  // The style collection gets this collection's own bag, so an edited declaration shows up at once
  // in the "style" entry that Render and GetKeys see.
  if (!FStyle) FStyle = std::make_unique<TdxCssStyleCollection>(&FBag);
  return *FStyle;
}

// Each key is looked up in the other bag, so the order of the entries plays no part.
bool TdxWebAttributeCollection::Equals(TdxWebAttributeCollection& AOther) {
  if (GetCount() != AOther.GetCount()) return false;
  for (const auto& [key, value] : FBag.Items())
    if (AOther.FBag.GetItem(key) != value) return false;
  return true;
}

void TdxWebAttributeCollection::Render(TdxHtmlTextWriter& AWriter) {
  for (const auto& [key, value] : FBag.Items())
    if (const auto* text = std::get_if<std::u16string>(&value)) AWriter.WriteAttribute(key, *text, true);
}

void TdxWebAttributeCollection::AddAttributes(TdxHtmlTextWriter& AWriter) {
  for (const auto& [key, value] : FBag.Items())
    if (const auto* text = std::get_if<std::u16string>(&value)) AWriter.AddAttribute(key, *text, true);
}

// --- TdxHtmlControl and its kinds --------------------------------------------

TdxWebAttributeCollection& TdxHtmlControl::GetAttributes() {
  if (!FAttributes) FAttributes = std::make_unique<TdxWebAttributeCollection>(GetViewState());
  return *FAttributes;
}

TdxWebStyle& TdxHtmlControl::GetControlStyle() {
  if (!FControlStyle) FControlStyle = std::make_unique<TdxWebStyle>(&GetViewState());
  return *FControlStyle;
}

std::u16string TdxHtmlControl::GetTagName() const {
  return FTagKey == TdxHtmlTextWriterTag::Unknown ? u"unknown" : std::u16string(TdxHtmlTextWriter::GetTagName(FTagKey));
}

std::unique_ptr<TdxWebControlCollection> TdxHtmlControl::CreateControlCollection() {
  return std::make_unique<TdxWebEmptyControlCollection>(*this);
}

// Has to run before the tag is opened. The bag also holds "style" and values that are not strings:
// the first is skipped because its declarations are queued one by one at the end, the others
// because they are no attribute text.
void TdxHtmlControl::AddAttributesToRender(TdxHtmlTextWriter& AWriter) {
  if (!GetID().empty()) AWriter.AddAttribute(TdxHtmlTextWriterAttribute::Id, GetClientID());
  // CSS ignores width and height on inline elements such as span and a, so these become
  // inline-block as soon as a border or a size is set.
  if ((FTagKey == TdxHtmlTextWriterTag::Span || FTagKey == TdxHtmlTextWriterTag::A) && FControlStyle) {
    const TdxWebStyle& style = *FControlStyle;
    if (style.BorderStyle() != TdxWebBorderStyle::NotSet || !style.BorderWidth().IsEmpty() ||
        !style.Height().IsEmpty() || !style.Width().IsEmpty())
      AWriter.AddStyleAttribute(TdxHtmlTextWriterStyle::Display, u"inline-block");
  }
  if (FControlStyle && !FControlStyle->GetIsEmpty()) FControlStyle->AddAttributesToRender(AWriter);
  for (const auto& [key, value] : GetViewState().Items()) {
    if (AsciiSameText(key, u"style")) continue;
    if (const auto* text = std::get_if<std::u16string>(&value)) AWriter.AddAttribute(key, *text);
  }
  if (FAttributes) {
    TdxCssStyleCollection& style = GetStyle();
    for (const std::u16string& name : style.GetKeys()) AWriter.AddStyleAttribute(name, style.GetItem(name));
  }
}

void TdxHtmlControl::RenderBeginTag(TdxHtmlTextWriter& AWriter) {
  AddAttributesToRender(AWriter);
  AWriter.RenderBeginTag(FTagKey);
}

TdxHtmlLiteralControl::TdxHtmlLiteralControl(std::u16string AText) : FText(std::move(AText)) {
  // Literals take no number from the container's counter, so adding one does not shift the
  // generated names of its siblings.
  SetFlag(NoAutomaticIdFlag, true);
}

std::unique_ptr<TdxWebControlCollection> TdxHtmlLiteralControl::CreateControlCollection() {
  return std::make_unique<TdxWebEmptyControlCollection>(*this);
}

std::unique_ptr<TdxWebControlCollection> TdxHtmlContainerControl::CreateControlCollection() {
  return std::make_unique<TdxWebControlCollection>(*this);
}

std::u16string TdxHtmlContainerControl::GetInnerHtml() {
  // The cast rests on IsLiteralContent, which demands exactly one child and asks it whether it is
  // a literal. No children give empty text; any other content throws.
  if (IsLiteralContent()) return static_cast<TdxHtmlLiteralControl&>(GetControls().GetItem(0)).GetText();
  if (!HasControls()) return {};
  throw EPlatformInvalidOperation(u"Inner_Content_not_literal");
}

void TdxHtmlContainerControl::SetInnerHtml(std::u16string AHtml) {
  // The old children are detached before FLiteralControl is replaced. The collection stores only a
  // pointer, so the new literal has to be kept alive by this member.
  GetControls().Clear();
  FLiteralControl = std::make_unique<TdxHtmlLiteralControl>(std::move(AHtml));
  GetControls().Add(*FLiteralControl);
}

void TdxHtmlContainerControl::Render(TdxHtmlTextWriter& AWriter) {
  RenderBeginTag(AWriter);
  RenderChildren(AWriter);
  RenderEndTag(AWriter);
}
