#include "model/zaDiveDizu.DocumentModel.Styles.Core.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "platform/Platform.Crypto.h"

#include <algorithm>
#include <utility>

TdxStyleId NewStyleId() {
  const TdxBytes bytes = RandomBytes(16);
  TdxStyleId result{};
  std::copy_n(bytes.begin(), result.size(), result.begin());
  result[6] = static_cast<uint8_t>((result[6] & 0x0F) | 0x40);
  result[8] = static_cast<uint8_t>((result[8] & 0x3F) | 0x80);
  return result;
}

namespace {

char16_t AsciiLower(char16_t AChar) { return AChar >= u'A' && AChar <= u'Z' ? AChar + (u'a' - u'A') : AChar; }

// Two names that differ only in the case of ASCII letters fold to one key.
TdxString FoldedName(const TdxString& AName) {
  TdxString result = AName;
  std::transform(result.begin(), result.end(), result.begin(), AsciiLower);
  return result;
}

}  // namespace

// TdxStyleBase

TdxStyleBase::TdxStyleBase(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName,
                           TdxStyleBase* AParentStyle)
    : TdxCustomStyleObject(ADocumentModel), FId(NewStyleId()),
      FBatchUpdateHelper(std::make_unique<TdxBatchUpdateHelper>(this)), FParentStyle(AParentStyle) {
  SetStyleNameCore(AStyleName);
}

void TdxStyleBase::SetStyleName(const TdxString& AValue) {
  if (AValue == FStyleName) return;
  auto item = std::make_unique<TdxChangeStyleNameHistoryItem>(*this, AValue, FStyleName);
  AddToHistoryAndExecute(std::move(item));
}

void TdxStyleBase::SetStyleNameCore(const TdxString& AValue) {
  const TdxString oldName = std::exchange(FStyleName, AValue);
  FLocalizedStyleName = AValue;
  if (FOwner) FOwner->OnStyleRenamed(*this, oldName);
}

bool TdxStyleBase::IsParentValid(const TdxStyleBase* AParent) const {
  for (const TdxStyleBase* style = AParent; style; style = style->FParentStyle)
    if (style == this) return false;
  return true;
}

bool TdxStyleBase::IsDocumentInSetContentMode() const {
  const TdxCustomDocumentModelDeferredChanges* changes = DocumentModel()->DeferredChanges();
  return changes && changes->IsSetContentMode();
}

void TdxStyleBase::SetParentStyle(TdxStyleBase* AValue) {
  if (AValue == FParentStyle) return;
  if (IsParentValid(AValue)) {
    auto item = std::make_unique<TdxChangeParentStyleHistoryItem<TdxStyleBase>>(*this, AValue, FParentStyle);
    AddToHistoryAndExecute(std::move(item));
    return;
  }
  if (IsDocumentInSetContentMode()) return;
  TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionInvalidParentStyle));
}

void TdxStyleBase::SetParentStyleCore(TdxStyleBase* ANewStyle) {
  if (GetIsUpdateLocked()) {
    FParentStyle = ANewStyle;
    return;
  }
  TdxCustomDocumentModel& model = *DocumentModel();
  InUpdate(model, [&] {
    FParentStyle = ANewStyle;
    NotifyStyleChangedCore();
  });
}

void TdxStyleBase::OnParentDeleting() {
  BeginUpdate();
  TryFinally(
      [this] {
        MergePropertiesWithParent();
        SetParentStyle(FParentStyle ? FParentStyle->FParentStyle : nullptr);
      },
      [this] { EndUpdate(); });
}

void TdxStyleBase::NotifyStyleChanged() {
  if (!GetIsUpdateLocked()) NotifyStyleChangedCore();
}

void TdxStyleBase::NotifyStyleChangedCore() {
  DocumentModel()->ResetDocumentFormattingCaches(TdxResetFormattingCacheType::All);
  TdxCustomPieceTable* pieceTable = GetPieceTable();
  pieceTable->ApplyChangesCore(CalculateChangeActions(), 0, pieceTable->Runs()->GetCount() - 1);
}

void TdxStyleBase::NotifyAndEndDocumentUpdate() {
  TdxCustomDocumentModel& model = *DocumentModel();
  TryFinally([this] { NotifyStyleChangedCore(); }, [&model] { model.EndUpdate(); });
}

// TdxStyleCollectionBase

void TdxStyleCollectionBase::Initialize() {
  if (auto item = CreateDefaultItem()) AppendDefaultItem(std::move(item));
}

void TdxStyleCollectionBase::AppendDefaultItem(std::unique_ptr<TdxStyleBase> AItem) {
  FHasDefaultItem = true;
  AppendItem(std::move(AItem));
}

void TdxStyleCollectionBase::AppendItem(std::unique_ptr<TdxStyleBase> AItem) {
  const int32_t index = Count();
  FIndexes.emplace(AItem.get(), index);
  IndexName(AItem->StyleName(), index);
  AItem->FOwner = this;
  FItems.push_back(std::move(AItem));
}

std::unordered_map<TdxString, std::vector<int32_t>>& TdxStyleCollectionBase::NameIndexes(bool AIgnoreCase) {
  return AIgnoreCase ? FFoldedNameIndexes : FNameIndexes;
}

void TdxStyleCollectionBase::IndexName(const TdxString& AName, int32_t AIndex) {
  for (bool ignoreCase : {false, true}) {
    std::vector<int32_t>& indexes = NameIndexes(ignoreCase)[ignoreCase ? FoldedName(AName) : AName];
    indexes.insert(std::lower_bound(indexes.begin(), indexes.end(), AIndex), AIndex);
  }
}

void TdxStyleCollectionBase::UnindexName(const TdxString& AName, int32_t AIndex) {
  for (bool ignoreCase : {false, true}) {
    auto& names = NameIndexes(ignoreCase);
    const auto found = names.find(ignoreCase ? FoldedName(AName) : AName);
    std::erase(found->second, AIndex);
    if (found->second.empty()) names.erase(found);
  }
}

void TdxStyleCollectionBase::OnStyleRenamed(const TdxStyleBase& AStyle, const TdxString& AOldName) {
  const int32_t index = IndexOf(&AStyle);
  UnindexName(AOldName, index);
  IndexName(AStyle.StyleName(), index);
}

TdxStyleBase* TdxStyleCollectionBase::GetItem(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
  return FItems[AIndex].get();
}

int32_t TdxStyleCollectionBase::IndexOf(const TdxStyleBase* AItem) const {
  const auto found = FIndexes.find(AItem);
  return found == FIndexes.end() ? -1 : found->second;
}

int32_t TdxStyleCollectionBase::GetStyleIndexByName(const TdxString& AStyleName, bool AIgnoreCase) const {
  const auto& names = AIgnoreCase ? FFoldedNameIndexes : FNameIndexes;
  const auto found = names.find(AIgnoreCase ? FoldedName(AStyleName) : AStyleName);
  return found == names.end() ? -1 : found->second.front();
}

TdxStyleBase* TdxStyleCollectionBase::GetStyleByName(const TdxString& AStyleName) const {
  const int32_t index = GetStyleIndexByName(AStyleName);
  return index < 0 ? nullptr : GetItem(index);
}

int32_t TdxStyleCollectionBase::GetStyleIndexById(const TdxStyleId& AId) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (FItems[i]->Id() == AId) return i;
  return -1;
}

TdxStyleBase* TdxStyleCollectionBase::GetStyleById(const TdxStyleId& AId) const {
  const int32_t index = GetStyleIndexById(AId);
  return index < 0 ? nullptr : GetItem(index);
}

namespace {

template <class TNewStyles>
auto FindNewStyle(TNewStyles& ANewStyles, const TdxStyleBase* AStyle) {
  return std::find_if(ANewStyles.begin(), ANewStyles.end(), [AStyle](const auto& ANew) { return ANew.get() == AStyle; });
}

}  // namespace

std::vector<TdxStyleBase*> TdxStyleCollectionBase::StylesToAdd(TdxStyleBase& AItem,
                                                               const TdxNewStyles& ANewStyles) const {
  std::vector<TdxStyleBase*> result{&AItem};
  while (MustAddParent(*result.back())) result.push_back(result.back()->Parent());
  for (TdxStyleBase* style : result)
    if (IndexOf(style) < 0 && FindNewStyle(ANewStyles, style) == ANewStyles.end())
      TzaDiveDizuExceptions::ThrowArgumentException(u"item", style->StyleName());
  return result;
}

int32_t TdxStyleCollectionBase::Add(TdxStyleBase& AItem, TdxNewStyles& ANewStyles) {
  const std::vector<TdxStyleBase*> styles = StylesToAdd(AItem, ANewStyles);
  TdxHistoryTransaction transaction(DocumentModel()->History());
  for (auto style = styles.rbegin(); style != styles.rend(); ++style) AddOne(**style, ANewStyles);
  return IndexOf(&AItem);
}

int32_t TdxStyleCollectionBase::Add(TdxStyleBase& AItem) {
  TdxNewStyles none;
  return Add(AItem, none);
}

int32_t TdxStyleCollectionBase::Add(std::unique_ptr<TdxStyleBase> AItem) {
  TdxStyleBase& item = *AItem;
  TdxNewStyles newStyles;
  newStyles.push_back(std::move(AItem));
  return Add(item, newStyles);
}

void TdxStyleCollectionBase::AddOne(TdxStyleBase& AItem, TdxNewStyles& ANewStyles) {
  if (IndexOf(&AItem) < 0) {
    const auto found = FindNewStyle(ANewStyles, &AItem);
    std::unique_ptr<TdxStyleBase> item = std::move(*found);
    ANewStyles.erase(found);
    AddNewStyle(std::move(item));
  } else if (AItem.Deleted()) {
    AddDeletedStyle(AItem);
  }
}

int32_t TdxStyleCollectionBase::AddNewStyle(std::unique_ptr<TdxStyleBase> AItem) {
  auto item = std::make_unique<TdxAddStyleHistoryItem>(*this, std::move(AItem));
  AddToHistoryAndExecute(std::move(item));
  return Count() - 1;
}

void TdxStyleCollectionBase::AddCore(std::unique_ptr<TdxStyleBase> AItem) {
  AppendItem(std::move(AItem));
  RaiseCollectionChanged();
}

void TdxStyleCollectionBase::AddDeletedStyle(TdxStyleBase& AItem) {
  AddToHistoryAndExecute(std::make_unique<TdxAddDeletedStyleHistoryItem>(*this, AItem));
}

void TdxStyleCollectionBase::AddDeletedStyleCore(TdxStyleBase& AItem) {
  AItem.SetDeleted(false);
  RaiseCollectionChanged();
}

bool TdxStyleCollectionBase::MustAddParent(const TdxStyleBase& AItem) const {
  const TdxStyleBase* parent = AItem.Parent();
  return parent && (IndexOf(parent) < 0 || parent->Deleted());
}

void TdxStyleCollectionBase::Delete(TdxStyleBase& AStyle) {
  if (IndexOf(&AStyle) < 0) return;
  // Paragraphs and runs fall back on the default style, so it never goes.
  if (FHasDefaultItem && &AStyle == DefaultItem())
    TzaDiveDizuExceptions::ThrowArgumentException(u"style", AStyle.StyleName());
  TdxCustomDocumentModel& model = *DocumentModel();
  InUpdate(model, [&] {
    TdxHistoryTransaction transaction(model.History());
    AddToHistoryAndExecute(std::make_unique<TdxDeleteStyleHistoryItem>(*this, AStyle));
  });
}

void TdxStyleCollectionBase::DeleteCore(TdxStyleBase& AStyle) {
  NotifyChildrenParentDeleting(AStyle);
  NotifyDocumentStyleDeleting(AStyle);
  AStyle.SetDeleted(true);
  RaiseCollectionChanged();
}

void TdxStyleCollectionBase::NotifyChildrenParentDeleting(TdxStyleBase& AStyle) {
  for (const auto& item : FItems)
    if (item->Parent() == &AStyle) item->OnParentDeleting();
}

void TdxStyleCollectionBase::NotifyDocumentStyleDeleting(TdxStyleBase& AStyle) {
  for (TdxCustomPieceTable* pieceTable : DocumentModel()->GetPieceTables(true))
    NotifyPieceTableStyleDeleting(*pieceTable, AStyle);
}

std::unique_ptr<TdxStyleBase> TdxStyleCollectionBase::RemoveLastStyle() {
  std::unique_ptr<TdxStyleBase> result = std::move(FItems.back());
  FItems.pop_back();
  FIndexes.erase(result.get());
  UnindexName(result->StyleName(), Count());
  result->FOwner = nullptr;
  RaiseCollectionChanged();
  return result;
}

void TdxStyleCollectionBase::Clear() {
  FIndexes.clear();
  FNameIndexes.clear();
  FFoldedNameIndexes.clear();
  FItems.clear();
}

void TdxStyleCollectionBase::ResetCachedIndices(TdxResetFormattingCacheType AResetFormattingCacheType) {
  for (const auto& item : FItems) item->ResetCachedIndices(AResetFormattingCacheType);
}

// TdxAddStyleHistoryItem

void TdxAddStyleHistoryItem::RedoCore() {
  FOldDeleted = Style().Deleted();
  FOwner->AddCore(std::move(FStyleToAdd));
  Style().SetDeleted(false);
}

void TdxAddStyleHistoryItem::UndoCore() {
  FStyleToAdd = FOwner->RemoveLastStyle();
  Style().SetDeleted(FOldDeleted);
}
