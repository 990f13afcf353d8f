#pragma once

// The formatting of floating objects, text boxes and shapes. Their caches hold
// formatting objects, an info record paired with the use mask of what a value
// states, over a default record of the cache's own.

#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "platform/Platform.EnumSet.h"

#include <cstdint>
#include <memory>

// A formatting object of the three families; its values change only while the
// document allows floating objects.
template <class TSelf, class TInfo, class TOptions>
class TdxFloatingObjectFormattingBase : public TdxIndexBasedObjectB<TInfo, TOptions> {
public:
  using TBase = TdxIndexBasedObjectB<TInfo, TOptions>;

  // Keeps a clone of AFormattingInfo, none when it is null.
  TdxFloatingObjectFormattingBase(TdxCustomPieceTable* APieceTable, TdxCustomDocumentModel* ADocumentModel,
                                  const TInfo* AFormattingInfo, const TOptions& AFormattingOptions)
      : TBase(APieceTable, AFormattingOptions, AFormattingInfo, ADocumentModel) {}

  std::unique_ptr<TSelf> Clone() const {
    return std::make_unique<TSelf>(this->PieceTable(), this->DocumentModel(), &this->Info(), this->Options());
  }
  bool CanSetPropertyValue() const override {
    return this->DocumentModel()->DocumentCapabilities()->FloatingObjectsAllowed();
  }

protected:
  // Equal use masks and equal records, whichever document each belongs to.
  bool PropertyEquals(const TdxIndexBasedObjectT<TInfo, TOptions>& AOther) const override {
    return this->Options() == AOther.Options() && this->Info().Equals(AOther.Info());
  }
};

// Item 0: a formatting object of the main story with an empty mask over the cache's
// own default record, made in the model's units.
template <class TFormatting>
class TdxFloatingObjectFormattingCacheBase : public TdxUniqueItemsCache<TFormatting> {
public:
  using TInfo = typename TFormatting::TInfoRecord;
  using TOptions = typename TFormatting::TUseOptions;
  using TdxUniqueItemsCache<TFormatting>::TdxUniqueItemsCache;

  const TInfo& DefaultInfo() const { return *FDefaultInfo; }

protected:
  virtual std::unique_ptr<TInfo> CreateDefaultInfoItem(const IdxDocumentModelUnitConverter&) {
    return std::make_unique<TInfo>();
  }
  void InitItems(const IdxDocumentModelUnitConverter& AUnitConverter) override {
    FDefaultInfo = CreateDefaultInfoItem(AUnitConverter);
    TdxCustomDocumentModel* model = this->DocumentModel();
    this->AppendItem(std::make_unique<TFormatting>(model->GetMainPart(), model, FDefaultInfo.get(), TOptions()));
  }
  std::unique_ptr<TFormatting> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override { return nullptr; }

private:
  std::unique_ptr<TInfo> FDefaultInfo;
};

// The use bits of a family whose values are still to come.
enum class TdxNoUsedOption : uint8_t {};
using TdxEmptyUseOptions = TdxUseOptions<TdxNoUsedOption, 0>;

// Floating objects.

class TdxFloatingObjectInfo final : public TdxEmptyInfo<TdxFloatingObjectInfo> {};
using TdxFloatingObjectInfoCache = TdxPlainInfoCache<TdxFloatingObjectInfo>;
class TdxFloatingObjectOptions : public TdxEmptyUseOptions {};

class TdxFloatingObjectFormatting final
    : public TdxFloatingObjectFormattingBase<TdxFloatingObjectFormatting, TdxFloatingObjectInfo,
                                             TdxFloatingObjectOptions> {
public:
  using TdxFloatingObjectFormattingBase::TdxFloatingObjectFormattingBase;
};
class TdxFloatingObjectFormattingCache final
    : public TdxFloatingObjectFormattingCacheBase<TdxFloatingObjectFormatting> {
public:
  using TdxFloatingObjectFormattingCacheBase::TdxFloatingObjectFormattingCacheBase;
};

// Text boxes.

class TdxTextBoxInfo final : public TdxEmptyInfo<TdxTextBoxInfo> {};
using TdxTextBoxInfoCache = TdxPlainInfoCache<TdxTextBoxInfo>;
class TdxTextBoxOptions : public TdxEmptyUseOptions {};

class TdxTextBoxFormatting final
    : public TdxFloatingObjectFormattingBase<TdxTextBoxFormatting, TdxTextBoxInfo, TdxTextBoxOptions> {
public:
  using TdxFloatingObjectFormattingBase::TdxFloatingObjectFormattingBase;
};
class TdxTextBoxFormattingCache final : public TdxFloatingObjectFormattingCacheBase<TdxTextBoxFormatting> {
public:
  using TdxFloatingObjectFormattingCacheBase::TdxFloatingObjectFormattingCacheBase;
};

// Shapes.

class TdxShapeInfo final : public TdxEmptyInfo<TdxShapeInfo> {};
using TdxShapeInfoCache = TdxPlainInfoCache<TdxShapeInfo>;
class TdxShapeOptions : public TdxEmptyUseOptions {};

class TdxShapeFormatting final
    : public TdxFloatingObjectFormattingBase<TdxShapeFormatting, TdxShapeInfo, TdxShapeOptions> {
public:
  using TdxFloatingObjectFormattingBase::TdxFloatingObjectFormattingBase;
};
class TdxShapeFormattingCache final : public TdxFloatingObjectFormattingCacheBase<TdxShapeFormatting> {
public:
  using TdxFloatingObjectFormattingCacheBase::TdxFloatingObjectFormattingCacheBase;
};
