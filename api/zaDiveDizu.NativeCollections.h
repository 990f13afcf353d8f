#pragma once

// The counted list under every API collection, and the base of the wrappers of model
// objects, which outlive their model object and then raise their "using deleted" error.

#include "api/zaDiveDizu.NativeApi.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"

#include <algorithm>
#include <vector>

// What a list raises for an index outside it.
[[noreturn]] inline void ThrowArgumentOutOfRange() { throw EPlatformArgument(u"Argument out of range"); }

template <class T>
class TdxIUnknownList : public virtual IzaDiveDizuList<T> {
public:
  TdxApiRef<T> GetItem(int32_t AIndex) const override { return FItems.at(static_cast<size_t>(AIndex)); }
  int32_t GetCount() const override { return static_cast<int32_t>(FItems.size()); }
  int32_t Add(const TdxApiRef<T>& AItem) override {
    FItems.push_back(AItem);
    return GetCount() - 1;
  }
  void Insert(int32_t AIndex, const TdxApiRef<T>& AItem) override { FItems.insert(FItems.begin() + AIndex, AItem); }
  int32_t Remove(const TdxApiRef<T>& AItem) override {
    const int32_t index = IndexOf(AItem);
    if (index >= 0) Delete(index);
    return index;
  }
  void Delete(int32_t AIndex) override { FItems.erase(FItems.begin() + AIndex); }
  TdxApiRef<T> Extract(const TdxApiRef<T>& AItem) override {
    return Remove(AItem) >= 0 ? AItem : TdxApiRef<T>();
  }
  int32_t IndexOf(const TdxApiRef<T>& AItem) const {
    const auto found = std::find(FItems.begin(), FItems.end(), AItem);
    return found == FItems.end() ? -1 : static_cast<int32_t>(found - FItems.begin());
  }
  void Clear() { FItems.clear(); }

private:
  std::vector<TdxApiRef<T>> FItems;
};

// A model object's wrapper: valid until the model object goes.
class TdxNativeObjectWrapper {
public:
  explicit TdxNativeObjectWrapper(const TdxResourceString& ADeletedMessage) : FDeletedMessage(&ADeletedMessage) {}
  virtual ~TdxNativeObjectWrapper() = default;
  bool IsValid() const { return FIsValid; }
  void SetIsValid(bool AValue) { FIsValid = AValue; }
  void CheckValid() const {
    if (!FIsValid) TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(*FDeletedMessage));
  }

private:
  const TdxResourceString* FDeletedMessage;
  bool FIsValid = true;
};

// The collection of wrappers of one kind that a sub-document keeps in step with its story.
template <class T>
class TdxNativeWrapperList : public TdxIUnknownList<T> {
public:
  // The wrapper at AIndex is marked deleted and leaves the list.
  void InvalidateAndDelete(int32_t AIndex) {
    if (AIndex < 0 || AIndex >= this->GetCount()) return;
    ApiCast<TdxNativeObjectWrapper>(this->GetItem(AIndex).Get()).SetIsValid(false);
    this->Delete(AIndex);
  }
  // The model objects behind the list are going: every wrapper handed out raises from now on.
  void InvalidateAll() {
    for (int32_t i = 0; i < this->GetCount(); ++i)
      ApiCast<TdxNativeObjectWrapper>(this->GetItem(i).Get()).SetIsValid(false);
  }
  void InsertOrAppend(int32_t AIndex, const TdxApiRef<T>& AItem) {
    if (AIndex < this->GetCount())
      this->Insert(AIndex, AItem);
    else
      this->Add(AItem);
  }
};
