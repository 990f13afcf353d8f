#pragma once

// Section property modifiers: one section-level value (orientation, line numbering,
// page setup, columns) applied to each section of a range and read back from the
// sections as the dialogs' initial values. Lengths are in twips.

#include "foundation/zaDiveDizu.ColumnsSetup.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <memory>
#include <optional>

template <class T>
class TdxSectionPropertyModifier : public TdxSectionPropertyModifierBase {
public:
  explicit TdxSectionPropertyModifier(T ANewValue) : FNewValue(std::move(ANewValue)) {}

  const T& NewValue() const { return FNewValue; }
  void ModifySection(TdxCustomSection& ASection, int32_t ASectionIndex) override {
    ModifySection(static_cast<TdxSection&>(ASection), ASectionIndex);
  }
  virtual void ModifySection(TdxSection& ASection, int32_t ASectionIndex) = 0;
  // Object values are new, owned by the caller.
  virtual T GetSectionPropertyValue(const TdxSection& ASection) const = 0;
  // Only the merged kinds combine the sections of a range.
  virtual T ObtainMergedSectionsPropertyValue(TdxDocumentModel&, int32_t, int32_t) const { return T{}; }
  // The first section's value when every section of the range has it, else none.
  std::optional<T> ObtainSectionsPropertyValue(TdxDocumentModel& ADocumentModel, int32_t ALogPositionStart,
                                               int32_t ALength) const {
    const auto [first, last] = SectionRange(ADocumentModel, ALogPositionStart, ALength);
    T value = GetSectionPropertyValue(Section(ADocumentModel, first));
    for (int32_t i = first + 1; i <= last; ++i)
      if (!(GetSectionPropertyValue(Section(ADocumentModel, i)) == value)) return std::nullopt;
    return value;
  }

protected:
  struct TRange {
    int32_t First;
    int32_t Last;
  };
  static TRange SectionRange(const TdxDocumentModel& ADocumentModel, int32_t ALogPositionStart, int32_t ALength) {
    return {std::max(ADocumentModel.FindSectionIndex(ALogPositionStart), 0),
            ADocumentModel.FindSectionIndex(ALogPositionStart + ALength - 1)};
  }
  static const TdxSection& Section(TdxDocumentModel& ADocumentModel, int32_t AIndex) {
    return static_cast<const TdxSection&>(*ADocumentModel.GetSections()->GetItem(AIndex));
  }

  T FNewValue;
};

template <class T>
class TdxMergedSectionPropertyModifier : public TdxSectionPropertyModifier<T> {
public:
  using TdxSectionPropertyModifier<T>::TdxSectionPropertyModifier;

  virtual T Merge(const T& ALeftValue, const T& ARightValue) const = 0;
  T ObtainMergedSectionsPropertyValue(TdxDocumentModel& ADocumentModel, int32_t ALogPositionStart,
                                      int32_t ALength) const override {
    const auto [first, last] = this->SectionRange(ADocumentModel, ALogPositionStart, ALength);
    T result = this->GetSectionPropertyValue(this->Section(ADocumentModel, first));
    for (int32_t i = first; i <= last; ++i)
      result = Merge(result, this->GetSectionPropertyValue(this->Section(ADocumentModel, i)));
    return result;
  }
};

// Landscape or portrait: width and height swap, the margins stay.
class TdxSectionPageOrientationLandscapeModifier : public TdxSectionPropertyModifier<bool> {
public:
  using TdxSectionPropertyModifier::TdxSectionPropertyModifier;
  using TdxSectionPropertyModifier::ModifySection;
  void ModifySection(TdxSection& ASection, int32_t ASectionIndex) override;
  bool GetSectionPropertyValue(const TdxSection& ASection) const override { return ASection.Page().GetLandscape(); }
};

// The line-numbering restart, or NoLineNumbering to switch numbering off.
class TdxSectionLineNumberingStepAndRestartModifier : public TdxSectionPropertyModifier<TzaDiveDizuLineNumberingRestart> {
public:
  static constexpr auto NoLineNumbering = static_cast<TzaDiveDizuLineNumberingRestart>(0xFF);

  using TdxSectionPropertyModifier::TdxSectionPropertyModifier;
  using TdxSectionPropertyModifier::ModifySection;
  void ModifySection(TdxSection& ASection, int32_t ASectionIndex) override;
  TzaDiveDizuLineNumberingRestart GetSectionPropertyValue(const TdxSection& ASection) const override;
};

using TdxSharedLineNumberingInfo = std::shared_ptr<TdxLineNumberingInfo>;

// The whole line-numbering setting; over a range the last section's.
class TdxSectionLineNumberingModifier : public TdxMergedSectionPropertyModifier<TdxSharedLineNumberingInfo> {
public:
  explicit TdxSectionLineNumberingModifier(const TdxLineNumberingInfo& AInfo)
      : TdxMergedSectionPropertyModifier(AInfo.Clone()) {}
  using TdxMergedSectionPropertyModifier::ModifySection;
  void ModifySection(TdxSection& ASection, int32_t ASectionIndex) override;
  TdxSharedLineNumberingInfo GetSectionPropertyValue(const TdxSection& ASection) const override {
    return ASection.LineNumbering().GetInfo().Clone();
  }
  TdxSharedLineNumberingInfo Merge(const TdxSharedLineNumberingInfo&,
                                   const TdxSharedLineNumberingInfo& ARightValue) const override {
    return ARightValue->Clone();
  }
};

using TdxSharedPageSetupInfo = std::shared_ptr<TdxPageSetupInfo>;

// The page-setup dialog's value; absent fields are left as they are.
class TdxSectionPageSetupModifier : public TdxMergedSectionPropertyModifier<TdxSharedPageSetupInfo> {
public:
  explicit TdxSectionPageSetupModifier(const TdxPageSetupInfo& AInfo) : TdxMergedSectionPropertyModifier(AInfo.Clone()) {}
  using TdxMergedSectionPropertyModifier::ModifySection;
  void ModifySection(TdxSection& ASection, int32_t ASectionIndex) override;
  TdxSharedPageSetupInfo GetSectionPropertyValue(const TdxSection& ASection) const override;
  // Fields on which both agree; the others absent.
  TdxSharedPageSetupInfo Merge(const TdxSharedPageSetupInfo& ALeftValue,
                               const TdxSharedPageSetupInfo& ARightValue) const override;
  // Swaps width and height and turns the margins with the page.
  virtual void ChangeOrientation(TdxSection& ASection, bool ALandscape);
};

using TdxSharedColumnsInfoUI = std::shared_ptr<TdxColumnsInfoUI>;

// The columns dialog's value, completed from the section where parts are absent. A
// value with fewer entries than its column count raises the argument error naming
// "columnCount" at creation.
class TdxSectionColumnsSetupModifier : public TdxMergedSectionPropertyModifier<TdxSharedColumnsInfoUI> {
public:
  explicit TdxSectionColumnsSetupModifier(const TdxColumnsInfoUI& AInfo);
  using TdxMergedSectionPropertyModifier::ModifySection;
  void ModifySection(TdxSection& ASection, int32_t ASectionIndex) override;
  TdxSharedColumnsInfoUI GetSectionPropertyValue(const TdxSection& ASection) const override;
  // The count and widths on which both agree; entries only when all of them agree.
  TdxSharedColumnsInfoUI Merge(const TdxSharedColumnsInfoUI& ALeftValue,
                               const TdxSharedColumnsInfoUI& ARightValue) const override;
};
